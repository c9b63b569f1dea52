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

// True for the characters that continue a word: letters, digits and the underscore.
bool isWordCharacter(char32_t character);

}  // namespace vornix
