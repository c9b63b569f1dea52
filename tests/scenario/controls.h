#pragma once

#include <QPointer>
#include <QString>
#include <optional>

#include "failure.h"

class QAction;
class QTabWidget;
class QWidget;

namespace vornix::scenario {

class Scene;

// A control as a scenario names it: a widget, or a menu item.
struct Control {
  QPointer<QWidget> widget;
  QPointer<QAction> action;
};

// NAME (a control or menu item of the main window, or a window), or WINDOW.NAME.
std::optional<Control> findControl(Scene& scene, const QString& name);

// The control, found and ready for a user's action: its window shown, its tab in front (brought
// there by a click on the tab's header), itself enabled and visible.
struct Usable {
  std::optional<Control> control;
  std::optional<Failure> failure;
};
Usable usableControl(Scene& scene, const QString& name);

// Whether the input focus is on the widget (or inside it, as in a drop-down's text field).
bool holdsFocus(const QWidget* widget);
// The name of the control that has the input focus, as a failure message shows it.
QString focusName();

// The tab control of the main window.
QTabWidget* tabControl(Scene& scene);

}  // namespace vornix::scenario
