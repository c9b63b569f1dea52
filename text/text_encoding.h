#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The program holds text as UTF-8: the pieces that reading, writing and naming its characters
// build on.
namespace vornix {

// The character that starts at byte `at` and its length in bytes. A byte that starts no valid
// sequence decodes as itself, one byte long, so that nothing is lost.
struct Decoded {
  char32_t character = 0;
  std::size_t length = 1;
};
Decoded decodeUtf8(std::string_view utf8, std::size_t at);

void appendUtf8(std::string& out, char32_t value);

// The offset of the first byte from `from` on that is not ASCII, or the size.
std::size_t nextNonAscii(std::string_view text, std::size_t from);

// "U+20AC (€)": how a message names a character.
std::string describeCharacter(char32_t character);

}  // namespace vornix
