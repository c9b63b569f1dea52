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

 private:
  static constexpr std::size_t kUnknown = std::string_view::npos - 1;
  [[nodiscard]] std::size_t find(char byte, std::size_t from) const;

  std::string_view text_;
  std::string_view word_;
  std::size_t anchor_;  // the word's rarest byte, the one scanned for
  char first_ = 0;
  char second_ = 0;
  std::size_t nextFirst_ = kUnknown;
  std::size_t nextSecond_ = kUnknown;
};

// True for the characters that continue a word: letters, digits and the underscore.
bool isWordCharacter(char32_t character);

}  // namespace vornix
