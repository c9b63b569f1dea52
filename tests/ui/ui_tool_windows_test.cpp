// The Key Map and Check Scripts windows: what they show of the scripts, and what a click does.
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <functional>
#include <utility>

#include "composer/messages.h"
#include "composer/session.h"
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
  // The documents as the program changed them: the windows follow once the event loop is idle.
  void setScripts(const char* autoexec, const char* config) {
    program().session().autoexec().setText(autoexec);
    program().session().config().setText(config);
    QTest::mouseClick(started_->find("Check6"), Qt::LeftButton);
    QTest::mouseClick(started_->find("Check6"), Qt::LeftButton);
    QTest::qWait(0);
  }

 private slots:
  void init() { started_ = std::make_unique<StartedProgram>(); }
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
    QCOMPARE(program().keyMap()->findChild<QLabel*>(QStringLiteral("details"))->text(),
             QStringLiteral(";: y; bound to y in config.cfg line 2"));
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

  void aFindingShowsItsLineSelectedInItsPane() {
    trigger("mnucheck");
    ScriptCheckWindow* check = program().scriptCheck();
    QVERIFY(check != nullptr && check->isVisible());
    setScripts("alias s1 a\r\nalias s1 b\r\n", "\nbind \"A\" \"+jump\"\n");
    auto* findings = check->findChild<QListWidget*>(QStringLiteral("findings"));
    QTRY_COMPARE(findings->count(), 2);
    QCOMPARE(
        findings->item(0)->text(),
        QStringLiteral("autoexec.cfg line 1: alias s1 is defined again on line 2, which wins"));
    QCOMPARE(findings->item(1)->text(),
             QStringLiteral("config.cfg line 2: A is no key: the game ignores this bind"));
    started_->window().findChild<QTabWidget*>()->setCurrentIndex(2);
    QTest::mouseClick(findings->viewport(), Qt::LeftButton, {},
                      findings->visualItemRect(findings->item(1)).center());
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

  void escapeClosesTheToolWindowsAndHowToUse() {
    const std::array<std::pair<const char*, std::function<QWidget*()>>, 3> windows = {{
        {"mnukeymap", [this] { return program().keyMap(); }},
        {"mnucheck", [this] { return program().scriptCheck(); }},
        {"mnuhowtouse", [this] { return program().howToUse(); }},
    }};
    for (const auto& [menuItem, shown] : windows) {
      trigger(menuItem);
      QWidget* window = shown();
      QVERIFY(window != nullptr);
      QTest::keyClick(window->focusWidget() != nullptr ? window->focusWidget() : window,
                      Qt::Key_Escape);
      QTRY_VERIFY2(shown() == nullptr || !shown()->isVisible(), menuItem);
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
