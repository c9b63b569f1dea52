#pragma once

#include <QPlainTextEdit>
#include <functional>
#include <optional>
#include <vector>

namespace vornix {

// A plain text editor as a script wants it: each line numbered in a margin, the line of the
// insertion point shown, and long lines left whole unless wrapping is asked for, so that line 60
// of a script is the sixtieth line shown. Ctrl+Y and Ctrl+Shift+Z both redo one step, whatever
// the platform binds.
class ScriptEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit ScriptEdit(QWidget* parent = nullptr);

  void setWrapLines(bool wrap);

  // Lines `first` to `last`, counted from 0.
  struct LineStretch {
    int first = 0;
    int last = 0;
  };
  // The stretches of lines get a background of their own until cleared; the insertion point's own
  // line shows beneath it.
  void markLines(std::vector<LineStretch> stretches);
  void clearMarkedLines();
  [[nodiscard]] bool hasMarkedLines() const { return !markedLines_.empty(); }

  [[nodiscard]] int lineNumberWidth() const;

 protected:
  // Runs `change`, which puts in a text of `lines` lines, with the margin made wide enough for
  // their numbers first: a margin that grew afterwards would narrow the text and make the editor
  // lay out every line again, and keep a text layout for each.
  void changeTextOfLines(int lines, const std::function<void()>& change);
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  class LineNumbers;

  void fitLineNumbers();
  void placeLineNumbers();
  void followViewport(const QRect& rect, int dy);
  void paintLineNumbers(QPaintEvent* event);
  void showSelections();

  LineNumbers* lineNumbers_ = nullptr;
  int reservedLines_ = 0;
  std::vector<LineStretch> markedLines_;
};

}  // namespace vornix
