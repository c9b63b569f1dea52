/*
 * Cuts over-long script lines into pieces for the editor, and keeps one sorted vector of the
 * document positions of the soft breaks between those pieces. cut() gives a whole text with its
 * breaks, for assign() to take. From then on, follow() must see every change in order, reading the
 * marks that pieceFormat() puts on blocks. The queries map between document and script by
 * searching the vector, and only blockOfLine also looks up the document's blocks.
 */
#include "ui/line_pieces.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

namespace vornix {
namespace {

constexpr int kContinuesLine = QTextFormat::UserProperty + 1;

}  // namespace

bool LinePieces::marksContinuation(const QTextBlock& block) {
  return block.blockFormat().boolProperty(kContinuesLine);
}

QTextBlockFormat LinePieces::pieceFormat() {
  QTextBlockFormat format;
  format.setProperty(kContinuesLine, true);
  return format;
}

LinePieces::Cut LinePieces::cut(QString text) {
  Cut result;
  bool anyLong = false;
  // A first pass looks for any line longer than a piece; `<=` lets the last line, which has no
  // '\n' after it, be checked too. With none, the text comes back as it was, with no breaks.
  for (qsizetype lineStart = 0; lineStart <= text.size() && !anyLong;) {
    qsizetype lineEnd = text.indexOf(u'\n', lineStart);
    if (lineEnd < 0) {
      lineEnd = text.size();
    }
    anyLong = lineEnd - lineStart > kPieceLength;
    lineStart = lineEnd + 1;
  }
  if (!anyLong) {
    result.text = std::move(text);
    return result;
  }
  result.text.reserve(text.size() + text.size() / kPieceLength);
  qsizetype pieceStart = 0;
  // Example: a line of 2500 units gets breaks at 1024 and 2049 of the result, the second counting
  // the first inserted '\n'; a break due at a low surrogate waits one unit, until after the pair.
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (text[at] == u'\n') {
      pieceStart = at + 1;
    } else if (at - pieceStart >= kPieceLength && !text[at].isLowSurrogate()) {
      result.softBreaks.push_back(static_cast<int>(result.text.size()));
      result.text += u'\n';
      pieceStart = at;
    }
    result.text += text[at];
  }
  return result;
}

void LinePieces::follow(const QTextDocument& document, int position, int removed, int added) {
  removedByLastChange_ = 0;
  formatToMend_.reset();
  if (!mayHoldPieces_) {
    return;
  }
  // Breaks in [position, position + removed) went with the removed text; those after it move by
  // added − removed.
  auto first = std::lower_bound(softBreaks_.begin(), softBreaks_.end(), position);
  const auto last = std::lower_bound(first, softBreaks_.end(), position + removed);
  removedByLastChange_ = static_cast<int>(last - first);
  for (auto moved = last; moved != softBreaks_.end(); ++moved) {
    *moved += added - removed;
  }
  first = softBreaks_.erase(first, last);

  // The break before the change stays as it was; Qt may have given the block after it the format of
  // a block the change merged into it, which the editor mends.
  QTextBlock block = document.findBlock(position);
  if (block.isValid() && block.position() == position) {
    const bool soft = first != softBreaks_.begin() && *(first - 1) == position - 1;
    if (marksContinuation(block) != soft) {
      formatToMend_ = position;
    }
  }
  // Blocks starting inside the added text give their breaks from their marks, at positions from
  // position to position + added − 1, so inserting them at `first` keeps the vector in order.
  std::vector<int> found;
  for (block = block.next(); block.isValid() && block.position() <= position + added;
       block = block.next()) {
    if (marksContinuation(block)) {
      found.push_back(block.position() - 1);
    }
  }
  softBreaks_.insert(first, found.begin(), found.end());
}

void LinePieces::assign(std::vector<int> softBreaks) {
  softBreaks_ = std::move(softBreaks);
  // Once set it stays set: a later assign() with no breaks does not stop undo from bringing old
  // ones back.
  mayHoldPieces_ = mayHoldPieces_ || !softBreaks_.empty();
}

bool LinePieces::continuesLine(int blockPosition) const {
  return std::binary_search(softBreaks_.begin(), softBreaks_.end(), blockPosition - 1);
}

int LinePieces::before(int position) const {
  return static_cast<int>(std::lower_bound(softBreaks_.begin(), softBreaks_.end(), position) -
                          softBreaks_.begin());
}

// The script's position of the i-th soft break is its position less i, which never decreases.
int LinePieces::positionOf(int unit) const {
  std::size_t low = 0;
  std::size_t high = softBreaks_.size();
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    // Example: breaks at 1024 and 2049; unit 1025 passes only the first (1024 < 1025, but 2048 is
    // not), so it lies at 1026.
    if (softBreaks_[middle] - static_cast<int>(middle) < unit) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return unit + static_cast<int>(low);
}

// The block after the i-th soft break continues the line its number less i + 1 gives; those lines
// never decrease, so the soft breaks within lines before `line` are found by halving.
int LinePieces::blockOfLine(const QTextDocument& document, int line) const {
  std::size_t low = 0;
  std::size_t high = softBreaks_.size();
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    const int continued =
        document.findBlock(softBreaks_[middle] + 1).blockNumber() - static_cast<int>(middle) - 1;
    if (continued < line) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return line + static_cast<int>(low);
}

QString LinePieces::scriptText(QStringView text, int from) const {
  QString script;
  script.reserve(text.size());
  qsizetype done = 0;
  const int to = from + static_cast<int>(text.size());
  for (auto soft = std::lower_bound(softBreaks_.begin(), softBreaks_.end(), from);
       soft != softBreaks_.end() && *soft < to; ++soft) {
    const qsizetype at = *soft - from;
    script += text.sliced(done, at - done);
    done = at + 1;
  }
  script += text.sliced(done);
  script.replace(QChar::ParagraphSeparator, u'\n');
  script.replace(QChar::LineSeparator, u'\n');
  return script;
}

}  // namespace vornix
