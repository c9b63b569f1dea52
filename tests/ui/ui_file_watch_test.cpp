// Changes made to the scripts' files from outside, seen through the real file watcher.
#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "composer/session.h"
#include "support/temp_folder.h"
#include "ui/file_on_disk_window.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/script_edit.h"
#include "window_interaction.h"

namespace vornix::testing {
namespace {

// Generous: the watcher reports within milliseconds, a loaded machine may take longer.
constexpr int kWatchTimeout = 20000;

// As the game and many editors save: a complete new file renamed over the old one.
void replaceByRename(const std::string& path, std::string_view bytes) {
  // Writing a sibling file and renaming it over the path gives the path a new file, so a watcher
  // that follows the old file would lose track of it. The third step of the first test checks that
  // this does not happen.
  put(path + ".new", bytes);
  std::filesystem::rename(path + ".new", path);
}

}  // namespace

// Drives the real file watcher. Each check polls for up to kWatchTimeout because the watcher
// reports asynchronously.
class FileWatchTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<StartedProgram> started_;
  std::unique_ptr<TempFolder> folder_;
  std::string file_;

  ScriptDocument& config() { return started_->program->session().config(); }
  QStatusBar* statusBar() { return started_->window().statusBar(); }

 private slots:
  void init() {
    started_ = std::make_unique<StartedProgram>();
    folder_ = std::make_unique<TempFolder>();
    file_ = folder_->file("config.cfg");
    put(file_, "bind a old");
    started_->interaction.answerFile(file_);
    started_->find<QAction>("mnuopen2")->trigger();
    started_->interaction.takeEvents();
    // Starts every test from an unchanged document. Whether the watcher reloads quietly or asks
    // first depends on this: a quiet reload in the first test, a prompt in the next two.
    config().markSaved();
  }
  void cleanup() {
    QVERIFY(started_->interaction.problems().empty());
    started_.reset();
    folder_.reset();
  }

  void anUnchangedScriptIsReloadedAfterEachWriteAndRename() {
    put(file_, "bind a written");
    // Polls the condition until it holds or 20000 ms pass. A plain comparison would run before the
    // watcher had reported.
    QTRY_COMPARE_WITH_TIMEOUT(config().text(), std::string_view("bind a written"), kWatchTimeout);
    QCOMPARE(statusBar()->currentMessage(),
             QStringLiteral("config.cfg was changed on disk and has been reloaded."));
    // A reload counts as saved, so the next outside change is reloaded quietly too.
    QVERIFY(!config().isChanged());
    replaceByRename(file_, "bind a renamed");
    QTRY_COMPARE_WITH_TIMEOUT(config().text(), std::string_view("bind a renamed"), kWatchTimeout);
    // The renamed file is watched in its turn.
    put(file_, "bind a again");
    QTRY_COMPARE_WITH_TIMEOUT(config().text(), std::string_view("bind a again"), kWatchTimeout);
  }

  void aChangedScriptAsksAndTakesTheAnswer() {
    // Edits the text as typing in the pane would, so the document counts as changed and the
    // outside change must ask first.
    config().setTextFromPane("bind a mine");
    started_->interaction.answerPrompt(PromptAnswer::Yes);
    replaceByRename(file_, "bind a game");
    QTRY_COMPARE_WITH_TIMEOUT(config().text(), std::string_view("bind a game"), kWatchTimeout);
    const std::vector<Event> events = started_->interaction.takeEvents();
    // Exactly one event: the prompt, answered Yes by the queued answer.
    QCOMPARE(events.size(), 1U);
    QVERIFY(events.front().kind == Event::Kind::Prompt);
    QVERIFY(!config().isChanged());
  }

  // Cancel: the file's text opens read-only beside the main window, the lines that Vornix's text
  // lacks marked, and the player's text stays as it is.
  void showingBothOpensTheFileBesideWithItsDifferingLinesMarked() {
    config().setTextFromPane("bind a old\r\nbind b mine");
    started_->interaction.answerPrompt(PromptAnswer::Cancel);
    replaceByRename(file_, "bind a old\nbind c game\nbind d game");
    QTRY_VERIFY_WITH_TIMEOUT(started_->window().fileOnDiskWindow() != nullptr, kWatchTimeout);
    // Only the prompt is recorded. The side window is not reported as an event.
    QCOMPARE(started_->interaction.takeEvents().size(), 1U);
    FileOnDiskWindow* window = started_->window().fileOnDiskWindow();
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("config.cfg on Disk"));
    QCOMPARE(window->findChild<QLabel*>(QStringLiteral("summary"))->text(),
             QStringLiteral("Lines 2 and 3 differ from Vornix's text and are marked."));
    auto* text = window->findChild<ScriptEdit*>(QStringLiteral("filetext"));
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->scriptText(), QStringLiteral("bind a old\nbind c game\nbind d game"));
    QList<std::pair<int, int>> marked;
    for (const ScriptEdit::LineStretch& stretch : text->markedLines()) {
      marked << std::pair{stretch.first, stretch.last};
    }
    QCOMPARE(marked, (QList<std::pair<int, int>>{{1, 1}, {2, 2}}));
    QCOMPARE(config().text(), std::string_view("bind a old\r\nbind b mine"));
    QVERIFY(config().isChanged());
  }

  void aRemovedScriptCountsAsUnsaved() {
    std::filesystem::remove(file_);
    // Removal raises no prompt to answer, so the test polls until the document counts as changed.
    QTRY_VERIFY_WITH_TIMEOUT(config().isChanged(), kWatchTimeout);
    const std::vector<Event> events = started_->interaction.takeEvents();
    QCOMPARE(events.size(), 1U);
    QCOMPARE(events.front().text, std::string("config.cfg was removed from disk. Vornix keeps its "
                                              "text as unsaved changes."));
  }
};

}  // namespace vornix::testing

QTEST_MAIN(vornix::testing::FileWatchTest)
#include "ui_file_watch_test.moc"
