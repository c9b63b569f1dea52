#include "ui/pane_text.h"

#include <QChar>
#include <algorithm>

namespace vornix::pane_text {
namespace {

bool isPaneBreak(QChar c) {
  return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// The length of the line break at `at`, 0 when there is none.
std::size_t breakLength(const TextPieces& utf8, std::size_t at) {
  if (utf8[at] == '\n') {
    return 1;
  }
  if (utf8[at] == '\r') {
    return at + 1 < utf8.size() && utf8[at + 1] == '\n' ? 2 : 1;
  }
  return 0;
}

// The bytes of the UTF-8 sequence that starts with `lead` and the pane positions it takes.
struct Sequence {
  std::size_t bytes;
  std::size_t units;
};

Sequence sequenceOf(unsigned char lead) {
  if (lead >= 0xF0) {
    return {4, 2};
  }
  if (lead >= 0xE0) {
    return {3, 1};
  }
  if (lead >= 0xC0) {
    return {2, 1};
  }
  return {1, 1};
}

// Where the next CR or LF lies, for a reader that moves only forward. Each byte is searched for
// alone, which memchr does many times faster than a search for either, and found again only once
// the reader has passed it: a text without a CR is searched for one once.
class BreakFinder {
 public:
  explicit BreakFinder(const TextPieces& utf8) : utf8_(utf8) {}

  std::size_t next(std::size_t from) {
    if (nextCr_ < from || !searched_) {
      nextCr_ = utf8_.find('\r', from);
    }
    if (nextLf_ < from || !searched_) {
      nextLf_ = utf8_.find('\n', from);
    }
    searched_ = true;
    return std::min(nextCr_, nextLf_);
  }

 private:
  const TextPieces& utf8_;
  std::size_t nextCr_ = 0;
  std::size_t nextLf_ = 0;
  bool searched_ = false;
};

}  // namespace

// One pass, in place: the text only shrinks. (Replacing CR LF with QString::replace() takes time
// that grows with the square of the text's length: seconds for a script of 64 MiB.)
QString fromDocument(std::string_view utf8) {
  QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  QChar* const begin = text.data();
  QChar* const end = begin + text.size();
  QChar* out = std::find(begin, end, QChar(u'\r'));
  for (QChar* in = out; in != end;) {
    *out++ = u'\n';
    in += in + 1 != end && in[1] == u'\n' ? 2 : 1;
    QChar* const nextBreak = std::find(in, end, QChar(u'\r'));
    out = std::copy(in, nextBreak, out);
    in = nextBreak;
  }
  text.truncate(out - begin);
  return text;
}

std::string toDocument(QStringView pane) {
  QString text;
  text.reserve(pane.size());
  for (const QChar c : pane) {
    if (isPaneBreak(c)) {
      text += QStringLiteral("\r\n");
    } else {
      text += c;
    }
  }
  return text.toStdString();
}

std::size_t advance(const TextPieces& utf8, std::size_t from, std::size_t units) {
  std::size_t at = from;
  while (units > 0 && at < utf8.size()) {
    const std::size_t lineBreak = breakLength(utf8, at);
    const Sequence sequence =
        lineBreak > 0 ? Sequence{lineBreak, 1} : sequenceOf(static_cast<unsigned char>(utf8[at]));
    at += sequence.bytes;
    units -= std::min(units, sequence.units);
  }
  return std::min(at, utf8.size());
}

std::size_t lineStart(const TextPieces& utf8, std::size_t line, std::size_t knownLine,
                      std::size_t knownStart) {
  std::size_t at = knownStart;
  BreakFinder breaks(utf8);
  for (std::size_t current = knownLine; current < line; ++current) {
    const std::size_t found = breaks.next(at);
    if (found == std::string_view::npos) {
      return utf8.size();
    }
    at = found + breakLength(utf8, found);
  }
  return at;
}

}  // namespace vornix::pane_text
