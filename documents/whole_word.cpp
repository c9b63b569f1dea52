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

CaseInsensitiveFinder::CaseInsensitiveFinder(std::string_view text, std::string_view word)
    : text_(text), word_(word), anchor_(word.empty() ? 0 : rarestByte(word)) {
  if (!word_.empty()) {
    const auto lower = foldByte(static_cast<unsigned char>(word_[anchor_]), 0);
    first_ = static_cast<char>(lower);
    second_ = static_cast<char>(lower >= 'a' && lower <= 'z' ? lower - ('a' - 'A') : lower);
  }
}

std::size_t CaseInsensitiveFinder::find(char byte, std::size_t from) const {
  if (from >= text_.size()) {
    return std::string_view::npos;
  }
  const void* hit = std::memchr(text_.data() + from, byte, text_.size() - from);
  return hit == nullptr ? std::string_view::npos
                        : static_cast<std::size_t>(static_cast<const char*>(hit) - text_.data());
}

// Scans for the anchor byte of the word in either case and compares the whole word around each
// stop. Each byte's next place is kept, so a scan never passes over the same text twice.
std::optional<std::size_t> CaseInsensitiveFinder::next(std::size_t from) {
  if (word_.empty() || word_.size() > text_.size()) {
    return std::nullopt;
  }
  const std::size_t lastStart = text_.size() - word_.size();
  std::size_t stop = from + anchor_;
  while (true) {
    if (nextFirst_ == kUnknown || nextFirst_ < stop) {
      nextFirst_ = find(first_, stop);
    }
    if (nextSecond_ == kUnknown || nextSecond_ < stop) {
      nextSecond_ = first_ == second_ ? std::string_view::npos : find(second_, stop);
    }
    stop = std::min(nextFirst_, nextSecond_);
    if (stop == std::string_view::npos || stop - anchor_ > lastStart) {
      return std::nullopt;
    }
    if (matchesAt(text_, stop - anchor_, word_)) {
      return stop - anchor_;
    }
    ++stop;
  }
}

std::optional<std::size_t> findWholeWord(std::string_view text, std::string_view word) {
  CaseInsensitiveFinder finder(text, word);
  for (auto at = finder.next(0); at; at = finder.next(*at + 1)) {
    if (standsAlone(text, *at, word.size())) {
      return at;
    }
  }
  return std::nullopt;
}

}  // namespace vornix
