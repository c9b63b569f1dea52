#include "ui/tab_control.h"

#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace vornix {
namespace {

constexpr int kHeaderHeight = 35;

class EqualTabBar : public QTabBar {
 public:
  EqualTabBar(QWidget* parent, int tabWidth) : QTabBar(parent), tabWidth_(tabWidth) {
    setExpanding(false);
    setDrawBase(true);
  }

 protected:
  [[nodiscard]] QSize tabSizeHint(int /*index*/) const override {
    return {tabWidth_, kHeaderHeight};
  }
  [[nodiscard]] QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

 private:
  int tabWidth_;
};

}  // namespace

TabControl::TabControl(QWidget* parent, const QRect& geometry, int tabCount) : QTabWidget(parent) {
  setTabBar(new EqualTabBar(this, geometry.width() / tabCount));
  setGeometry(geometry);
  setFocusPolicy(Qt::TabFocus);
}

QWidget* TabControl::addPage(const QString& caption) {
  auto* page = new QWidget(this);
  addTab(page, caption);
  return page;
}

void TabControl::place(QWidget* page, QWidget* control, const QRect& onTab) const {
  const QWidget* parent = control->parentWidget();
  QPoint offset = pageOrigin();
  for (; parent != nullptr && parent != page; parent = parent->parentWidget()) {
    offset += parent->pos();
  }
  control->setGeometry(onTab.translated(-offset));
}

// Where a page's top-left corner lies in the tab control, the same computation the tab control
// makes when it lays out its pages, available before it is first shown.
QPoint TabControl::pageOrigin() const {
  QStyleOptionTabWidgetFrame option;
  initStyleOption(&option);
  return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).topLeft();
}

}  // namespace vornix
