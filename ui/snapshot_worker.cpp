#include "ui/snapshot_worker.h"

#include <QMetaObject>

#include "composer/session.h"

namespace vornix {

struct SnapshotWorker::Job {
  Changes changes;
  std::string autoexec;
  std::string config;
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
    // Made from texts that have changed since: stopped, and made again once it has stopped.
    if (!(running_->changes == changesNow())) {
      running_->stop = true;
      wanted_ = true;
    }
    return;
  }
  start();
}

void SnapshotWorker::start() {
  wanted_ = false;
  auto job = std::make_shared<Job>();
  job->changes = changesNow();
  // The copies are the one cost left on the window's thread: a copy is many times faster than a
  // reading.
  job->autoexec = session_.autoexec().text();
  job->config = session_.config().text();
  running_ = job;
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
