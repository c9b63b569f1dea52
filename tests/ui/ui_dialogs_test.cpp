// The Qt dialogs behind the program's questions, and the clock that tests move on.
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "ui/font_dialog.h"
#include "ui/message_boxes.h"
#include "ui/program_clock.h"

namespace vornix::testing {

class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void messageBoxesHaveOneOkButton() {
    const std::pair<MessageIcon, QMessageBox::Icon> icons[] = {
        {MessageIcon::Information, QMessageBox::Information},
        {MessageIcon::Exclamation, QMessageBox::Warning},
        {MessageIcon::None, QMessageBox::NoIcon},
    };
    for (const auto& [icon, shown] : icons) {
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
    QCOMPARE(promptAnswerOf(QMessageBox::Yes), PromptAnswer::Yes);
    QCOMPARE(promptAnswerOf(QMessageBox::No), PromptAnswer::No);
    QCOMPARE(promptAnswerOf(QMessageBox::Cancel), PromptAnswer::Cancel);
  }

  void theFontDialogReportsItsChoice() {
    const FontChoice current{"DejaVu Serif", 12, true, true, true, true, 0x800000};
    QCOMPARE(FontDialog(current, nullptr).choice(), current);
    const FontChoice custom{"DejaVu Sans", 9, false, false, false, false, 0x123456};
    QCOMPARE(FontDialog(custom, nullptr).choice(), custom);
  }

  void theManualClockTicksInTimeOrder() {
    ManualProgramClock clock;
    std::vector<std::pair<char, std::int64_t>> ticks;
    auto every3 = clock.start(3, [&] { ticks.emplace_back('a', clock.now()); });
    std::unique_ptr<ProgramTimer> every2;
    every2 = clock.start(2, [&] {
      ticks.emplace_back('b', clock.now());
      if (clock.now() == 4) {
        every2->stop();
      }
    });
    clock.advance(5);
    clock.advance(1);
    QCOMPARE(ticks,
             (std::vector<std::pair<char, std::int64_t>>{{'b', 2}, {'a', 3}, {'b', 4}, {'a', 6}}));
    every3.reset();
    clock.advance(10);
    QCOMPARE(ticks.size(), std::size_t{4});
    QCOMPARE(clock.now(), 16);
  }
};

}  // namespace vornix::testing

QTEST_MAIN(vornix::testing::DialogsTest)
#include "ui_dialogs_test.moc"
