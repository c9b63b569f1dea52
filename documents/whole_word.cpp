#include "whole_word.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "text_encoding.h"

namespace vornix {
namespace {

constexpr unsigned char kLatin1Lead = 0xC3;  // UTF-8 lead byte of U+00C0 to U+00FF

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0U) == 0x80U;
}

// Folds one byte of UTF-8 to lower case; `previous` is the byte before it.
unsigned char foldByte(unsigned char byte, unsigned char previous) {
  if (byte >= 'A' && byte <= 'Z') {
    return static_cast<unsigned char>(byte + ('a' - 'A'));
  }
  // U+00C0 to U+00DE, all capital letters but U+00D7 (the multiplication sign).
  if (previous == kLatin1Lead && byte >= 0x80 && byte <= 0x9E && byte != 0x97) {
    return static_cast<unsigned char>(byte + 0x20);
  }
  return byte;
}

char32_t decodeBackward(std::string_view text, std::size_t end) {
  std::size_t start = end - 1;
  while (start > 0 && end - start < 4 && isContinuation(static_cast<unsigned char>(text[start]))) {
    --start;
  }
  return decodeUtf8(text, start).character;
}

bool matchesAt(std::string_view text, std::size_t at, std::string_view word) {
  unsigned char previousText = at > 0 ? static_cast<unsigned char>(text[at - 1]) : 0;
  unsigned char previousWord = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const auto t = static_cast<unsigned char>(text[at + i]);
    const auto w = static_cast<unsigned char>(word[i]);
    if (foldByte(t, previousText) != foldByte(w, previousWord)) {
      return false;
    }
    previousText = t;
    previousWord = w;
  }
  return true;
}

bool standsAlone(std::string_view text, std::size_t at, std::size_t length) {
  if (at > 0 && isWordCharacter(decodeBackward(text, at))) {
    return false;
  }
  const std::size_t end = at + length;
  return end >= text.size() || !isWordCharacter(decodeUtf8(text, end).character);
}

// Scans for either of two bytes at memchr speed, keeping the next place of each.
class TwoByteScanner {
 public:
  TwoByteScanner(std::string_view text, char first, char second)
      : text_(text), first_(first), second_(second) {
    nextFirst_ = find(first_, 0);
    nextSecond_ = first_ == second_ ? std::string_view::npos : find(second_, 0);
  }

  std::size_t next() const { return std::min(nextFirst_, nextSecond_); }

  void advancePast(std::size_t at) {
    if (nextFirst_ == at) {
      nextFirst_ = find(first_, at + 1);
    }
    if (nextSecond_ == at) {
      nextSecond_ = find(second_, at + 1);
    }
  }

 private:
  std::size_t find(char byte, std::size_t from) const {
    if (from >= text_.size()) {
      return std::string_view::npos;
    }
    const void* hit = std::memchr(text_.data() + from, byte, text_.size() - from);
    return hit == nullptr ? std::string_view::npos
                          : static_cast<std::size_t>(static_cast<const char*>(hit) - text_.data());
  }

  std::string_view text_;
  char first_;
  char second_;
  std::size_t nextFirst_;
  std::size_t nextSecond_ = std::string_view::npos;
};

// How often a byte stands in a typical script, roughly (English text plus the words of alias and
// bind lines): the rarest byte of the search text makes the fewest stops while scanning.
int commonness(unsigned char byte) {
  static constexpr std::string_view kScriptLetters = "abdeilmnorstuwy";  // bind, buy, menuselect...
  static constexpr std::array<int, 26> kLetters = {82, 15, 28, 43, 127, 22, 20, 61, 70,
                                                   2,  8,  40, 24, 67,  75, 19, 1,  60,
                                                   63, 91, 28, 10, 24,  2,  20, 1};
  const auto lower = static_cast<unsigned char>(foldByte(byte, 0));
  if (lower >= 'a' && lower <= 'z') {
    const bool inScriptWords =
        kScriptLetters.find(static_cast<char>(lower)) != std::string_view::npos;
    return kLetters[lower - 'a'] + (inScriptWords ? 60 : 0);
  }
  if (byte >= '0' && byte <= '9') {
    return 40;
  }
  switch (byte) {
    case ' ':
      return 180;
    case '"':
      return 90;
    case ';':
      return 50;
    default:
      return byte < 0x80 ? 10 : 1000;  // a byte of a longer character: compare it as a whole
  }
}

std::size_t rarestByte(std::string_view word) {
  std::size_t rarest = 0;
  for (std::size_t i = 1; i < word.size(); ++i) {
    if (commonness(static_cast<unsigned char>(word[i])) <
        commonness(static_cast<unsigned char>(word[rarest]))) {
      rarest = i;
    }
  }
  return rarest;
}

}  // namespace

bool isWordCharacter(char32_t character) {
  if (character < 0x80) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '_';
  }
  if (character <= 0xFF) {
    return character == 0xAA || character == 0xB5 || character == 0xBA ||
           (character >= 0xC0 && character != 0xD7 && character != 0xF7);
  }
  // Other scripts: counted as letters, so that a name in them is one word.
  return true;
}

std::optional<std::size_t> findWholeWord(std::string_view text, std::string_view word) {
  if (word.empty() || word.size() > text.size()) {
    return std::nullopt;
  }
  // Scan for one byte of the word (in either case) and compare the whole word around each stop.
  const std::size_t anchor = rarestByte(word);
  const auto lower = static_cast<char>(foldByte(static_cast<unsigned char>(word[anchor]), 0));
  const auto upper = static_cast<char>(lower >= 'a' && lower <= 'z' ? lower - ('a' - 'A') : lower);
  TwoByteScanner scanner(text, lower, upper);
  const std::size_t lastStart = text.size() - word.size();
  for (std::size_t stop = scanner.next(); stop != std::string_view::npos; stop = scanner.next()) {
    if (stop >= anchor) {
      const std::size_t at = stop - anchor;
      if (at > lastStart) {
        break;
      }
      if (matchesAt(text, at, word) && standsAlone(text, at, word.size())) {
        return at;
      }
    }
    scanner.advancePast(stop);
  }
  return std::nullopt;
}

}  // namespace vornix
