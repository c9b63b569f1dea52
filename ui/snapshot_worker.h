#pragma once

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>

#include "game/scripts_snapshot.h"

namespace vornix {

class Session;

// Makes the snapshot of the scripts that the tool windows show, on a thread of its own, so that
// the window's thread never waits for the reading of a large script. A change of the scripts
// stops the snapshot being made and starts another once it has stopped; a snapshot is handed on
// only while the scripts still hold the texts it was made from, so a window never shows the rows
// of another text than the one in the panes.
//
// It also reads both scripts whole for a change that the window then makes in them (Edit, Unbind
// and Move on the Key Map), on the same thread, one reading at a time in the order asked.
class SnapshotWorker : public QObject {
  Q_OBJECT

 public:
  // Reads both texts, autoexec.cfg's then config.cfg's, on the worker's thread, and gives what the
  // window's thread then does with what it read.
  using Reading = std::function<std::function<void()>(std::string_view, std::string_view)>;

  SnapshotWorker(const Session& session, QObject* parent);
  SnapshotWorker(const SnapshotWorker&) = delete;
  SnapshotWorker& operator=(const SnapshotWorker&) = delete;
  SnapshotWorker(SnapshotWorker&&) = delete;
  SnapshotWorker& operator=(SnapshotWorker&&) = delete;
  // Waits for the snapshot being made, which it stops first.
  ~SnapshotWorker() override;

  // A snapshot of the scripts as they are now is wanted: made unless one is or is being made.
  void request();
  // The newest snapshot handed on, if it still shows the scripts as they are.
  [[nodiscard]] std::shared_ptr<const console::ScriptsSnapshot> current() const;
  // Runs the reading, and what it gives on the window's thread while the scripts still hold the
  // texts it read: a change in between reads them again. Small scripts are read at once, on the
  // window's thread: they take less time to read than to hand over.
  void read(Reading reading);
  // Scripts this small are read at once: what they hold can be read again after every change.
  [[nodiscard]] bool readsAtOnce() const;
  // A snapshot or a reading is being made, or made and not yet handed on.
  [[nodiscard]] bool busy() const { return running_ != nullptr || !readings_.empty(); }

 signals:
  void ready(std::shared_ptr<const console::ScriptsSnapshot> snapshot);

 private:
  struct Changes {
    std::uint64_t autoexec = 0;
    std::uint64_t config = 0;
    bool operator==(const Changes&) const = default;
  };
  struct Job;

  [[nodiscard]] Changes changesNow() const;
  // Starts the first reading asked for, else a snapshot if one is wanted, unless a job runs.
  void startNext();
  void copySlice();
  void run(const std::shared_ptr<Job>& job);
  void finished(const std::shared_ptr<Job>& job);

  const Session& session_;
  QThreadPool pool_;
  std::shared_ptr<Job> running_;
  bool wanted_ = false;
  std::deque<Reading> readings_;
  std::shared_ptr<const console::ScriptsSnapshot> latest_;
  Changes latestChanges_;
};

}  // namespace vornix
