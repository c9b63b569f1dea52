#pragma once

#include <QPlainTextEdit>
#include <QTextBlock>
#include <functional>
#include <optional>
#include <vector>

#include "ui/line_pieces.h"

namespace vornix {

// A plain text editor as a script wants it: each line numbered in a margin, the line of the
// insertion point shown, and lines not wrapped unless wrapping is asked for, so that line 60 of a
// script is the sixtieth line numbered. A line longer than a piece is shown in pieces, those after
// the first unnumbered: the editor never lays out a line of megabytes at once. Ctrl+Y and
// Ctrl+Shift+Z both redo one step, whatever the platform binds.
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
  [[nodiscard]] const std::vector<LineStretch>& markedLines() const { return markedLines_; }
  // The blocks that show the script's lines `first` to `last` (counted from 0), pieces and all.
  [[nodiscard]] LineStretch blocksOfLines(int first, int last) const;

  [[nodiscard]] int lineNumberWidth() const;
  // Shows `text`, whose line breaks are '\n', with no steps to undo.
  void setScriptText(const QString& text) { replaceAllLines(text, false); }
  // The text as the script holds it, without the breaks between pieces of a line.
  [[nodiscard]] QString scriptText() const;
  // The number, from 1, of the script's line that the block shows or shows a piece of.
  [[nodiscard]] int lineNumberOf(const QTextBlock& block) const;

 protected:
  [[nodiscard]] const LinePieces& pieces() const { return pieces_; }
  // Puts in `text`, whose line breaks are '\n', at the cursor: each break starts a line and a long
  // line goes in pieces, whatever the block it lands in.
  void insertLines(QTextCursor& cursor, const QString& text);
  // Replaces the whole text; as one step the user can undo, or forgetting the undo steps.
  void replaceAllLines(const QString& text, bool undoable);
  // Runs `change`, which puts in a text of `lines` lines, with the margin made wide enough for
  // their numbers first: a margin that grew afterwards would narrow the text and make the editor
  // lay out every line again, and keep a text layout for each.
  void changeTextOfLines(int lines, const std::function<void()>& change);
  void keyPressEvent(QKeyEvent* event) override;
  [[nodiscard]] QMimeData* createMimeDataFromSelection() const override;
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
  void followChange(int position, int removed, int added);
  void mendFormat(int blockPosition);
  void markPieces(int start, int end, const std::vector<int>& softBreaks, bool everyBlock);
  // A key that would remove a soft break alone removes the character beyond it instead.
  void stepOverSoftBreak(const QKeyEvent& event);

  LineNumbers* lineNumbers_ = nullptr;
  int reservedLines_ = 0;
  std::vector<LineStretch> markedLines_;
  LinePieces pieces_;
  bool followingChanges_ = true;
};

}  // namespace vornix
