// The Qt dialogs behind the program's questions, and the clock that tests move on.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

#include "composer/session.h"
#include "support/field_text.h"
#include "support/temporary_settings.h"
#include "ui/font_dialog.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"
#include "ui/program.h"
#include "ui/program_clock.h"
#include "ui/qt_interaction.h"
#include "window_interaction.h"

namespace vornix::testing {

namespace {

// Presses a key in the next modal dialog once it is shown, and remembers its text.
void answerNextDialog(Qt::Key key, QString& seen) {
  // singleShot(0) runs once the event loop turns, which happens inside the modal dialog's own
  // loop. If no dialog is up yet, the function re-arms itself. seen is captured by reference, so
  // the caller's string must outlive the dialog.
  QTimer::singleShot(0, [key, &seen] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (dialog == nullptr) {
      answerNextDialog(key, seen);
      return;
    }
    if (const auto* box = qobject_cast<QMessageBox*>(dialog)) {
      // Only message boxes record their text, as title|text, for example "Vornix|…". Other dialogs
      // are just answered.
      seen = box->windowTitle() + u'|' + box->text();
    }
    QTest::keyClick(dialog, key);
  });
}

// Answers every message box with OK while it lives, and counts them.
class MessageBoxAnswerer {
 public:
  // A 1 ms timer polls for the active modal box. answering_ keeps the same box from being counted
  // and pressed twice while it closes.
  MessageBoxAnswerer() {
    timer_.setInterval(1);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        if (box->isVisible() && box != answering_) {
          answering_ = box;
          ++shown_;
          QTest::keyClick(box, Qt::Key_Return);
        }
      }
    });
    timer_.start();
  }
  // Returns the count so far and resets it, so each call counts only since the previous one.
  int take() { return std::exchange(shown_, 0); }

 private:
  QTimer timer_;
  // A QPointer becomes null once its box is destroyed, so a later box at the same address is still
  // counted.
  QPointer<QMessageBox> answering_;
  int shown_ = 0;
};

// A program past its start-up whose dialogs are the real Qt ones.
struct RealDialogsProgram {
  // The clock is moved on in the constructor body, after the program has been built with it.
  RealDialogsProgram() { clock.advance(3000); }

  QtInteraction interaction;
  ManualProgramClock clock;
  TemporarySettings settings;
  // Declared last because the program takes the three members above, which are built before it and
  // destroyed after it.
  Program program{interaction, clock, settings.settings};
};

}  // namespace

class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void theRealDialogsAnswerForTheUser() {
    RealDialogsProgram started;
    Program& program = started.program;
    MainWindow& window = program.mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Autoexec already defines used, so typing that name into the alias box is refused.
    program.session().autoexec().setText("alias \"used\" \"slot1\"\r\n");
    auto* weapons = window.findChild<QCheckBox*>(QStringLiteral("Check6"));
    QTest::mouseClick(weapons, Qt::LeftButton);
    auto* alias = window.findChild<QWidget*>(QStringLiteral("alias"));
    showTabOf(window, alias);
    QTest::mouseClick(alias, Qt::LeftButton);
    QTest::keyClicks(alias, "used");

    // A refusal: the message box, then the focus back in the box that was left.
    QString seen;
    // The answer is armed before the Tab that leaves the box, because the message box runs its own
    // loop inside keyClick.
    answerNextDialog(Qt::Key_Return, seen);
    QTest::keyClick(alias, Qt::Key_Tab);
    QVERIFY(seen.startsWith(QStringLiteral("Vornix|")));
    // The focus returns only after the box has closed, so it is polled for.
    QTRY_COMPARE(QApplication::focusWidget(), alias);

