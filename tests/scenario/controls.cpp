/*
 * Finds the widget or menu item that a scenario names in a Scene window and readies it for a
 * user's action. findControl resolves the name to a Control, and usableControl then shows and
 * activates its window, clicks the header of the main window's tab that hides it, and checks that
 * it is enabled and visible. Context menu items skip the tab and enabled checks, because their
 * menu sets those as it opens. holdsFocus and focusName report where the input focus is, for
 * checks and failure messages.
 */
#include "controls.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWidget>

#include "scene.h"
#include "text.h"

namespace vornix::scenario {
namespace {

// A loaded machine's window manager may take seconds; an active window ends the wait at once.
constexpr int kActivationWaitMs = 5000;

// Returns the first child with that object name whose top-level window is this window itself, so a
// match living in a separate window parented to it (such as a popup menu) is skipped; null when
// none matches.
QWidget* childNamed(QWidget* window, const QString& name) {
  const auto children = window->findChildren<QWidget*>(name);
  for (QWidget* child : children) {
    if (child->window() == window) {
      return child;
    }
  }
  return nullptr;
}

// Brings the page holding `widget` to the front by clicking its header, as the user does.
std::optional<Failure> bringTabToFront(Scene& scene, QWidget* widget) {
  QTabWidget* tabs = tabControl(scene);
  if (tabs == nullptr) {
    return std::nullopt;
  }
  for (int index = 0; index < tabs->count(); ++index) {
    if (!tabs->widget(index)->isAncestorOf(widget) || tabs->currentIndex() == index) {
      continue;
    }
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    Scene::settle();
    if (tabs->currentIndex() != index) {
      return Failure{0,
                     QStringLiteral("a click on the header of tab ") +
                         quoted(tabs->tabText(index)) + QStringLiteral(" to bring it to the front"),
                     QStringLiteral("tab ") + quoted(tabs->tabText(tabs->currentIndex())) +
                         QStringLiteral(" still in front")};
    }
  }
  return std::nullopt;
}

// Only a visible window that is not active is touched. The wait ends as soon as the window is
// active or after kActivationWaitMs; its result is dropped, and settle runs in either case.
void activate(QWidget* window) {
  if (window->isVisible() && !window->isActiveWindow()) {
    window->activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(window, kActivationWaitMs));
    Scene::settle();
  }
}

}  // namespace

// Null when there is no window "Form1" or it holds no tab widget of that object name.
QTabWidget* tabControl(Scene& scene) {
  QWidget* main = scene.window(QStringLiteral("Form1"));
  return main == nullptr ? nullptr
                         : main->findChild<QTabWidget*>(QStringLiteral("alerror2alerror2"));
}

std::optional<Control> findControl(Scene& scene, const QString& name) {
  // Splits at the first dot: "Form2.Button1" looks for "Button1" in window "Form2". Without a dot,
  // a window of that name wins over a control, then a widget of the main window, then one of its
  // actions.
  const qsizetype dot = name.indexOf(u'.');
  if (dot >= 0) {
    QWidget* window = scene.window(name.left(dot));
    if (window == nullptr) {
      return std::nullopt;
    }
    const QString child = name.mid(dot + 1);
    if (QWidget* widget = childNamed(window, child)) {
      return Control{widget, nullptr};
    }
    // A menu item of the window's own menus: those open as windows of their own, outside it.
    auto* action = window->findChild<QAction*>(child);
    return action == nullptr ? std::nullopt : std::optional<Control>(Control{nullptr, action});
  }
  if (QWidget* window = scene.window(name)) {
    return Control{window, nullptr};
  }
  QWidget* main = scene.window(QStringLiteral("Form1"));
  if (QWidget* widget = childNamed(main, name)) {
    return Control{widget, nullptr};
  }
  if (auto* action = main->findChild<QAction*>(name)) {
    return Control{nullptr, action};
  }
  return std::nullopt;
}

Usable usableControl(Scene& scene, const QString& name) {
  auto control = findControl(scene, name);
  if (!control) {
    return {std::nullopt,
            Failure{0, QStringLiteral("a control named ") + name, QStringLiteral("none")}};
  }
  // A context menu item takes its window from the widget the menu is parented to; any other item
  // is taken to be in the main window.
  const QMenu* contextMenu = control->action != nullptr ? contextMenuOf(*control->action) : nullptr;
  QWidget* window = control->widget != nullptr ? control->widget->window()
                    : contextMenu != nullptr   ? contextMenu->parentWidget()->window()
                                               : scene.window(QStringLiteral("Form1"));
  if (!window->isVisible()) {
    return {std::nullopt,
            Failure{0, QStringLiteral("the window of ") + name + QStringLiteral(" shown"),
                    QStringLiteral("it hidden")}};
  }
  activate(window);
  // A context menu greys its items as it opens, for the control it opens on: they are looked at
  // once it is open.
  if (contextMenu != nullptr) {
    return {control, std::nullopt};
  }
  if (control->widget != nullptr) {
    if (auto failure = bringTabToFront(scene, control->widget)) {
      return {std::nullopt, failure};
    }
  }
  // Widgets and actions each keep their own enabled and visible flags, so the check reads
  // whichever the control holds.
  const bool enabled =
      control->widget != nullptr ? control->widget->isEnabled() : control->action->isEnabled();
  const bool visible =
      control->widget != nullptr ? control->widget->isVisible() : control->action->isVisible();
  // When both flags fail the message says "disabled": a disabled and hidden control reports "
  // disabled", and only an enabled hidden one reports " hidden".
  if (!enabled || !visible) {
    return {std::nullopt,
            Failure{0, name + QStringLiteral(" enabled and shown"),
                    name + (enabled ? QStringLiteral(" hidden") : QStringLiteral(" disabled"))}};
  }
  return {control, std::nullopt};
}

QMenu* contextMenuOf(const QAction& action) {
  // Takes the first associated QMenu whose parent widget is neither a menu bar nor another menu; a
  // menu without a parent is passed over, so such items also yield null.
  for (QObject* object : action.associatedObjects()) {
    auto* menu = qobject_cast<QMenu*>(object);
    const QWidget* opener = menu == nullptr ? nullptr : menu->parentWidget();
    if (opener != nullptr && qobject_cast<const QMenuBar*>(opener) == nullptr &&
        qobject_cast<const QMenu*>(opener) == nullptr) {
      return menu;
    }
  }
  return nullptr;
}

bool holdsFocus(const QWidget* widget) {
  const QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || widget == nullptr) {
    return false;
  }
  // True for the widget itself, any descendant of it, or when the widget is the focus proxy of the
  // focused widget.
  return focus == widget || widget->isAncestorOf(focus) || focus->focusProxy() == widget;
}

QString focusName() {
  // Walks up from the focused widget to the nearest ancestor with an object name, so an unnamed
  // inner editor is reported by its named container.
  for (const QWidget* widget = QApplication::focusWidget(); widget != nullptr;
       widget = widget->parentWidget()) {
    if (!widget->objectName().isEmpty()) {
      return widget->objectName();
    }
  }
  return QStringLiteral("no control");
}

}  // namespace vornix::scenario
