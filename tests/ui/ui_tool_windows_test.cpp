// The Key Map and Check Scripts windows: what they show of the scripts, and what a click does.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <array>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "composer/messages.h"
#include "composer/session.h"
#include "game/pressed_keys.h"
#include "ui/about_window.h"
#include "ui/document_pane.h"
#include "ui/how_to_use_window.h"
#include "ui/key_map_window.h"
#include "ui/script_check_window.h"
#include "ui/window_placement.h"
#include "window_interaction.h"

namespace vornix::testing {

class ToolWindowsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<StartedProgram> started_;
  Program& program() { return *started_->program; }
  void trigger(const char* name) { started_->find<QAction>(name)->trigger(); }
  QPushButton* key(const char* name) {
    return program().keyMap()->findChild<QPushButton*>(QLatin1String(name));
  }
  KeyMapWindow& shownKeyMap() {
    trigger("mnukeymap");
    KeyMapWindow* keyMap = program().keyMap();
    keyMap->activateWindow();
    [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(keyMap);
    [[maybe_unused]] const bool shown = waitForBackgroundWork(started_->window());
    return *keyMap;
  }
  // What the window system sends for a right click.
  static void rightClick(QWidget* widget) {
    const QPoint at(2, 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
  }
  QString details() {
    return program().keyMap()->findChild<QLabel*>(QStringLiteral("details"))->text();
  }
  // More than the program reads at once on the window's thread.
  static std::string largePadding() {
    std::string padding;
    for (int line = 0; line < 150000; ++line) {
      padding += "echo pad\r\n";
    }
    return padding;
  }
  // The documents as the program changed them: the windows follow once the event loop is idle.
  void setScripts(const char* autoexec, const char* config) {
    program().session().autoexec().setText(autoexec);
    program().session().config().setText(config);
    QTest::mouseClick(started_->find("Check6"), Qt::LeftButton);
    QTest::mouseClick(started_->find("Check6"), Qt::LeftButton);
    QTest::qWait(0);
  }

 private slots:
  void init() {
    // On a real display the pointer is somewhere, and the Key Map describes the key under it: it
    // waits in the screen's far corner, away from every window.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      QCursor::setPos(screen->geometry().bottomRight());
    }
    started_ = std::make_unique<StartedProgram>();
  }
  void cleanup() {
    QVERIFY(started_->interaction.problems().empty());
    started_.reset();
  }

  void theKeyMapNamesEachKeysUseForScreenReaders() {
    QVERIFY(program().keyMap() == nullptr);
    QTest::keyClick(&started_->window(), Qt::Key_K, Qt::ControlModifier);
    QVERIFY(program().keyMap() != nullptr && program().keyMap()->isVisible());
    setScripts("alias +z \"bind MOUSE2 -z\"\nbind F5 x\n",
               "bind \"f5\" \"buy_mp5\"\nbind \";\" y\n");
    QTRY_COMPARE(key("key_F5")->accessibleName(),
                 QStringLiteral("F5: buy_mp5; bound to x in autoexec.cfg line 2 and to buy_mp5 in "
                                "config.cfg line 1 (wins)"));
    QCOMPARE(key("key_59")->accessibleName(),
             QStringLiteral(";: y; bound to y in config.cfg line 2"));
    QCOMPARE(key("key_MOUSE2")->toolTip(),
             QStringLiteral("z off; bound to -z in autoexec.cfg line 1 (inside another command)"));
    QCOMPARE(key("key_KP_5")->accessibleName(), QStringLiteral("KP_5: free"));
    // Focusing a key shows the same below the keyboard.
    key("key_59")->setFocus();
    QTRY_COMPARE(details(), QStringLiteral(";: y; bound to y in config.cfg line 2"));
    // The state shows without colour too: a mark on the key.
    QVERIFY(key("key_F5")->text().endsWith(QStringLiteral("a+c")));
    // And what a key does when let go, where the script check finds fault with it.
    setScripts("alias +x +duck\nbind c +x\n", "");
    QTRY_VERIFY(key("key_c")->text().endsWith(QStringLiteral("a!")));
    QCOMPARE(key("key_c")->accessibleName(),
             QStringLiteral("c: while held, +duck; bound to +x in autoexec.cfg line 2"));
    QCOMPARE(key("key_a")->text(), QStringLiteral("a"));
    QCOMPARE(key("key_a")->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
  }

  void aKeyClickedFillsTheSelectorInUseAndRunsItsCheck() {
    trigger("mnukeymap");
    setScripts("", "bind \"f6\" \"jump\"\n");
    QTest::mouseClick(started_->find("Check1"), Qt::LeftButton);
    started_->interaction.takeEvents();
    QTest::mouseClick(key("key_59"), Qt::LeftButton);
    const Composer& composer = program().session().composer();
    QCOMPARE(composer.state().chatKey.text, std::string(";"));
    QCOMPARE(composer.state().chatKeyCopy.text, std::string(";"));
    QVERIFY(started_->interaction.takeEvents().empty());

    QTest::mouseClick(key("key_F6"), Qt::LeftButton);
    QCOMPARE(composer.state().chatKey.text, std::string("F6"));
    const auto events = started_->interaction.takeEvents();
    QVERIFY(events.size() == 2);
    QCOMPARE(events.front().text, std::string(messages::kKeyInUse));
    QCOMPARE(events.back(), focusEvent("key2_select"));

    // With no bind type ticked no selector takes a key.
    QTest::mouseClick(started_->find("Check1"), Qt::LeftButton);
    QTest::mouseClick(key("key_F7"), Qt::LeftButton);
    QCOMPARE(composer.state().chatKey.text, std::string("None Selected"));
  }

  void theKeyMapFollowsTypingInAPane() {
    trigger("mnukeymap");
    auto* pane = started_->find<QPlainTextEdit>("check2");
    started_->window().findChild<QTabWidget*>()->setCurrentIndex(0);
    pane->setFocus();
    QTest::keyClicks(pane, QStringLiteral("bind k x"));
    QTRY_COMPARE(key("key_k")->accessibleName(),
                 QStringLiteral("k: x; bound to x in config.cfg line 1"));
  }

  // Unbind in a key's context menu: each pane changed as one step to undo, marked, the status line
  // saying where, and the map following.
  void unbindInAKeysMenuTakesItsBindsOut() {
    KeyMapWindow& keyMap = shownKeyMap();
    setScripts("alias buy_ak buy\r\nbind F5 buy_ak\r\n", "echo c\r\nbind F5 x\r\n");
    Session& session = program().session();
    session.autoexec().markSaved();
    session.config().markSaved();
    QTRY_VERIFY(key("key_F5")->text().endsWith(QStringLiteral("a+c")));
    auto* menu = keyMap.findChild<QMenu*>(QStringLiteral("keymenu"));
    auto* unbind = keyMap.findChild<QAction*>(QStringLiteral("unbind"));
    // A free key offers nothing.
    rightClick(key("key_F6"));
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(!unbind->isEnabled());
    menu->hide();
    // The keyboard opens the focused key's menu.
    key("key_F5")->setFocus();
    QTest::keyClick(key("key_F5"), Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(unbind->isEnabled());
    started_->interaction.answerPrompt(PromptAnswer::Yes);
    unbind->trigger();
    QCOMPARE(started_->interaction.takeEvents(),
             std::vector{promptEvent(
                 "The alias buy_ak is run by nothing else now. Remove it from autoexec.cfg too?")});
    auto* autoexec = started_->find<DocumentPane>("check");
    auto* config = started_->find<DocumentPane>("check2");
    QCOMPARE(autoexec->toPlainText(), QString());
    QCOMPARE(config->toPlainText(), QStringLiteral("echo c\n"));
    QVERIFY(config->hasInsertionMark());
    QCOMPARE(started_->window().statusBar()->currentMessage(),
             QStringLiteral("F5 unbound in both scripts (autoexec.cfg line 2, config.cfg line 2): "
                            "one undo step in each; alias buy_ak removed from autoexec.cfg"));
    QVERIFY(session.autoexec().isChanged() && session.config().isChanged());
    QTRY_COMPARE(key("key_F5")->accessibleName(), QStringLiteral("F5: free"));
    // One step each: the alias, then the bind.
    autoexec->undo();
    QCOMPARE(session.autoexec().text(), std::string_view("alias buy_ak buy\r\n"));
    autoexec->undo();
    QCOMPARE(session.autoexec().text(), std::string_view("alias buy_ak buy\r\nbind F5 buy_ak\r\n"));
    config->undo();
    QCOMPARE(session.config().text(), std::string_view("echo c\r\nbind F5 x\r\n"));
    QTRY_VERIFY(key("key_F5")->text().endsWith(QStringLiteral("a+c")));
  }

  // A large script is read for Unbind off the window's thread. Typed in meanwhile, it is read
  // again: the binds go from the text as it is, where the typing moved them, and what was typed
  // stays.
  void unbindReadsALargeScriptOffTheWindowsThread() {
    KeyMapWindow& keyMap = shownKeyMap();
    const std::string padding = largePadding();
    const std::string config = "bind F5 buy_ak\r\n" + padding;
    setScripts("alias buy_ak buy\r\n", config.c_str());
    QVERIFY(waitForBackgroundWork(started_->window()));
    rightClick(key("key_F5"));
    auto* unbind = keyMap.findChild<QAction*>(QStringLiteral("unbind"));
    QVERIFY(unbind->isEnabled());
    started_->interaction.answerPrompt(PromptAnswer::Yes);
    unbind->trigger();
    QCOMPARE(started_->window().statusBar()->currentMessage(),
             QStringLiteral("Reading the scripts…"));
    Session& session = program().session();
    QCOMPARE(session.config().text(), std::string_view(config));
    auto* pane = started_->find<DocumentPane>("check2");
    pane->moveCursor(QTextCursor::Start);
    QTest::keyClicks(pane, QStringLiteral("echo typed;"));
    QVERIFY(waitForBackgroundWork(started_->window()));
    QCOMPARE(started_->interaction.takeEvents(),
             std::vector{promptEvent(
                 "The alias buy_ak is run by nothing else now. Remove it from autoexec.cfg too?")});
    QCOMPARE(session.config().text(), std::string_view("echo typed\r\n" + padding));
    QCOMPARE(session.autoexec().text(), std::string_view());
    QCOMPARE(started_->window().statusBar()->currentMessage(),
             QStringLiteral("F5 unbound in config.cfg line 1; alias buy_ak removed from "
                            "autoexec.cfg"));
  }

  // Edit too. After typing in the pane, the binding is found again off the window's thread, and
  // Replace writes where the typing moved it.
  void editReadsALargeScriptOffTheWindowsThread() {
    KeyMapWindow& keyMap = shownKeyMap();
    const std::string padding = largePadding();
    setScripts("", (padding + "bind F6 \"say hi\"\r\n").c_str());
    QVERIFY(waitForBackgroundWork(started_->window()));
    rightClick(key("key_F6"));
    keyMap.findChild<QAction*>(QStringLiteral("edit"))->trigger();
    Composer& composer = program().session().composer();
    QVERIFY(!composer.isEditing());
    QVERIFY(waitForBackgroundWork(started_->window()));
    QVERIFY(composer.isEditing());
    auto* pane = started_->find<DocumentPane>("check2");
    pane->moveCursor(QTextCursor::Start);
    QTest::keyClicks(pane, QStringLiteral("echo typed;"));
    QVERIFY(waitForBackgroundWork(started_->window()));
    auto* message = started_->find<QPlainTextEdit>("message");
    showTabOf(started_->window(), message);
    message->selectAll();
    QTest::keyClicks(message, QStringLiteral("hello"));
    QTest::mouseClick(started_->find("ins"), Qt::LeftButton);
    QVERIFY(started_->interaction.takeEvents().empty());
    QVERIFY(!composer.isEditing());
    QCOMPARE(program().session().config().text(),
             std::string_view("echo typed;" + padding + "bind \"F6\" \"say hello\"\r\n"));
  }

  // A key bound inside an alias is the player's to change: the message names the alias.
  void unbindRefusesABindInsideAnAlias() {
    KeyMapWindow& keyMap = shownKeyMap();
    setScripts("alias buy_ak \"bind F5 x\"\r\n", "");
    QTRY_VERIFY(key("key_F5")->text().endsWith(QStringLiteral("~")));
    rightClick(key("key_F5"));
    auto* unbind = keyMap.findChild<QAction*>(QStringLiteral("unbind"));
    QVERIFY(unbind->isEnabled());
    unbind->trigger();
    const std::string reason =
        "F5 is bound inside the alias buy_ak in autoexec.cfg: change it in the pane";
    QCOMPARE(started_->interaction.takeEvents(),
             std::vector{messageEvent(reason, MessageIcon::Exclamation)});
    QCOMPARE(program().session().autoexec().text(),
             std::string_view("alias buy_ak \"bind F5 x\"\r\n"));
    QCOMPARE(started_->window().statusBar()->currentMessage(), QString::fromStdString(reason));
  }

  // Move to key: a click on the other key, or a press of it, names where the binds go. Each pane
  // changed is one step to undo, marked; the status line says where; the map follows; the key
  // selector in use keeps its key.
  void moveToKeyRewritesTheBindsForTheKeyNamed() {
    KeyMapWindow& keyMap = shownKeyMap();
    QTest::mouseClick(started_->find("Check1"), Qt::LeftButton);
    const std::string autoexecText = "bind \"F5\" \"buy_ak\"\r\n";
    const std::string configText = "echo c\r\nbind f5 x\r\n";
    setScripts(autoexecText.c_str(), configText.c_str());
    Session& session = program().session();
    session.autoexec().markSaved();
    session.config().markSaved();
    const std::string chatKey = session.composer().state().chatKey.text;
    auto* menu = keyMap.findChild<QMenu*>(QStringLiteral("keymenu"));
    auto* move = keyMap.findChild<QAction*>(QStringLiteral("movekey"));
    auto* autoexec = started_->find<DocumentPane>("check");
    auto* config = started_->find<DocumentPane>("check2");
    QTRY_VERIFY(key("key_F5")->text().endsWith(QStringLiteral("a+c")));
    // A free key offers nothing.
    rightClick(key("key_F6"));
    QVERIFY(!move->isEnabled());
    menu->hide();
    const std::array<std::pair<std::function<void()>, const char*>, 2> namings = {{
        {[this] { QTest::mouseClick(key("key_F6"), Qt::LeftButton); }, "F6"},
        {[this] { QTest::keyClick(key("key_F5"), Qt::Key_Q); }, "q"},
    }};
    for (const auto& [name, to] : namings) {
      QTRY_VERIFY(key("key_F5")->text().endsWith(QStringLiteral("a+c")));
      rightClick(key("key_F5"));
      QVERIFY(move->isEnabled());
      move->trigger();
      menu->hide();
      QCOMPARE(details(),
               QStringLiteral("Click the key to move F5 to, or press it; Escape cancels"));
      name();
      const QString target = QString::fromLatin1(to);
      QCOMPARE(autoexec->toPlainText(), QStringLiteral("bind \"%1\" \"buy_ak\"\n").arg(target));
      QCOMPARE(config->toPlainText(), QStringLiteral("echo c\nbind %1 x\n").arg(target));
      QVERIFY(autoexec->hasInsertionMark() && config->hasInsertionMark());
      QCOMPARE(started_->window().statusBar()->currentMessage(),
               QStringLiteral("F5 moved to %1 in both scripts (autoexec.cfg line 1, config.cfg "
                              "line 2): one undo step in each")
                   .arg(target));
      QVERIFY(session.autoexec().isChanged() && session.config().isChanged());
      QCOMPARE(session.composer().state().chatKey.text, chatKey);
      QTRY_COMPARE(key("key_F5")->accessibleName(), QStringLiteral("F5: free"));
      autoexec->undo();
      config->undo();
      QCOMPARE(session.autoexec().text(), std::string_view(autoexecText));
      QCOMPARE(session.config().text(), std::string_view(configText));
    }
    QVERIFY(started_->interaction.takeEvents().empty());
    // Escape cancels: the next click names the key in the selector again.
    QTRY_VERIFY(key("key_F5")->text().endsWith(QStringLiteral("a+c")));
    rightClick(key("key_F5"));
    move->trigger();
    menu->hide();
    QTest::keyClick(key("key_F5"), Qt::Key_Escape);
    QVERIFY(keyMap.isVisible());
    QVERIFY(!details().startsWith(QStringLiteral("Click the key")));
    QTest::mouseClick(key("key_F7"), Qt::LeftButton);
    QCOMPARE(session.composer().state().chatKey.text, std::string("F7"));
    QCOMPARE(session.config().text(), std::string_view(configText));
  }

  // A key bound already is no place to move to: the message says where it is bound.
  void moveRefusesAKeyBoundAlready() {
    KeyMapWindow& keyMap = shownKeyMap();
    setScripts("bind F5 x\r\n", "echo c\r\nbind F6 y\r\n");
    QTRY_VERIFY(key("key_F5")->text().endsWith(QStringLiteral("a")));
    rightClick(key("key_F5"));
    keyMap.findChild<QAction*>(QStringLiteral("movekey"))->trigger();
    keyMap.findChild<QMenu*>(QStringLiteral("keymenu"))->hide();
    QTest::mouseClick(key("key_F6"), Qt::LeftButton);
    const std::string reason = "F6 is already bound in config.cfg line 2";
    QCOMPARE(started_->interaction.takeEvents(),
             std::vector{messageEvent(reason, MessageIcon::Exclamation)});
    QCOMPARE(program().session().autoexec().text(), std::string_view("bind F5 x\r\n"));
    QCOMPARE(started_->window().statusBar()->currentMessage(), QString::fromStdString(reason));
  }

  // Qt's key codes to the game's keys: the table's numbers checked against Qt's own.
  void aPressedKeyIsTheGamesKey_data() {
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<QString>("key");  // empty: the game knows no such key
    const std::array<std::tuple<Qt::Key, bool, const char*>, 29> cases = {{
        {Qt::Key_F1, false, "F1"},
        {Qt::Key_F12, false, "F12"},
        {Qt::Key_F13, false, ""},
        {Qt::Key_A, false, "a"},
        {Qt::Key_Z, false, "z"},
        {Qt::Key_5, false, "5"},
        {Qt::Key_Return, false, "ENTER"},
        {Qt::Key_Space, false, "SPACE"},
        {Qt::Key_Semicolon, false, "SEMICOLON"},
        {Qt::Key_BracketLeft, false, "["},
        {Qt::Key_Tab, false, "TAB"},
        {Qt::Key_Escape, false, "ESCAPE"},
        {Qt::Key_Backspace, false, "BACKSPACE"},
        {Qt::Key_Up, false, "UPARROW"},
        {Qt::Key_PageDown, false, "PGDN"},
        {Qt::Key_Insert, false, "INS"},
        {Qt::Key_Shift, false, "SHIFT"},
        {Qt::Key_Control, false, "CTRL"},
        {Qt::Key_Alt, false, "ALT"},
        {Qt::Key_Meta, false, ""},
        {Qt::Key_Enter, true, "KP_ENTER"},
        {Qt::Key_Up, true, "KP_UPARROW"},
        {Qt::Key_8, true, "KP_UPARROW"},
        {Qt::Key_Clear, true, "KP_5"},
        {Qt::Key_0, true, "KP_INS"},
        {Qt::Key_Period, true, "KP_DEL"},
        {Qt::Key_Slash, true, "KP_SLASH"},
        {Qt::Key_Plus, true, "KP_PLUS"},
        {Qt::Key_Asterisk, true, "*"},
    }};
    for (const auto& [qtKey, keypad, key] : cases) {
      QTest::addRow("%s%s", keypad ? "keypad " : "",
                    QKeySequence(qtKey).toString().toLatin1().constData())
          << static_cast<int>(qtKey) << keypad << QString::fromLatin1(key);
    }
  }

  void aPressedKeyIsTheGamesKey() {
    QFETCH(int, qtKey);
    QFETCH(bool, keypad);
    QFETCH(QString, key);
    const auto found = console::keyOfQtKey(qtKey, keypad);
    QCOMPARE(found ? QString::fromLatin1(found->data(), static_cast<qsizetype>(found->size()))
                   : QString(),
             key);
  }

  void theMouseButtonsAndTheWheelAreTheGamesKeys() {
    const std::array<std::pair<Qt::MouseButton, std::string_view>, 5> buttons = {{
        {Qt::LeftButton, "MOUSE1"},
        {Qt::RightButton, "MOUSE2"},
        {Qt::MiddleButton, "MOUSE3"},
        {Qt::BackButton, "MOUSE4"},
        {Qt::ForwardButton, "MOUSE5"},
    }};
    for (const auto& [button, key] : buttons) {
      QCOMPARE(console::keyOfQtMouseButton(static_cast<int>(button)), std::optional(key));
    }
    QCOMPARE(console::keyOfQtMouseButton(static_cast<int>(Qt::TaskButton)), std::nullopt);
    QCOMPARE(console::keyOfWheel(true), std::string_view("MWHEELUP"));
    QCOMPARE(console::keyOfWheel(false), std::string_view("MWHEELDOWN"));
  }

  // With "Press a key" on, the next press names its key in the selector in use, once.
  void pressAKeyNamesTheNextKeyPressed() {
    KeyMapWindow& keyMap = shownKeyMap();
    QTest::mouseClick(started_->find("Check1"), Qt::LeftButton);
    auto* press = keyMap.findChild<QPushButton*>(QStringLiteral("presskey"));
    const Composer& composer = program().session().composer();
    const auto chatKey = [&composer] {
      return QString::fromStdString(composer.state().chatKey.text);
    };
    const std::array<std::pair<std::function<void()>, const char*>, 5> presses = {{
        {[press] { QTest::keyClick(press, Qt::Key_Up, Qt::KeypadModifier); }, "KP_UPARROW"},
        {[this] { QTest::keyClick(key("key_F1"), Qt::Key_Q); }, "q"},
        {[this] { QTest::keyClick(key("key_F1"), Qt::Key_Space); }, "SPACE"},
        {[this] { QTest::mouseClick(key("key_F1"), Qt::RightButton); }, "MOUSE2"},
        {[this] {
           const QPointF at(4, 4);
           QWheelEvent wheel(at, key("key_F1")->mapToGlobal(at), {}, {0, -120}, Qt::NoButton,
                             Qt::NoModifier, Qt::NoScrollPhase, false);
           QApplication::sendEvent(key("key_F1"), &wheel);
         },
         "MWHEELDOWN"},
    }};
    for (const auto& [act, named] : presses) {
      press->click();
      QVERIFY(press->isChecked());
      act();
      QVERIFY2(!press->isChecked(), named);
      QCOMPARE(chatKey(), QString::fromLatin1(named));
    }
    // Neither the right button's menu nor a click took place.
    QVERIFY(!keyMap.findChild<QMenu*>(QStringLiteral("keymenu"))->isVisible());
    // Escape cancels, and the window stays.
    press->click();
    QTest::keyClick(press, Qt::Key_Escape);
    QVERIFY(!press->isChecked());
    QVERIFY(keyMap.isVisible());
    QCOMPARE(chatKey(), QStringLiteral("MWHEELDOWN"));
    // Off, a key press does what it did: the arrow moves to the key drawn that way.
    key("key_F5")->setFocus();
    QTest::keyClick(key("key_F5"), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), key("key_6"));
    QCOMPARE(chatKey(), QStringLiteral("MWHEELDOWN"));
  }

  // The keys keep their shapes at every size of the window, none cut by another or the window.
  void theKeyMapsKeysGrowAndShrinkWithTheWindow() {
    KeyMapWindow& keyMap = shownKeyMap();
    QVERIFY(QTest::qWaitForWindowExposed(&keyMap));
    // As large as it opens where the screen has room for it.
    const QSize opened = keyMap.sizeHint();
    keyMap.resize(opened);
    QTest::qWait(0);
    QVERIFY(keyMap.minimumSize().width() < opened.width());
    QVERIFY(keyMap.minimumSize().height() < opened.height());
    const int openedWidth = key("key_F5")->width();
    const std::array sizes = {QSize(1, 1), opened, opened * 3 / 2, QSize(opened.width() * 2, 1)};
    for (const QSize& size : sizes) {
      keyMap.resize(size);
      QTest::qWait(0);
      const QSize got = keyMap.size();
      QVERIFY(got.width() >= size.width() || got == keyMap.minimumSize());
      // Backspace is one key wider than F5, the space bar six.
      const double pitch = (key("key_0")->x() - key("key_1")->x()) / 9.0;
      const auto wider = [this, pitch](const char* name, int keys) {
        return std::abs(key(name)->width() - key("key_F5")->width() - keys * pitch) <= 2;
      };
      QVERIFY2(wider("key_BACKSPACE", 1) && wider("key_SPACE", 6),
               qPrintable(QStringLiteral("at %1 x %2").arg(got.width()).arg(got.height())));
      QVERIFY(key("key_F5")->font().pointSizeF() >= 7);
      const auto buttons =
          keyMap.findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^key_")));
      for (const QPushButton* a : buttons) {
        QVERIFY(a->parentWidget()->rect().contains(a->geometry()));
        for (const QPushButton* b : buttons) {
          QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                   qPrintable(a->objectName() + u' ' + b->objectName()));
        }
      }
    }
    keyMap.resize(opened * 3 / 2);
    QTest::qWait(0);
    QVERIFY(key("key_F5")->width() >= openedWidth * 4 / 3);
    keyMap.resize(1, 1);
    QTest::qWait(0);
    QVERIFY(key("key_F5")->width() < openedWidth);
  }

  // The Key Map and Check Scripts neither stay above the main window nor are minimised with it: no
  // parent, no transient one. Each opens wholly on the main window's screen, with its icon.
  void theToolWindowsAreWindowsOfTheirOwn_data() {
    QTest::addColumn<QString>("menuItem");
    QTest::newRow("Key Map") << QStringLiteral("mnukeymap");
    QTest::newRow("Check Scripts") << QStringLiteral("mnucheck");
  }

  void theToolWindowsAreWindowsOfTheirOwn() {
    QFETCH(QString, menuItem);
    trigger(qPrintable(menuItem));
    QWidget* window = menuItem == QStringLiteral("mnukeymap")
                          ? static_cast<QWidget*>(program().keyMap())
                          : static_cast<QWidget*>(program().scriptCheck());
    QVERIFY(window != nullptr && window->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->parentWidget() == nullptr);
    QCOMPARE(window->windowType(), Qt::Window);
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(window->windowHandle()->transientParent() == nullptr);
    QVERIFY(!window->isModal());
    QVERIFY(!window->windowIcon().isNull());
    const QRect frame = window->frameGeometry();
    const QRect room = started_->window().screen()->availableGeometry();
    QVERIFY2(room.contains(frame), qPrintable(QStringLiteral("%1,%2 %3 x %4")
                                                  .arg(frame.x())
                                                  .arg(frame.y())
                                                  .arg(frame.width())
                                                  .arg(frame.height())));
    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());
    QVERIFY(started_->window().isVisible() && !started_->window().isMinimized());
    // Closing the main window closes it too.
    const QPointer<QWidget> shown = window;
    started_->window().close();
    QTRY_VERIFY(shown.isNull());
  }