    // Escape at the prompt of a close request answers Cancel: the window stays open.
    answerNextDialog(Qt::Key_Escape, seen);
    // close() returns false when the close is refused.
    QVERIFY(!window.close());
    QVERIFY(seen.contains(QStringLiteral("Would you like to save the changes?")));
    QVERIFY(program.isRunning());
  }

  // Without a window manager nothing would be active once a dialog closes, and the shortcuts
  // would do nothing until a click.
  void theMainWindowIsActiveAgainAfterEveryDialog() {
    RealDialogsProgram started;
    Program& program = started.program;
    MainWindow& window = program.mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Each command opens a dialog that Escape dismisses. The main window must be active again
    // after every one, not just the first.
    for (const char* command : {"mnuopen", "mnusave", "mnufonts"}) {
      QString seen;
      answerNextDialog(Qt::Key_Escape, seen);
      window.findChild<QAction*>(QString::fromLatin1(command))->trigger();
      QTRY_COMPARE(QApplication::activeWindow(), &window);
    }
  }

  // While a refused name or key holds the focus, each action elsewhere shows the refusal once,
  // and either takes its whole effect or none.
  void aRefusalIsShownOncePerActionThatTakesItsWholeEffectOrNone() {
    RealDialogsProgram started;
    Program& program = started.program;
    MainWindow& window = program.mainWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const auto find = [&window](const char* name) {
      return window.findChild<QWidget*>(QLatin1String(name));
    };
    const auto field = [&program](const char* name) {
      return fieldText(program.session(), name).value_or("");
    };
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("alerror2alerror2"));
    auto* weapon = window.findChild<QComboBox*>(QStringLiteral("weapon_select"));
    auto* pistol = window.findChild<QComboBox*>(QStringLiteral("pistol_select"));
    auto* headers = tabs->tabBar();
    // Holds only when exactly the current tab's page is visible, so a switch left half done fails.
    const auto pageInStep = [tabs] {
      for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->widget(i)->isVisible() != (i == tabs->currentIndex())) {
          return false;
        }
      }
      return true;
    };
    // The list may have closed again under the message box.
    const auto clickEntry = [weapon](int row) {
      // A short wait so that a list the message box closed is seen as closed.
      QTest::qWait(20);
      // The entry is clicked only if the list is still open. Otherwise the act does nothing and
      // must count as taking no effect.
      if (weapon->view()->isVisible()) {
        const QModelIndex index = weapon->view()->model()->index(row, 0);
        QTest::mouseClick(weapon->view()->viewport(), Qt::LeftButton, {},
                          weapon->view()->visualRect(index).center());
      }
    };
    const auto radio = [&program] {
      return program.session().composer().state().radioSwitch.checked;
    };
    // Set by the switch case's act and read by both of its checks.
    bool radioBefore = false;
    struct Case {
      const char* what;
      std::function<void()> act;
      std::function<bool()> tookEffect;
      std::function<bool()> tookNone;
    };
    // Each case pairs an action with two opposite checks. Exactly one must hold, meaning the
    // action happened fully or not at all.
    const Case cases[] = {
        {"a choice in another selector by the mouse",
         [weapon, &clickEntry] {
           QTest::mouseClick(weapon, Qt::LeftButton, {}, weapon->rect().center());
           clickEntry(2);
         },
         [&field, weapon] { return field("weapon_select") == weapon->itemText(2).toStdString(); },
         [&field] { return field("weapon_select") == "None Selected"; }},
        {"a choice in another selector's list opened from the keyboard",
         [weapon, &clickEntry] {
           weapon->showPopup();
           clickEntry(3);
         },
         [&field, weapon] { return field("weapon_select") == weapon->itemText(3).toStdString(); },
         [&field] { return field("weapon_select") == "None Selected"; }},
        {"a click on a switch",
         [&find, &radioBefore, &radio] {
           radioBefore = radio();
           QTest::mouseClick(find("Check5"), Qt::LeftButton);
         },
         [&radioBefore, &radio] { return radio() != radioBefore; },
         [&radioBefore, &radio] { return radio() == radioBefore; }},
        {"a click in another box",
         [pistol] { QTest::mouseClick(pistol->lineEdit(), Qt::LeftButton); },
         [pistol] { return QApplication::focusWidget() == pistol->lineEdit(); },
         [pistol] { return QApplication::focusWidget() != pistol->lineEdit(); }},
        {"a click on a button", [&find] { QTest::mouseClick(find("Command1"), Qt::LeftButton); },
         [&field] { return field("alias").empty() && field("key_select") == "None Selected"; },
         [&field] { return !field("alias").empty() || field("key_select") != "None Selected"; }},
        {"a click on a tab header",
         [headers] {
           // Tab 2's header is clicked while tab 1 is current. The widget must either move fully,
           // with its page, or stay on tab 1.
           QTest::mouseClick(headers, Qt::LeftButton, {}, headers->tabRect(2).center());
         },
         [tabs, pageInStep] { return tabs->currentIndex() == 2 && pageInStep(); },
         [tabs, pageInStep] { return tabs->currentIndex() == 1 && pageInStep(); }},
    };
    // Autoexec already has the alias used and config binds F5, so typing either one is refused.
    program.session().autoexec().setText("alias \"used\" \"slot1\"\r\n");
    program.session().config().setText("bind \"F5\" \"x\"\r\n");
    QTest::mouseClick(find("Check6"), Qt::LeftButton);
    // From here on every message box is answered, and take() counts the boxes shown since the last
    // call.
    MessageBoxAnswerer answerer;
    struct Holder {
      const char* name;
      const char* refused;
    };
    // Every case runs twice: once with a refused alias held in focus and once with a refused key.
    for (const Holder holder : {Holder{"alias", "used"}, Holder{"key_select", "F5"}}) {
      for (const Case& test : cases) {
        tabs->setCurrentIndex(1);
        // Each round starts on tab 1 with the tab cleared, and the count is reset so any box the
        // clear caused is ignored.
        QTest::mouseClick(find("Command1"), Qt::LeftButton);
        QTest::qWait(20);
        answerer.take();
        QWidget* box = find(holder.name);
        if (auto* combo = qobject_cast<QComboBox*>(box)) {
          // An editable combo box takes its typing through its line edit.
          box = combo->lineEdit();
        }
        QTest::mouseClick(box, Qt::LeftButton);
        // Ctrl+A selects the old text so the typing replaces it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, holder.refused);
        QCOMPARE(field(holder.name), holder.refused);
        // Typing alone must show no refusal yet.
        QCOMPARE(answerer.take(), 0);
        test.act();
        // 50 ms gives the answerer's 1 ms timer time to press any refusal box.
        QTest::qWait(50);
        const QByteArray what = QByteArray(holder.name) + ", " + test.what;
        // At most one refusal per action.
        QVERIFY2(answerer.take() <= 1, what.constData());
        QVERIFY2(test.tookEffect() != test.tookNone(), what.constData());
        // A list left open would catch the next round's clicks.
        if (QWidget* popup = QApplication::activePopupWidget()) {
          popup->close();
        }
      }
    }
  }

  void messageBoxesHaveOneOkButton() {
    const std::pair<MessageIcon, QMessageBox::Icon> icons[] = {
        {MessageIcon::Information, QMessageBox::Information},
        {MessageIcon::Exclamation, QMessageBox::Warning},
        {MessageIcon::None, QMessageBox::NoIcon},
    };
    for (const auto& [icon, shown] : icons) {
      // The CRLF pairs in the text must become LF in the box, as the comparison below requires.
      const auto box = makeMessageBox("Line one\r\n\r\nLine two", icon, nullptr);
      QCOMPARE(box->windowTitle(), QStringLiteral("Vornix"));
      QCOMPARE(box->text(), QStringLiteral("Line one\n\nLine two"));
      QCOMPARE(box->icon(), shown);
      QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    }
  }

  void promptsDefaultToYesAndCloseAsCancel() {
    const auto box = makePromptBox("Would you like to save the changes?", nullptr);
    QCOMPARE(box->windowTitle(), QStringLiteral("Vornix"));
    QCOMPARE(box->icon(), QMessageBox::Warning);
    QCOMPARE(box->standardButtons(), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
    QCOMPARE(box->escapeButton(), box->button(QMessageBox::Cancel));
    // Each Qt button maps to the answer of the same name.
    QCOMPARE(promptAnswerOf(QMessageBox::Yes), PromptAnswer::Yes);
    QCOMPARE(promptAnswerOf(QMessageBox::No), PromptAnswer::No);
    QCOMPARE(promptAnswerOf(QMessageBox::Cancel), PromptAnswer::Cancel);
  }

  // Every face of every installed family, whatever this machine happens to have, with the
  // effects and colours (basic and custom) taking turns.
  void theFontDialogReportsItsChoice() {
    struct Effects {
      double points;
      bool underline;
      bool strikeout;
      std::uint32_t color;
    };
    const Effects effects[] = {
        {12, true, true, 0x800000},
        {9, false, false, 0x123456},
        {8, true, false, 0x000000},
        {14, false, true, 0xFFFFFF},
    };
    std::size_t turn = 0;
    int faces = 0;
    for (const QString& family : QFontDatabase::families()) {
      for (const QString& style : QFontDatabase::styles(family)) {
        // turn counts faces across all families, so the four effects cycle: faces 0, 4, 8 and so
        // on get the first.
        const Effects& effect = effects[turn++ % std::size(effects)];
        const FontChoice choice{family.toStdString(),
                                effect.points,
                                QFontDatabase::bold(family, style),
                                QFontDatabase::italic(family, style),
                                effect.underline,
                                effect.strikeout,
                                effect.color};
        // A dialog built from the choice must report it back unchanged.
        const FontChoice reported = FontDialog(choice, nullptr).choice();
        QVERIFY2(reported == choice,
                 qPrintable(family + u'/' + style + u' ' + QString::fromStdString(reported.face) +
                            QStringLiteral(" %1 %2 %3 %4 %5 %6")
                                .arg(reported.points)
                                .arg(reported.bold)
                                .arg(reported.italic)
                                .arg(reported.underline)
                                .arg(reported.strikeout)
                                .arg(reported.color, 0, 16)));
        ++faces;
      }
    }
    // Fails on a machine with no fonts rather than passing with nothing checked.
    QVERIFY(faces > 0);
  }

  void theManualClockTicksInTimeOrder() {
    ManualProgramClock clock;
    std::vector<std::pair<char, std::int64_t>> ticks;
    // start returns a handle, and resetting it later stops this timer.
    auto every3 = clock.start(3, [&] { ticks.emplace_back('a', clock.now()); });
    std::unique_ptr<ProgramTimer> every2;
    every2 = clock.start(2, [&] {
      ticks.emplace_back('b', clock.now());
      if (clock.now() == 4) {
        // The 2-step timer stops itself from inside its own callback at time 4.
        every2->stop();
      }
    });
    // Advancing by 5 fires b at 2, a at 3 and b at 4, which stops b. The next step of 1 reaches 6
    // and fires a. Ticks from both timers come out in time order.
    clock.advance(5);
    clock.advance(1);
    QCOMPARE(ticks,
             (std::vector<std::pair<char, std::int64_t>>{{'b', 2}, {'a', 3}, {'b', 4}, {'a', 6}}));
    // Resetting the handle stops the 3-step timer, so 10 more steps add no tick and now reaches
    // 16.
    every3.reset();
    clock.advance(10);
    QCOMPARE(ticks.size(), std::size_t{4});
    QCOMPARE(clock.now(), 16);
  }
};

}  // namespace vornix::testing

QTEST_MAIN(vornix::testing::DialogsTest)
#include "ui_dialogs_test.moc"
