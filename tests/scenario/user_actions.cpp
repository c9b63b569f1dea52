#include "user_actions.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <system_error>

#include "composer/composer.h"
#include "controls.h"
#include "scene.h"
#include "text.h"
#include "ui/program_clock.h"

namespace vornix::scenario::actions {
namespace {

// A loaded machine's window manager may take seconds; an active window ends the wait at once.
constexpr int kActivationWaitMs = 5000;
constexpr int kFocusAttempts = 3;
constexpr std::int64_t kMaxMode = 07777;

bool isMultiLine(const QWidget* widget) {
  return qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
         qobject_cast<const QTextEdit*>(widget) != nullptr;
}

// Where the keys typed into `widget` go: the widget that holds the focus.
QWidget* keyTarget(QWidget* widget) {
  QWidget* focus = QApplication::focusWidget();
  return holdsFocus(widget) && focus != nullptr ? focus : widget;
}

// Gives the widget the focus as a click on it would, unless it has it already. The program may
// take it elsewhere at once (after a refusal, to the refused control): that focus stays where it
// went. But a window that the last action showed may take the activation a moment after the
// widget's window got it back, under a window manager: the widget is then given the focus again,
// as a user would click into it again.
void giveFocus(QWidget* widget) {
  QWidget* window = widget->window();
  for (int attempt = 0; attempt < kFocusAttempts && !holdsFocus(widget) &&
                        (attempt == 0 || !window->isActiveWindow());
       ++attempt) {
    // A click in a window that another one covers makes it the active window first; under a
    // window manager that takes a moment.
    if (!window->isActiveWindow()) {
      window->raise();
      window->activateWindow();
      static_cast<void>(QTest::qWaitForWindowActive(window, kActivationWaitMs));
    }
    widget->setFocus(Qt::MouseFocusReason);
    Scene::settle();
  }
}

// Keys go where the focus is: typing into a control needs the focus on it.
Outcome takeFocusForTyping(QWidget* widget, const QString& name) {
  giveFocus(widget);
  if (!holdsFocus(widget)) {
    return mismatch(name + QStringLiteral(" to hold the focus for typing"),
                    focusName() + QStringLiteral(" holding it"));
  }
  return std::nullopt;
}

void pressKey(QWidget* widget, Qt::Key key, const QString& text = QString(),
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::sendKeyEvent(QTest::Click, keyTarget(widget), key, text, modifiers);
}

// The key a character is typed with; the text of the key event carries the character itself.
Qt::Key keyFor(char32_t character) {
  if (character >= U'a' && character <= U'z') {
    return static_cast<Qt::Key>(character - U'a' + U'A');
  }
  if (character >= 0x20 && character < 0x7F) {
    return static_cast<Qt::Key>(character);
  }
  return Qt::Key_unknown;
}

void typeText(QWidget* widget, const QString& text) {
  const QList<uint> characters = QStringView(text).toUcs4();
  for (qsizetype i = 0; i < characters.size(); ++i) {
    const auto character = static_cast<char32_t>(characters[i]);
    if (character == U'\r' || character == U'\n') {
      // CR LF is one press of Enter.
      if (character == U'\r' && i + 1 < characters.size() && characters[i + 1] == U'\n') {
        ++i;
      }
      pressKey(widget, Qt::Key_Return, QStringLiteral("\r"));
    } else if (character == U'\t') {
      pressKey(widget, Qt::Key_Tab, QStringLiteral("\t"));
    } else {
      pressKey(widget, keyFor(character), QString::fromUcs4(&character, 1));
    }
    Scene::settle();
  }
}

void moveToEnd(QWidget* widget) {
  pressKey(widget, Qt::Key_End, QString(),
           isMultiLine(widget) ? Qt::ControlModifier : Qt::NoModifier);
  Scene::settle();
}

// The menu that shows the item: one of the menu bar's, or a context menu.
QMenu* menuHolding(const QAction& action) {
  for (QObject* object : action.associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(object)) {
      return menu;
    }
  }
  return nullptr;
}

Outcome openMenuBarMenu(const QMenu& menu, const QString& name) {
  auto* bar = qobject_cast<QMenuBar*>(menu.parentWidget());
  if (bar == nullptr) {
    return mismatch(name + QStringLiteral(" in a menu of the menu bar"), QStringLiteral("none"));
  }
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu.menuAction()).center());
  Scene::settle();
  return std::nullopt;
}

