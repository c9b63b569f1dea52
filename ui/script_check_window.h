#pragma once

#include <QWidget>
#include <memory>

#include "game/scripts_snapshot.h"

class QLabel;
class QListView;

namespace vornix {

class FindingsModel;
class IdleRefresh;
class SnapshotWorker;

// `scriptcheck`: every line of the two scripts that the game reads differently from what it looks
// like. Activating a finding shows its line in its pane. The findings come from a snapshot made
// off the window's thread; while the scripts have changed since, the list stays greyed and takes
// no click, so that it never leads to a line of another text. A window of its own beside the main
// window, as the Key Map is: it neither stays above it nor goes down with it.
class ScriptCheckWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ScriptCheckWindow(SnapshotWorker& snapshots);

  // The scripts changed: the list shows them anew once they rest.
  void scriptsChanged();

 signals:
  void lineRequested(console::Script script, int line);
  // Closed with its close box: the next showing creates the window afresh.
  void discarded();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void showCurrent();
  void showFindings(std::shared_ptr<const console::ScriptsSnapshot> snapshot);
  void activate(int row);

  SnapshotWorker& snapshots_;
  QListView* list_;
  FindingsModel* findings_;
  QLabel* summary_;
  IdleRefresh* refresh_ = nullptr;
};

}  // namespace vornix
