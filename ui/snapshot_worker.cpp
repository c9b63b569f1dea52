#include "ui/snapshot_worker.h"

#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "composer/session.h"

namespace vornix {

namespace {

// What one turn of the event loop copies of the scripts: a few milliseconds' work.
constexpr std::size_t kSliceBytes = std::size_t{8} << 20U;

}  // namespace

struct SnapshotWorker::Job {
  Changes changes;
  std::string autoexec;
  std::string config;
  bool copied = false;  // the texts are whole: the snapshot is being made from them
  std::atomic<bool> stop = false;
  std::shared_ptr<const console::ScriptsSnapshot> snapshot;
};

SnapshotWorker::SnapshotWorker(const Session& session, QObject* parent)
    : QObject(parent), session_(session) {
  // One snapshot at a time: a second would only share the same cores with the first.
  pool_.setMaxThreadCount(1);
}

SnapshotWorker::~SnapshotWorker() {
  if (running_) {
    running_->stop = true;
  }
  pool_.waitForDone();
}

SnapshotWorker::Changes SnapshotWorker::changesNow() const {
  return {session_.autoexec().changes(), session_.config().changes()};
}

std::shared_ptr<const console::ScriptsSnapshot> SnapshotWorker::current() const {
  return latest_ && latestChanges_ == changesNow() ? latest_ : nullptr;
}

void SnapshotWorker::request() {
  if (current()) {
    return;
  }
  if (running_) {
    // Made from texts that have changed since: stopped, and made again once it has stopped. Texts
    // still being copied are copied afresh anyway.
    if (running_->copied && !(running_->changes == changesNow())) {
      running_->stop = true;
      wanted_ = true;
    }
    return;
  }
  start();
}

void SnapshotWorker::start() {
  wanted_ = false;
  running_ = std::make_shared<Job>();
  copySlice();
}

// The copies are the one cost left on the window's thread: a copy is many times faster than a
// reading, and it is made a slice at a time, so that a large script never holds the window up for
// long. A change between two slices starts the copy again.
void SnapshotWorker::copySlice() {
  const std::shared_ptr<Job> job = running_;
  if (job == nullptr) {
    return;
  }
  if (!(job->changes == changesNow()) || (job->autoexec.empty() && job->config.empty())) {
    job->changes = changesNow();
    job->autoexec.clear();
    job->config.clear();
    job->autoexec.reserve(session_.autoexec().pieces().size());
    job->config.reserve(session_.config().pieces().size());
  }
  std::size_t budget = kSliceBytes;
  for (const auto& [copy, document] : {std::pair{&job->autoexec, &session_.autoexec()},
                                       std::pair{&job->config, &session_.config()}}) {
    const TextPieces text = document->pieces();
    const std::size_t taken = std::min(budget, text.size() - copy->size());
    text.appendTo(*copy, copy->size(), taken);
    budget -= taken;
  }
  if (budget == 0) {
    QTimer::singleShot(0, this, &SnapshotWorker::copySlice);
    return;
  }
  job->copied = true;
  pool_.start([this, job] {
    job->snapshot = std::make_shared<const console::ScriptsSnapshot>(
        std::move(job->autoexec), std::move(job->config), &job->stop);
    // The destructor waits for this thread, so the worker outlives the call.
    QMetaObject::invokeMethod(
        this, [this, job] { finished(job); }, Qt::QueuedConnection);
  });
}

void SnapshotWorker::finished(const std::shared_ptr<Job>& job) {
  running_.reset();
  if (job->snapshot->complete() && job->changes == changesNow()) {
    latest_ = job->snapshot;
    latestChanges_ = job->changes;
    emit ready(latest_);
    return;
  }
  if (wanted_) {
    start();
  }
}

}  // namespace vornix
