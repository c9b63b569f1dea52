/*
 * Reads the two stretches as one text: each method splits its offsets at the end of first_,
 * answering from first_ below it and from second_ beyond it.
 */
#include "documents/text_pieces.h"

#include <algorithm>
#include <cassert>

namespace vornix {

std::string TextPieces::copy(std::size_t at, std::size_t count) const {
  std::string bytes;
  bytes.reserve(std::min(count, size() - std::min(at, size())));
  appendTo(bytes, at, count);
  return bytes;
}

void TextPieces::appendTo(std::string& bytes, std::size_t at, std::size_t count) const {
  assert(at <= size());
  // A count past the text's end stops at it. With first_ "abc", second_ "de", at 2 and count 2,
  // end is 4: "c" comes from first_, then "d" from second_.
  const std::size_t end = at + std::min(count, size() - at);
  if (at < first_.size()) {
    bytes.append(first_.substr(at, std::min(end, first_.size()) - at));
  }
  if (end > first_.size()) {
    const std::size_t from = std::max(at, first_.size()) - first_.size();
    bytes.append(second_.substr(from, end - first_.size() - from));
  }
}

std::size_t TextPieces::find(char byte, std::size_t from) const {
  if (from < first_.size()) {
    const std::size_t found = first_.find(byte, from);
    if (found != std::string_view::npos) {
      return found;
    }
  }
  // Starts at 0 in second_ when `from` lay inside first_.
  const std::size_t inSecond = second_.find(byte, std::max(from, first_.size()) - first_.size());
  return inSecond == std::string_view::npos ? inSecond : first_.size() + inSecond;
}

bool TextPieces::equals(std::string_view other) const {
  // The size check comes first, so substr(first_.size()) never starts past the end of `other`.
  return other.size() == size() && other.substr(0, first_.size()) == first_ &&
         other.substr(first_.size()) == second_;
}

}  // namespace vornix
