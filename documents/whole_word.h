#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace vornix {

// Finds `word` in the UTF-8 `text` as a whole word, ignoring letter case (ASCII and Latin-1
// letters). A match counts when the characters just before and just after it are not letters,
// digits or underscores, or are the ends of the text. Returns the byte offset of the first such
// match; an empty word finds nothing.
std::optional<std::size_t> findWholeWord(std::string_view text, std::string_view word);

// Finds a word again and again, ignoring letter case as findWholeWord() does but wherever it
// stands, from places that only move forward: no part of the text is scanned twice.
class CaseInsensitiveFinder {
 public:
  CaseInsensitiveFinder(std::string_view text, std::string_view word);
  // The byte offset of the first match at or after `from`; `from` never goes back.
  std::optional<std::size_t> next(std::size_t from);

  // One byte of the word as the scan compares it: (byte | mask) == value holds for the byte in
  // either letter case, and for a few others that the whole comparison turns away.
  struct Probe {
    unsigned char mask = 0;
    unsigned char value = 0;
  };

 private:
  std::string_view text_;
  std::string_view word_;
  Probe first_;   // the word's first byte,
  Probe middle_;  // the one in its middle
  Probe last_;    // and its last
};

// True for the characters that continue a word: letters, digits and the underscore.
bool isWordCharacter(char32_t character);

}  // namespace vornix