  // A character bound in a script that no key of the keyboard makes has a key of its own.
  void theKeyMapDrawsEveryCharacterTheScriptsBind() {
    shownKeyMap();
    setScripts("bind \"#\" z\n", "bind \"+\" x\nbind \"~\" y\n");
    QTRY_COMPARE(key("key_43")->text(), QStringLiteral("+\nc"));
    QCOMPARE(key("key_126")->text(), QStringLiteral("~\nc"));
    QCOMPARE(key("key_35")->text(), QStringLiteral("#\na"));
    // The & key shows its character, not an access key.
    QCOMPARE(key("key_38")->text(), QStringLiteral("&&"));
    QCOMPARE(key("key_126")->accessibleName(),
             QStringLiteral("~: y; bound to y in config.cfg line 2"));
    // Their row lies between the keyboard and the mouse.
    for (const char* character : {"key_43", "key_126", "key_35"}) {
      QVERIFY(key(character)->y() > key("key_SPACE")->geometry().bottom());
      QVERIFY(key(character)->geometry().bottom() < key("key_MOUSE1")->y());
    }
  }

  // A key bound in a script that no drawn key is, a joystick's button say, has a key of its own in
  // a row below the mouse, described and clicked as every key; the row is there only while a
  // script binds such a key.
  void theKeyMapDrawsEveryKeyTheScriptsBind() {
    KeyMapWindow& keyMap = shownKeyMap();
    const auto lowest = [&keyMap] {
      int bottom = 0;
      for (const QPushButton* button :
           keyMap.findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^key_")))) {
        bottom = std::max(bottom, button->geometry().bottom());
      }
      return bottom;
    };
    setScripts("bind F5 x\n", "");
    QTRY_VERIFY(key("key_F5")->text().endsWith(QStringLiteral("\na")));
    QVERIFY(key("key_JOY1") == nullptr && key("key_AUX5") == nullptr);
    QCOMPARE(lowest(), key("key_MOUSE1")->geometry().bottom());

    setScripts("bind JOY1 +attack\nbind F5 x\n", "bind aux5 \"say hi\"\n");
    QTRY_VERIFY(key("key_JOY1") != nullptr && key("key_AUX5") != nullptr);
    QTRY_COMPARE(
        key("key_JOY1")->accessibleName(),
        QStringLiteral("JOY1: while held, +attack; bound to +attack in autoexec.cfg line 1"));
    QCOMPARE(key("key_AUX5")->accessibleName(),
             QStringLiteral("AUX5: says \"hi\"; bound to say hi in config.cfg line 1"));
    QCOMPARE(key("key_JOY1")->text(), QStringLiteral("JOY1\na"));
    QCOMPARE(key("key_AUX5")->text(), QStringLiteral("AUX5\nc"));
    QVERIFY(key("key_F5")->text().endsWith(QStringLiteral("\na")));
    // Their row lies below the mouse, the game's order left to right; none of the board's keys
    // cuts another.
    for (const char* other : {"key_JOY1", "key_AUX5"}) {
      QVERIFY(key(other)->isVisible());
      QVERIFY(key(other)->y() > key("key_MOUSE1")->geometry().bottom());
      QVERIFY(key(other)->parentWidget()->rect().contains(key(other)->geometry()));
    }
    QVERIFY(key("key_JOY1")->x() < key("key_AUX5")->x());
    QVERIFY(!key("key_AUX5")->geometry().intersects(key("key_MWHEELDOWN")->geometry()));
    // Tab goes on to them after the mouse, and an arrow reaches them.
    key("key_MWHEELDOWN")->setFocus();
    QTest::keyClick(key("key_MWHEELDOWN"), Qt::Key_Tab);
    QCOMPARE(keyMap.focusWidget(), key("key_JOY1"));
    key("key_MOUSE1")->setFocus();
    QTest::keyClick(key("key_MOUSE1"), Qt::Key_Down);
    QCOMPARE(keyMap.focusWidget(), key("key_JOY1"));
    QCOMPARE(details(), key("key_JOY1")->accessibleName());
    // A click names the key in the key selector in use.
    QTest::mouseClick(started_->find("Check1"), Qt::LeftButton);
    started_->interaction.takeEvents();
    QTest::mouseClick(key("key_AUX5"), Qt::LeftButton);
    QCOMPARE(program().session().composer().state().chatKey.text, std::string("AUX5"));

    // Without such a bind the row goes.
    setScripts("bind F5 x\n", "");
    QTRY_VERIFY(key("key_JOY1") == nullptr && key("key_AUX5") == nullptr);
    QCOMPARE(lowest(), key("key_MOUSE1")->geometry().bottom());
  }

