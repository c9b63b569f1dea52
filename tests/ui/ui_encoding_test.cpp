// The scripts' encodings: shown in the status bar and chosen from View > Encoding.
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>

#include "composer/session.h"
#include "support/temp_folder.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "window_interaction.h"

namespace vornix::testing {

// Checks the encoding label, the View > Encoding items and re-reading config.cfg in a chosen
// encoding. Each test starts from the state that init leaves.
class EncodingTest : public QObject {
  Q_OBJECT

 private:
  // Rebuilt by init before every test function and destroyed in cleanup, so no state carries over
  // between tests.
  std::unique_ptr<StartedProgram> started_;
  std::unique_ptr<TempFolder> folder_;

  ScriptDocument& config() { return started_->program->session().config(); }
  // The label's tool tip, which names the scripts; the label itself shows their encodings alone.
  QString shownEncodings() { return started_->find<QLabel>("encodings")->toolTip(); }
  QAction* item(const char* name) { return started_->find<QAction>(name); }

 private slots:
  // Qt Test calls init before each test, so every test sees config.cfg freshly opened and read as
  // Latin-1.
  void init() {
    started_ = std::make_unique<StartedProgram>();
    folder_ = std::make_unique<TempFolder>();
    // Windows-1251 bytes, which read as Latin-1 letters until the user says otherwise.
    const std::string file = folder_->file("config.cfg");
    // Six bytes above 0x7F, each of which becomes one character in either single-byte encoding.
    // The text therefore differs between Latin-1 and Windows-1251, which the encoding tests rely
    // on.
    put(file, "say \xEF\xF0\xE8\xE2\xE5\xF2");
    // The answer is queued before the menu item fires, so the open dialog returns this path.
    started_->interaction.answerFile(file);
    item("mnuopen2")->trigger();
    // Clears the events that opening produced, so a test's own takeEvents sees only what the test
    // caused.
    started_->interaction.takeEvents();
  }
  void cleanup() {
    // A test passes only if the interaction recorded no problems. The program is torn down before
    // the folder that holds its file.
    QVERIFY(started_->interaction.problems().empty());
    started_.reset();
    folder_.reset();
  }

  void theStatusBarAndTheMenuShowEachScriptsEncoding() {
    QCOMPARE(shownEncodings(), QStringLiteral("autoexec.cfg: Latin-1 \u00B7 config.cfg: Latin-1"));
    auto* label = started_->find<QLabel>("encodings");
    QCOMPARE(label->text(), QStringLiteral("Latin-1 \u00B7 Latin-1"));
    // The accessible name carries the full tool tip, with the script names, not just the label's
    // shorter text.
    QCOMPARE(label->accessibleName(), shownEncodings());
    QVERIFY(item("mnuencodingconfiglatin1")->isChecked());
    QVERIFY(item("mnuencodingautolatin1")->isChecked());
    QVERIFY(!item("mnuencodingconfigwindows1251")->isChecked());
  }

  void choosingAnEncodingReadsTheScriptAgainInIt() {
    item("mnuencodingconfigwindows1251")->trigger();
    // The same six bytes now become six characters from the Cyrillic block, stored here as UTF-8.
    QCOMPARE(config().text(), std::string_view("say \u043F\u0440\u0438\u0432\u0435\u0442"));
    QCOMPARE(started_->find<QPlainTextEdit>("check2")->toPlainText(),
             QStringLiteral("say \u043F\u0440\u0438\u0432\u0435\u0442"));
    QCOMPARE(shownEncodings(),
             QStringLiteral("autoexec.cfg: Latin-1 \u00B7 config.cfg: Windows-1251"));
    QCOMPARE(started_->find<QLabel>("encodings")->text(),
             QStringLiteral("Latin-1 \u00B7 Windows-1251"));
    QVERIFY(item("mnuencodingconfigwindows1251")->isChecked());
    QVERIFY(!item("mnuencodingconfiglatin1")->isChecked());
    QCOMPARE(started_->window().statusBar()->currentMessage(),
             QStringLiteral("config.cfg is read as Windows-1251."));
  }

  // The refused choice leaves the item of the encoding kept ticked.
  void bytesThatAreNotUtf8StayInTheirEncoding() {
    item("mnuencodingconfigutf8")->trigger();
    // The refusal comes as exactly one exclamation message, and nothing else is queued.
    QCOMPARE(started_->interaction.takeEvents(),
             std::vector<Event>{
                 messageEvent("config.cfg cannot be read as UTF-8: its bytes are not valid UTF-8.",
                              MessageIcon::Exclamation)});
    QCOMPARE(config().encoding(), Encoding::Latin1);
    QVERIFY(item("mnuencodingconfiglatin1")->isChecked());
    QVERIFY(!item("mnuencodingconfigutf8")->isChecked());
    QCOMPARE(shownEncodings(), QStringLiteral("autoexec.cfg: Latin-1 \u00B7 config.cfg: Latin-1"));
  }
};

}  // namespace vornix::testing

QTEST_MAIN(vornix::testing::EncodingTest)
#include "ui_encoding_test.moc"
