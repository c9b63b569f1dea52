// The snapshot that the tool windows show is made off the window's thread and handed on only
// while the scripts still hold the texts it was made from.
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>

#include "composer/session.h"
#include "support/silent_interaction.h"
#include "ui/snapshot_worker.h"

namespace vornix::testing {

using SnapshotPointer = std::shared_ptr<const console::ScriptsSnapshot>;

class SnapshotWorkerTest : public QObject {
  Q_OBJECT

 private:
  // Generous: a loaded machine may take a while to run the worker's thread.
  static constexpr int kWaitMs = 20000;

  SilentInteraction ui_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<SnapshotWorker> worker_;

  // A large config script, so that a snapshot takes long enough for the scripts to change under it.
  static std::string largeConfig(std::string_view lastLine) {
    std::string text;
    for (int i = 0; i < 200000; ++i) {
      text += "bind k echo_" + std::to_string(i) + "\r\n";
    }
    return text + std::string(lastLine);
  }

 private slots:
  void init() {
    session_ = std::make_unique<Session>(ui_, ui_);
    worker_ = std::make_unique<SnapshotWorker>(*session_, nullptr);
    qRegisterMetaType<SnapshotPointer>();
  }
  void cleanup() {
    worker_.reset();
    session_.reset();
  }

  void aSnapshotShowsTheScriptsAsTheyAre() {
    session_->config().setText("bind \"F5\" \"say hi\"\r\nbind \"F5\" \"say again\"\r\n");
    QVERIFY(worker_->current() == nullptr);
    QSignalSpy ready(worker_.get(), &SnapshotWorker::ready);
    worker_->request();
    QVERIFY(ready.wait(kWaitMs));
    const SnapshotPointer snapshot = worker_->current();
    QVERIFY(snapshot != nullptr);
    QCOMPARE(snapshot->text(console::Script::Config), session_->config().text());
    QCOMPARE(snapshot->findings().size(), std::size_t{1});

    session_->config().setText("");
    QVERIFY(worker_->current() == nullptr);
  }

  void aSnapshotOfTextsChangedSinceIsNeverHandedOn() {
    session_->config().setText(largeConfig("bind \"a\" \"say first\"\r\n"));
    QSignalSpy ready(worker_.get(), &SnapshotWorker::ready);
    worker_->request();
    session_->config().setText(largeConfig("bind \"a\" \"say second\"\r\n"));
    worker_->request();
    QVERIFY(ready.wait(kWaitMs));
    QCOMPARE(ready.count(), 1);
    const auto snapshot = ready.first().first().value<SnapshotPointer>();
    QCOMPARE(snapshot->text(console::Script::Config), session_->config().text());
    QVERIFY(snapshot->uses().contains("a"));
    QCOMPARE(worker_->current(), snapshot);
  }

  // Scripts larger than what one turn of the event loop copies, changed between two turns, both of
  // them: the snapshot is of the texts as they are at its end.
  void aCopyInterruptedByAChangeStartsAgain() {
    std::string big(std::size_t{20} << 20U, ' ');
    session_->autoexec().setText(big + "alias first \"say 1\"\r\n");
    session_->config().setText(big + "bind \"a\" \"first\"\r\n");
    QSignalSpy ready(worker_.get(), &SnapshotWorker::ready);
    worker_->request();
    QVERIFY(worker_->busy());
    session_->config().edit(big.size() + 10, 5, "other");
    QCoreApplication::processEvents();
    session_->autoexec().edit(big.size() + 6, 5, "other");
    QVERIFY(ready.wait(kWaitMs));
    QCOMPARE(ready.count(), 1);
    const auto snapshot = ready.first().first().value<SnapshotPointer>();
    QCOMPARE(snapshot->text(console::Script::Autoexec), session_->autoexec().text());
    QCOMPARE(snapshot->text(console::Script::Config), session_->config().text());
    QVERIFY(snapshot->text(console::Script::Config).ends_with("bind \"a\" \"other\"\r\n"));
    QVERIFY(!worker_->busy());
  }
};

}  // namespace vornix::testing

QTEST_MAIN(vornix::testing::SnapshotWorkerTest)
#include "ui_snapshot_worker_test.moc"
