#pragma once

#include <QWidget>

namespace vornix {

// `howtouse`: the numbered instructions, with three buttons that run the main window's commands.
class HowToUseWindow : public QWidget {
  Q_OBJECT

 public:
  HowToUseWindow();

 signals:
  // One of the picture buttons, by the name of the toolbar button it stands for.
  void commandClicked(const QString& buttonName);
  // Closed with its close box: the next showing creates the window afresh.
  void discarded();

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace vornix
