#pragma once

#include <QPointer>
#include <QString>
#include <optional>

#include "failure.h"

class QAction;
class QMenu;
class QTabWidget;
class QWidget;

namespace vornix::scenario {

class Scene;

// A control as a scenario names it: a widget, or a menu item.
struct Control {
  QPointer<QWidget> widget;
  QPointer<QAction> action;
};

// NAME (a control or menu item of the main window, or a window), or WINDOW.NAME (a control or
// menu item of that window).
std::optional<Control> findControl(Scene& scene, const QString& name);

// The control, found and ready for a user's action: its window shown, its tab in front (brought
// there by a click on the tab's header), itself enabled and visible. An item of a context menu is
// only found in its window: whether it is enabled shows once its menu is open.
struct Usable {
  std::optional<Control> control;
  std::optional<Failure> failure;
};
Usable usableControl(Scene& scene, const QString& name);

// The context menu that holds the menu item: a menu that a control of its window opens, rather
// than one of the menu bar or a submenu. None for an item of the menu bar.
QMenu* contextMenuOf(const QAction& action);

// Whether the input focus is on the widget (or inside it, as in a drop-down's text field).
bool holdsFocus(const QWidget* widget);
// The name of the control that has the input focus, as a failure message shows it.
QString focusName();

// The tab control of the main window.
QTabWidget* tabControl(Scene& scene);

}  // namespace vornix::scenario
