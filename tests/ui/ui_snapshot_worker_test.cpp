// The snapshot that the tool windows show is made off the window's thread and handed on only
// while the scripts still hold the texts it was made from; so are the readings for the Key Map's
// changes.
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <memory>
#include <string>
#include <vector>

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

  // A reading for the Key Map's changes: its result taken on the window's thread, and only from
  // the texts the scripts hold then.
  struct Read {
    std::size_t configSize = 0;
    bool offTheWindowThread = false;
  };
  void readConfig(std::vector<Read>& reads, std::vector<std::size_t>& applied) {
    worker_->read([&reads, &applied](std::string_view /*autoexec*/, std::string_view config) {
      reads.push_back({config.size(), QThread::currentThread() != qApp->thread()});
      return [&applied, size = config.size()] { applied.push_back(size); };
    });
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

  void aSmallScriptIsReadAtOnce() {
    session_->config().setText("bind F5 x\r\n");
    std::vector<Read> reads;
    std::vector<std::size_t> applied;
    readConfig(reads, applied);
    QCOMPARE(applied, std::vector{session_->config().text().size()});
    QVERIFY(!reads.front().offTheWindowThread);
    QVERIFY(!worker_->busy());
  }

  void aLargeScriptIsReadOffTheWindowThreadInTheOrderAsked() {
    session_->config().setText(largeConfig(""));
    const std::size_t size = session_->config().text().size();
    std::vector<Read> reads;
    std::vector<std::size_t> applied;
    readConfig(reads, applied);
    worker_->read([&applied](std::string_view /*autoexec*/, std::string_view /*config*/) {
      return [&applied] { applied.push_back(0); };
    });
    QVERIFY(applied.empty());
    QVERIFY(worker_->busy());
    QVERIFY(QTest::qWaitFor([this] { return !worker_->busy(); }, kWaitMs));
    QCOMPARE(applied, (std::vector<std::size_t>{size, 0}));
    QVERIFY(reads.front().offTheWindowThread);
  }

  // The player types while the scripts are read: what was read from the old text is dropped, and
  // the new text is read.
  void aReadingOfTextsChangedSinceIsReadAgain() {
    session_->config().setText(largeConfig(""));
    std::vector<Read> reads;
    std::vector<std::size_t> applied;
    readConfig(reads, applied);
    session_->config().edit(0, 0, "x");
    const std::size_t size = session_->config().text().size();
    QVERIFY(QTest::qWaitFor([this] { return !worker_->busy(); }, kWaitMs));
    QCOMPARE(applied, std::vector{size});
    QCOMPARE(reads.size(), std::size_t{2});
    QCOMPARE(reads.back().configSize, size);
  }

  // Nothing asks for a snapshot of the changed texts: none is made, though requests came while the
  // last one was being made.
  void aSnapshotIsMadeOnlyWhenAsked() {
    session_->config().setText(largeConfig(""));
    QSignalSpy ready(worker_.get(), &SnapshotWorker::ready);
    worker_->request();
    worker_->request();
    QVERIFY(ready.wait(kWaitMs));
    session_->config().edit(0, 0, "x");
    std::vector<Read> reads;
    std::vector<std::size_t> applied;
    readConfig(reads, applied);
    QVERIFY(QTest::qWaitFor([this] { return !worker_->busy(); }, kWaitMs));
    QCOMPARE(applied.size(), std::size_t{1});
    QCOMPARE(ready.count(), 1);
  }

  // With a snapshot of the scripts as they are, the reading takes its texts.
  void aReadingTakesTheTextsOfACurrentSnapshot() {
    session_->config().setText(largeConfig(""));
    QSignalSpy ready(worker_.get(), &SnapshotWorker::ready);
    worker_->request();
    QVERIFY(ready.wait(kWaitMs));
    const char* snapshotText = worker_->current()->text(console::Script::Config).data();
    const char* read = nullptr;
    worker_->read([&read](std::string_view /*autoexec*/, std::string_view config) {
      return [&read, data = config.data()] { read = data; };
    });
    QVERIFY(QTest::qWaitFor([this] { return !worker_->busy(); }, kWaitMs));
    QCOMPARE(read, snapshotText);
  }
};

}  // namespace vornix::testing

QTEST_MAIN(vornix::testing::SnapshotWorkerTest)
#include "ui_snapshot_worker_test.moc"
