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
// Scripts read in a few tens of milliseconds at most, even on a slow machine.
constexpr std::size_t kReadAtOnceBytes = std::size_t{1} << 20U;

}  // namespace

struct SnapshotWorker::Job {
  Changes changes;
  std::string autoexec;
  std::string config;
  bool copied = false;  // the texts are whole: the snapshot is being made from them
  std::atomic<bool> stop = false;
  Reading reading;  // none: the job makes a snapshot
  // Made by the job; or for a reading, the snapshot whose texts it reads instead of copies.
  std::shared_ptr<const console::ScriptsSnapshot> snapshot;
  std::function<void()> applying;  // what the reading gave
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

bool SnapshotWorker::readsAtOnce() const {
  return session_.autoexec().pieces().size() + session_.config().pieces().size() <=
         kReadAtOnceBytes;
}

void SnapshotWorker::request() {
  if (current()) {
    return;
  }
  wanted_ = true;
  // A snapshot made from texts that have changed since is stopped, and made again once it has
  // stopped. Texts still being copied are copied afresh anyway.
  if (running_ && !running_->reading && running_->copied && !(running_->changes == changesNow())) {
    running_->stop = true;
  }
  startNext();
}

void SnapshotWorker::read(Reading reading) {
  if (readings_.empty() && readsAtOnce()) {
    reading(session_.autoexec().text(), session_.config().text())();
    return;
  }
  readings_.push_back(std::move(reading));
  startNext();
}

void SnapshotWorker::startNext() {
  if (running_) {
    return;
  }
  if (!readings_.empty()) {
    running_ = std::make_shared<Job>();
    running_->reading = readings_.front();
    if (auto snapshot = current()) {
      running_->changes = latestChanges_;
      running_->snapshot = std::move(snapshot);
      running_->copied = true;
      run(running_);
      return;
    }
  } else if (wanted_ && !current()) {
    wanted_ = false;
    running_ = std::make_shared<Job>();
  } else {
    return;
  }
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
  run(job);
}

void SnapshotWorker::run(const std::shared_ptr<Job>& job) {
  pool_.start([this, job] {
    if (!job->reading) {
      job->snapshot = std::make_shared<const console::ScriptsSnapshot>(
          std::move(job->autoexec), std::move(job->config), &job->stop);
    } else if (job->snapshot) {
      job->applying = job->reading(job->snapshot->text(console::Script::Autoexec),
                                   job->snapshot->text(console::Script::Config));
    } else {
      job->applying = job->reading(job->autoexec, job->config);
    }
    // The destructor waits for this thread, so the worker outlives the call.
    QMetaObject::invokeMethod(
        this, [this, job] { finished(job); }, Qt::QueuedConnection);
  });
}

void SnapshotWorker::finished(const std::shared_ptr<Job>& job) {
  running_.reset();
  const bool unchanged = job->changes == changesNow();
  if (job->reading) {
    // Read from texts that have changed since: read again, still first.
    if (unchanged) {
      readings_.pop_front();
      job->applying();
    }
  } else if (job->snapshot->complete() && unchanged) {
    wanted_ = false;
    latest_ = job->snapshot;
    latestChanges_ = job->changes;
    emit ready(latest_);
  }
  startNext();
}

}  // namespace vornix