// A context menu opens on the control with the focus, by the Menu key: the focus says which
// control's menu the user wants, as a right click on it would.
Outcome openContextMenu(const QMenu& menu, const QString& name) {
  QWidget* focus = QApplication::focusWidget();
  if (focus == nullptr || focus->window() != menu.parentWidget()->window()) {
    return mismatch(QStringLiteral("the focus on a control that opens the menu of ") + name,
                    focusName() + QStringLiteral(" holding it"));
  }
  QTest::keyClick(focus, Qt::Key_Menu);
  Scene::settle();
  return std::nullopt;
}

Outcome clickMenuItem(QAction* action, const QString& name) {
  QMenu* contextMenu = contextMenuOf(*action);
  QMenu* menu = contextMenu != nullptr ? contextMenu : menuHolding(*action);
  if (menu == nullptr) {
    return mismatch(name + QStringLiteral(" in a menu of the menu bar"), QStringLiteral("none"));
  }
  if (auto failure =
          contextMenu != nullptr ? openContextMenu(*menu, name) : openMenuBarMenu(*menu, name)) {
    return failure;
  }
  if (!menu->isVisible()) {
    return mismatch(QStringLiteral("the menu ") + menu->objectName() + QStringLiteral(" to open"),
                    QStringLiteral("it closed"));
  }
  if (!action->isEnabled() || !action->isVisible()) {
    menu->hide();
    return mismatch(
        name + QStringLiteral(" enabled and shown"),
        name + (action->isEnabled() ? QStringLiteral(" hidden") : QStringLiteral(" disabled")));
  }
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
  Scene::settle();
  if (menu->isVisible()) {
    menu->hide();
    return mismatch(QStringLiteral("the menu to close on choosing ") + name,
                    QStringLiteral("it still open"));
  }
  return std::nullopt;
}

Outcome chooseInDropDown(QComboBox* combo, const QString& name, const QString& entry) {
  const int row = combo->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (row < 0) {
    return mismatch(
        QStringLiteral("an entry ") + quoted(entry) + QStringLiteral(" in the list of ") + name,
        QStringLiteral("none"));
  }
  // Opening the list with the mouse gives the selector the focus.
  giveFocus(combo);
  combo->showPopup();
  Scene::settle();
  QAbstractItemView* view = combo->view();
  if (view == nullptr || !view->isVisible()) {
    return mismatch(QStringLiteral("the list of ") + name + QStringLiteral(" to open"),
                    QStringLiteral("it closed"));
  }
  const QModelIndex index =
      combo->model()->index(row, combo->modelColumn(), combo->rootModelIndex());
  view->scrollTo(index);
  const QPoint point = view->visualRect(index).center();
  QTest::mouseMove(view->viewport(), point);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, point);
  Scene::settle();
  if (view->isVisible()) {
    combo->hidePopup();
    return mismatch(QStringLiteral("the list of ") + name +
                        QStringLiteral(" to close on choosing ") + quoted(entry),
                    QStringLiteral("it still open"));
  }
  return std::nullopt;
}

Outcome chooseInList(QListView* list, const QString& name, const QString& entry) {
  const QAbstractItemModel& model = *list->model();
  for (int row = 0; row < model.rowCount(list->rootIndex()); ++row) {
    const QModelIndex index = model.index(row, 0, list->rootIndex());
    if (index.data().toString() == entry) {
      list->scrollTo(index);
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
      Scene::settle();
      return std::nullopt;
    }
  }
  return mismatch(
      QStringLiteral("an entry ") + quoted(entry) + QStringLiteral(" in the list of ") + name,
      QStringLiteral("none"));
}

