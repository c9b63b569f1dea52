#pragma once

#include <QWidget>
#include <span>

#include "ui/file_command_table.h"

namespace vornix {

// `howtouse`: the numbered instructions, with the buttons of the file commands whose rows name
// one of its "-Click on" lines, scrolling in a window fixed in size. Throws UnknownName for a row
// that names another line.
class HowToUseWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HowToUseWindow(std::span<const FileCommandEntry> commands);

 signals:
  // The picture button of that command.
  void commandClicked(const vornix::FileCommandEntry& command);
  // Closed with its close box: the next showing creates the window afresh.
  void discarded();

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace vornix
