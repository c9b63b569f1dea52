/*
 * A factory installed into Qt's accessibility gives radio buttons and check boxes a ClickedToggle,
 * each ClickableLabel a FollowedLink, and HowToUseWindow a plain Window role; for any other object
 * it returns nullptr, which leaves that object to Qt's own interfaces. The two wrappers read their
 * state from the live widget, put their own actions ahead of the base ones, and take the control's
 * visible text as its name when no accessible name was set.
 */
#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QRadioButton>

#include "ui/clickable_label.h"
#include "ui/how_to_use_window.h"

namespace vornix {
namespace {

// Qt's own Toggle action flips the box without a click, so the logic never hears of it.
class ClickedToggle : public QAccessibleWidget {
 public:
  ClickedToggle(QAbstractButton* button, QAccessible::Role role)
      : QAccessibleWidget(button, role) {}

  // Checkable and checked are set on every query from the button itself, so the reported state
  // follows each click.
  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button().isChecked();
    return state;
  }

  // An accessible name that was set wins; otherwise the caption is used with every '&' removed, so
  // "&Autoexec" is read as "Autoexec".
  [[nodiscard]] QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return QString(button().text()).remove(u'&');
    }
    return QAccessibleWidget::text(kind);
  }

  [[nodiscard]] QStringList actionNames() const override {
    return QStringList{pressAction(), toggleAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    // Both actions go through click(), so the clicked signal fires just as it does for the mouse;
    // a disabled control does nothing.
    if (action == pressAction() || action == toggleAction()) {
      if (widget()->isEnabled()) {
        button().click();
      }
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  // Relies on the factory having built this wrapper only for a QAbstractButton.
  [[nodiscard]] QAbstractButton& button() const {
    return *qobject_cast<QAbstractButton*>(widget());
  }
};

// A link says where it leads and can be followed.
class FollowedLink : public QAccessibleWidget {
 public:
  explicit FollowedLink(ClickableLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

  [[nodiscard]] QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    return state;
  }

  [[nodiscard]] QString text(QAccessible::Text kind) const override {
    // The description carries the link's address, and the name carries its text with the
    // surrounding blanks trimmed.
    if (kind == QAccessible::Description) {
      return link().address();
    }
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return link().text().trimmed();
    }
    return QAccessibleWidget::text(kind);
  }

  [[nodiscard]] QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == pressAction()) {
      // activate() emits clicked, so whatever follows a mouse click on the link follows this
      // action too.
      link().activate();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  [[nodiscard]] ClickableLabel& link() const { return *qobject_cast<ClickableLabel*>(widget()); }
};

// Each qobject_cast picks the first type that matches; returning nullptr hands the object on to
// the next factory or to Qt's default.
QAccessibleInterface* interfaceFor(const QString& /*className*/, QObject* object) {
  if (auto* option = qobject_cast<QRadioButton*>(object)) {
    return new ClickedToggle(option, QAccessible::RadioButton);
  }
  if (auto* box = qobject_cast<QCheckBox*>(object)) {
    return new ClickedToggle(box, QAccessible::CheckBox);
  }
  if (auto* link = qobject_cast<ClickableLabel*>(object)) {
    return new FollowedLink(link);
  }
  // A window of its own, not a part of another one.
  if (auto* howToUse = qobject_cast<HowToUseWindow*>(object)) {
    return new QAccessibleWidget(howToUse, QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
  // From here on, Qt consults interfaceFor for each object whose accessible interface it builds.
  QAccessible::installFactory(interfaceFor);
}

}  // namespace vornix
