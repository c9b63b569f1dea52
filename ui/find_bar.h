#pragma once

#include <QTextDocument>
#include <QToolBar>

class QLineEdit;
class QMainWindow;

namespace vornix {
class ScriptEdit;
}

namespace vornix {

// Finds a text in the script pane in front: the one with the focus, or else the one that had it
// last. Ctrl+F shows the bar below the tabs with the text to find; F3 finds the next place from
// the insertion point, Shift+F3 the one before, going on from the other end of the script at its
// end. The status bar says when the text is nowhere in the script.
class FindBar : public QToolBar {
  Q_OBJECT

 public:
  // Runs the window's menu items `mnufind`, `mnufindnext` and `mnufindprevious`.
  FindBar(QMainWindow& window, ScriptEdit& autoexec, ScriptEdit& config);

 private:
  void open();
  void find(QTextDocument::FindFlags direction);
  void close();
  void say(const QString& message);

  QMainWindow& window_;
  ScriptEdit* pane_;
  QLineEdit* text_;
};

}  // namespace vornix
