#pragma once

#include <QWidget>
#include <vector>

#include "game/script_check.h"

class QLabel;
class QListWidget;

namespace vornix {

class IdleRefresh;
class Session;

// `scriptcheck`: every line of the two scripts that the game reads differently from what it looks
// like. Activating a finding shows its line in its pane.
class ScriptCheckWindow : public QWidget {
  Q_OBJECT

 public:
  ScriptCheckWindow(const Session& session, QWidget* parent);

  // The scripts changed: the list shows them anew once they rest.
  void scriptsChanged();

 signals:
  void lineRequested(console::Script script, int line);
  // Closed with its close box: the next showing creates the window afresh.
  void discarded();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void showFindings();
  void activate(int row);

  const Session& session_;
  QListWidget* list_;
  QLabel* summary_;
  std::vector<console::Finding> findings_;  // for their lines: the reading may be gone
  IdleRefresh* refresh_ = nullptr;
};

}  // namespace vornix