// The main window's fields say what the user can do with each: an action that a field's role does
// not take fails before anything is pressed, naming the role.
Outcome checkRole(const QString& name, Action taken, const QString& action) {
  const QString mainWindowPrefix = QStringLiteral("Form1.");
  const QString field =
      name.startsWith(mainWindowPrefix) ? name.mid(mainWindowPrefix.size()) : name;
  const FieldEntry* entry = findField(field.toStdString());
  if (entry == nullptr || takes(entry->role, taken)) {
    return std::nullopt;
  }
  return mismatch(name + QStringLiteral(" to ") + action,
                  QStringLiteral("a control that takes none"));
}

}  // namespace

Outcome click(Scene& scene, const Values& values) {
  const QString& name = textAt(values, 0);
  const Usable usable = usableControl(scene, name);
  if (!usable.control) {
    return usable.failure;
  }
  if (usable.control->action != nullptr) {
    return clickMenuItem(usable.control->action, name);
  }
  QWidget* widget = usable.control->widget;
  QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
  Scene::settle();
  return std::nullopt;
}

Outcome choose(Scene& scene, const Values& values) {
  const QString& name = textAt(values, 0);
  if (auto failure = checkRole(name, Action::Choose, QStringLiteral("offer a choice"))) {
    return failure;
  }
  const Usable usable = usableControl(scene, name);
  if (!usable.control) {
    return usable.failure;
  }
  if (auto* combo = qobject_cast<QComboBox*>(usable.control->widget)) {
    return chooseInDropDown(combo, name, textAt(values, 1));
  }
  if (auto* list = qobject_cast<QListView*>(usable.control->widget)) {
    return chooseInList(list, name, textAt(values, 1));
  }
  return mismatch(name + QStringLiteral(" to be a selector or a list box"),
                  QStringLiteral("another kind of control"));
}

// The control that `type` and `erase` act on, once it has the focus; or why it cannot take typing.
struct TypingTarget {
  QWidget* widget = nullptr;
  Outcome failure;
};

TypingTarget focusForTyping(Scene& scene, const QString& name) {
  if (auto failure = checkRole(name, Action::Type, QStringLiteral("take typing"))) {
    return {nullptr, failure};
  }
  const Usable usable = usableControl(scene, name);
  if (!usable.control || usable.control->widget == nullptr) {
    return {nullptr, usable.failure ? usable.failure
                                    : mismatch(name + QStringLiteral(" to take typing"),
                                               QStringLiteral("a menu item"))};
  }
  QWidget* widget = usable.control->widget;
  if (auto failure = takeFocusForTyping(widget, name)) {
    return {nullptr, failure};
  }
  return {widget, std::nullopt};
}

Outcome type(Scene& scene, const Values& values) {
  const TypingTarget target = focusForTyping(scene, textAt(values, 0));
  if (target.widget == nullptr) {
    return target.failure;
  }
  moveToEnd(target.widget);
  typeText(target.widget, textAt(values, 1));
  return std::nullopt;
}

Outcome erase(Scene& scene, const Values& values) {
  const TypingTarget target = focusForTyping(scene, textAt(values, 0));
  if (target.widget == nullptr) {
    return target.failure;
  }
  pressKey(target.widget, Qt::Key_A, QString(), Qt::ControlModifier);
  pressKey(target.widget, Qt::Key_Delete);
  Scene::settle();
  return std::nullopt;
}

Outcome focus(Scene& scene, const Values& values) {
  const QString& name = textAt(values, 0);
  const Usable usable = usableControl(scene, name);
  if (!usable.control || usable.control->widget == nullptr) {
    return usable.failure ? usable.failure
                          : mismatch(name + QStringLiteral(" to take the focus"),
                                     QStringLiteral("a menu item"));
  }
  giveFocus(usable.control->widget);
  return std::nullopt;
}

Outcome leave(Scene& scene, const Values& values) {
  const QString& name = textAt(values, 0);
  const auto control = findControl(scene, name);
  if (!control || control->widget == nullptr) {
    return mismatch(QStringLiteral("a control named ") + name, QStringLiteral("none"));
  }
  if (!holdsFocus(control->widget)) {
    return mismatch(name + QStringLiteral(" to have the focus"),
                    focusName() + QStringLiteral(" holding it"));
  }
  // The focus goes to a control that does nothing on its own: the row of tab headers, or the
  // window itself outside the main window.
  QTabWidget* tabs = tabControl(scene);
  QWidget* elsewhere =
      control->widget->window() == scene.window(QStringLiteral("Form1")) && tabs != nullptr
          ? static_cast<QWidget*>(tabs->tabBar())
          : control->widget->window();
  elsewhere->setFocus(Qt::TabFocusReason);
  Scene::settle();
  return std::nullopt;
}

