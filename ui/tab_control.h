#pragma once

#include <QRect>
#include <QTabWidget>

namespace vornix {

// Tabs in one row, each header 35 high and all of equal width. Controls are placed on a tab by
// their position relative to the whole control, header row included.
class TabControl : public QTabWidget {
  Q_OBJECT

 public:
  // `geometry` is the control's place in its parent; it does not change afterwards.
  TabControl(QWidget* parent, const QRect& geometry, int tabCount);

  QWidget* addPage(const QString& caption);
  // Puts `control` (a child of `page`) at `onTab`, relative to the tab control's top-left corner.
  void place(QWidget* page, QWidget* control, const QRect& onTab) const;

 private:
  [[nodiscard]] QPoint pageOrigin() const;
};

}  // namespace vornix