  // The description below the keyboard is the one of the key under the pointer, or else of the
  // focused key, in the scripts as they stand after each change.
  void theKeyMapsDescriptionFollowsTheScripts() {
    shownKeyMap();
    key("key_F6")->setFocus();
    QCOMPARE(details(), QStringLiteral("F6: free"));
    clickControl(started_->window(), started_->find("Check5"));
    chooseEntry(started_->window(), started_->find<QComboBox>("radio"), QStringLiteral("Go"));
    chooseEntry(started_->window(), started_->find<QComboBox>("key3_select"), QStringLiteral("F6"));
    QVERIFY(program().session().composer().leave("key3_select"));
    clickControl(started_->window(), started_->find("ins"));
    started_->interaction.takeEvents();
    QTRY_VERIFY(details().startsWith(QStringLiteral("F6: radio \"Go\"; bound to radio2")));

    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(key("key_F5"), &enter);
    QCOMPARE(details(), QStringLiteral("F5: free"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(key("key_F5"), &leave);
    QVERIFY(details().startsWith(QStringLiteral("F6: radio")));

    started_->interaction.answerPrompt(PromptAnswer::No);
    trigger("mnunewconfig");
    started_->interaction.takeEvents();
    QTRY_COMPARE(details(), QStringLiteral("F6: free"));
  }

  // An arrow goes to the key drawn that way; Tab keeps the board's order.
  void anArrowMovesToTheKeyDrawnThatWay_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("press");
    QTest::addColumn<QString>("to");
    const std::array<std::tuple<const char*, Qt::Key, const char*>, 14> cases = {{
        {"key_F5", Qt::Key_Down, "key_6"},
        {"key_6", Qt::Key_Up, "key_F5"},
        {"key_F12", Qt::Key_Down, "key_BACKSPACE"},
        {"key_p", Qt::Key_Right, "key_91"},
        {"key_a", Qt::Key_Left, "key_CAPSLOCK"},
        {"key_a", Qt::Key_Down, "key_z"},
        {"key_ENTER", Qt::Key_Down, "key_47"},
        {"key_UPARROW", Qt::Key_Up, "key_END"},
        {"key_BACKSPACE", Qt::Key_Right, "key_INS"},
        {"key_MOUSE1", Qt::Key_Up, "key_33"},
        {"key_ESCAPE", Qt::Key_Up, "key_ESCAPE"},
        {"key_KP_PLUS", Qt::Key_Right, "key_KP_PLUS"},
        {"key_BACKSPACE", Qt::Key_Tab, "key_TAB"},
        {"key_F5", Qt::Key_Tab, "key_F6"},
    }};
    for (const auto& [from, press, to] : cases) {
      QTest::addRow("%s %s", from, QKeySequence(press).toString().toLatin1().constData())
          << QString::fromLatin1(from) << static_cast<int>(press) << QString::fromLatin1(to);
    }
  }

  void anArrowMovesToTheKeyDrawnThatWay() {
    QFETCH(QString, from);
    QFETCH(int, press);
    QFETCH(QString, to);
    KeyMapWindow& keyMap = shownKeyMap();
    key(qPrintable(from))->setFocus();
    QTest::keyClick(key(qPrintable(from)), static_cast<Qt::Key>(press));
    QCOMPARE(keyMap.focusWidget()->objectName(), to);
    QVERIFY(details().startsWith(keyMap.focusWidget()->accessibleName()));
  }

  // The focused key wears a frame of its own colour.
  void theFocusedKeyShowsItsFocus() {
    shownKeyMap();
    QTest::qWait(0);
    key("key_F6")->setFocus();
    const QImage unfocused = key("key_F5")->grab().toImage();
    key("key_F5")->setFocus();
    const QImage focused = key("key_F5")->grab().toImage();
    const QPoint edge(1, focused.height() / 2);
    QCOMPARE(focused.pixelColor(edge), QColor(0x1a, 0x5f, 0xb4));
    QVERIFY(unfocused.pixelColor(edge) != focused.pixelColor(edge));
  }

  void aFindingShowsItsLineSelectedInItsPane() {
    trigger("mnucheck");
    ScriptCheckWindow* check = program().scriptCheck();
    QVERIFY(check != nullptr && check->isVisible());
    setScripts("alias s1 a\r\nalias s1 b\r\n", "\nbind \"A\" \"+jump\"\n");
    auto* findings = check->findChild<QListView*>(QStringLiteral("findings"));
    const QAbstractItemModel& rows = *findings->model();
    QTRY_COMPARE(rows.rowCount(), 2);
    QTRY_VERIFY(findings->isEnabled());
    QCOMPARE(
        rows.index(0, 0).data().toString(),
        QStringLiteral("autoexec.cfg line 1: alias s1 is defined again on line 2, which wins"));
    QCOMPARE(rows.index(1, 0).data().toString(),
             QStringLiteral("config.cfg line 2: A is no key: the game ignores this bind"));
    started_->window().findChild<QTabWidget*>()->setCurrentIndex(2);
    QTest::mouseClick(findings->viewport(), Qt::LeftButton, {},
                      findings->visualRect(rows.index(1, 0)).center());
    QCOMPARE(started_->window().findChild<QTabWidget*>()->currentIndex(), 0);
    auto* pane = started_->find<QPlainTextEdit>("check2");
    QCOMPARE(pane->textCursor().selectedText(), QStringLiteral("bind \"A\" \"+jump\""));
  }

  // The close box deletes a tool window; the next showing makes a new one beside the main window.
  void aToolWindowOpensWhollyOnTheMainWindowsScreen_data() {
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("room");
    QTest::addColumn<QPoint>("placed");
    const QRect screen(0, 0, 1280, 1024);
    QTest::newRow("beside, where it fits")
        << QRect(0, 0, 400, 300) << QSize(200, 100) << screen << QPoint(408, 0);
    QTest::newRow("to the left, where the right has no room")
        << QRect(1000, 0, 270, 300) << QSize(500, 200) << screen << QPoint(492, 0);
    QTest::newRow("over it, where neither side has room")
        << QRect(300, 100, 468, 600) << QSize(942, 514) << screen << QPoint(300, 100);
    QTest::newRow("moved up, where it would run off the bottom")
        << QRect(0, 700, 400, 300) << QSize(300, 500) << screen << QPoint(408, 524);
    QTest::newRow("on the second screen") << QRect(1400, 0, 400, 300) << QSize(942, 514)
                                          << QRect(1280, 0, 1920, 1080) << QPoint(1808, 0);
    QTest::newRow("larger than the screen: its corner on it")
        << QRect(100, 100, 400, 300) << QSize(1500, 1200) << screen << QPoint(0, 0);
  }

  void aToolWindowOpensWhollyOnTheMainWindowsScreen() {
    QFETCH(QRect, main);
    QFETCH(QSize, size);
    QFETCH(QRect, room);
    QFETCH(QPoint, placed);
    QCOMPARE(placeBeside(main, size, room), placed);
  }

  void escapeClosesEveryWindowButTheMainOne() {
    const std::array<std::pair<const char*, std::function<QWidget*()>>, 4> windows = {{
        {"mnukeymap", [this] { return program().keyMap(); }},
        {"mnucheck", [this] { return program().scriptCheck(); }},
        {"mnuhowtouse", [this] { return program().howToUse(); }},
        {"mnuabout", [this] { return program().about(); }},
    }};
    for (const auto& [menuItem, shown] : windows) {
      trigger(menuItem);
      QWidget* window = shown();
      QVERIFY(window != nullptr);
      QTest::keyClick(window->focusWidget() != nullptr ? window->focusWidget() : window,
                      Qt::Key_Escape);
      QTRY_VERIFY2(shown() == nullptr, menuItem);
    }
  }

  void aClosedToolWindowIsGoneAndTheNextShowingMakesANewOne() {
    const std::array<std::pair<const char*, std::function<QWidget*()>>, 2> tools = {{
        {"mnukeymap", [this] { return program().keyMap(); }},
        {"mnucheck", [this] { return program().scriptCheck(); }},
    }};
    for (const auto& [menuItem, shown] : tools) {
      trigger(menuItem);
      const QPointer<QWidget> first = shown();
      QVERIFY(first != nullptr && first->isVisible());
      QVERIFY(first->close());
      QVERIFY(shown() == nullptr);
      QTRY_VERIFY(first.isNull());
      trigger(menuItem);
      QVERIFY(shown() != nullptr && shown()->isVisible());
    }
  }
};

}  // namespace vornix::testing

QTEST_MAIN(vornix::testing::ToolWindowsTest)
#include "ui_tool_windows_test.moc"