Outcome key(Scene& scene, const Values& values) {
  const QString& keys = textAt(values, 0);
  const QKeySequence sequence(keys, QKeySequence::PortableText);
  if (sequence.isEmpty() || sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) {
    return mismatch(QStringLiteral("a key combination such as \"Ctrl+N\""), quoted(keys));
  }
  QWidget* main = scene.window(QStringLiteral("Form1"));
  if (!main->isVisible()) {
    return mismatch(QStringLiteral("the main window shown"), QStringLiteral("it hidden"));
  }
  if (!main->isActiveWindow()) {
    main->activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(main, kActivationWaitMs));
  }
  QWidget* focus = QApplication::focusWidget();
  QWidget* target = focus != nullptr && focus->window() == main ? focus : main;
  QTest::keySequence(target, sequence);
  Scene::settle();
  return std::nullopt;
}

Outcome tab(Scene& scene, const Values& values) {
  const QString& caption = textAt(values, 0);
  QTabWidget* tabs = tabControl(scene);
  if (tabs == nullptr || !tabs->isVisible()) {
    return mismatch(QStringLiteral("the tabs of the main window shown"), QStringLiteral("none"));
  }
  for (int index = 0; index < tabs->count(); ++index) {
    if (tabs->tabText(index) == caption) {
      QTabBar* bar = tabs->tabBar();
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
      Scene::settle();
      return tabs->currentIndex() == index
                 ? std::nullopt
                 : mismatch(QStringLiteral("tab ") + quoted(caption) +
                                QStringLiteral(" in front after a click on its header"),
                            QStringLiteral("tab ") + quoted(tabs->tabText(tabs->currentIndex())));
    }
  }
  return mismatch(QStringLiteral("a tab ") + quoted(caption), QStringLiteral("none"));
}

Outcome close(Scene& scene, const Values& values) {
  const QString& name = textAt(values, 0);
  QWidget* window = scene.window(name);
  if (window == nullptr || !window->isVisible()) {
    return mismatch(QStringLiteral("window ") + name + QStringLiteral(" shown"),
                    QStringLiteral("it closed"));
  }
  window->close();
  Scene::settle();
  return std::nullopt;
}

Outcome wait(Scene& scene, const Values& values) {
  scene.clock().advance(countAt(values, 0));
  Scene::settle();
  return std::nullopt;
}

Outcome writeFile(Scene& /*scene*/, const Values& values) {
  const QString& path = textAt(values, 0);
  const QString& content = textAt(values, 1);
  if (const auto character = firstNonByte(content)) {
    return mismatch(QStringLiteral("bytes, characters up to \\xFF"), characterName(*character));
  }
  const QFileInfo info(path);
  QDir().mkpath(info.absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(toBytes(content)) != content.size() || !file.flush()) {
    return mismatch(QStringLiteral("the fixture ") + quoted(path) + QStringLiteral(" written"),
                    file.errorString());
  }
  return std::nullopt;
}

Outcome chmod(Scene& /*scene*/, const Values& values) {
  const QString& path = textAt(values, 0);
  if (countAt(values, 1) > kMaxMode) {
    return mismatch(QStringLiteral("permission bits up to 7777"),
                    QString::number(countAt(values, 1), 8));
  }
  std::error_code error;
  std::filesystem::permissions(QFile::encodeName(path).toStdString(),
                               static_cast<std::filesystem::perms>(countAt(values, 1)),
                               std::filesystem::perm_options::replace, error);
  if (error) {
    return mismatch(
        QStringLiteral("the permission bits of ") + quoted(path) + QStringLiteral(" set"),
        QString::fromStdString(error.message()));
  }
  return std::nullopt;
}

}  // namespace vornix::scenario::actions
