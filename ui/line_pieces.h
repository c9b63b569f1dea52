#pragma once

#include <QString>
#include <QStringView>
#include <QTextBlockFormat>
#include <optional>
#include <vector>

class QTextBlock;
class QTextDocument;

namespace vornix {

// A line longer than a piece is shown as pieces, a block each: Qt lays out a whole block on every
// change to it, and a line of megabytes (a binary file opened by mistake) would hold the window up
// for seconds at each key press. The break between two pieces of a line is soft: it is no line
// break of the script, numbers no line, and is left out of what is copied and kept. The block after
// a soft break carries a mark in its format, which undo and redo bring back with the text; these
// positions follow the marks, so that soft breaks are counted without visiting the blocks.
class LinePieces {
 public:
  static constexpr int kPieceLength = 1024;

  // Whether the block's format says a soft break comes before it.
  static bool marksContinuation(const QTextBlock& block);
  static QTextBlockFormat lineFormat() { return {}; }
  static QTextBlockFormat pieceFormat();

  // `text` with a soft break ('\n') after each piece of a line longer than a piece, and where
  // those breaks lie in the result. A surrogate pair is never parted.
  struct Cut {
    QString text;
    std::vector<int> softBreaks;
  };
  static Cut cut(QString text);

  // Follows a change of the document, once Qt reports it: the soft breaks it removed are
  // counted in removedByLastChange(), those after it move, and the blocks it added are read.
  void follow(const QTextDocument& document, int position, int removed, int added);
  [[nodiscard]] int removedByLastChange() const { return removedByLastChange_; }
  // The block at this position, where the last change started, has the wrong format for the break
  // before it: Qt gives a block merged from several the format of the last when the first goes.
  [[nodiscard]] std::optional<int> formatToMend() const { return formatToMend_; }
  // The soft breaks of a text put in whole, instead of reading its blocks one by one.
  void assign(std::vector<int> softBreaks);
  // From now on, undo and redo may bring soft breaks back, so changes must be read for them.
  void expect() { mayHoldPieces_ = true; }

  // Whether a soft break comes just before the block at `blockPosition`.
  [[nodiscard]] bool continuesLine(int blockPosition) const;
  [[nodiscard]] int count() const { return static_cast<int>(softBreaks_.size()); }
  // The soft breaks at positions before `position`.
  [[nodiscard]] int before(int position) const;
  // The position in the document of position `unit` of the script's text, which has no soft
  // breaks; at a soft break, the end of the piece before it.
  [[nodiscard]] int positionOf(int unit) const;
  // The number of the block where line `line` (counted from 0) starts.
  [[nodiscard]] int blockOfLine(const QTextDocument& document, int line) const;
  // The script's text of `text`, which is the document's text from position `from` on: soft
  // breaks left out, every other break '\n'.
  [[nodiscard]] QString scriptText(QStringView text, int from) const;

 private:
  std::vector<int> softBreaks_;  // positions, in order
  int removedByLastChange_ = 0;
  std::optional<int> formatToMend_;
  bool mayHoldPieces_ = false;
};

}  // namespace vornix
