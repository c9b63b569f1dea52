#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The program holds text as UTF-8; script files hold one byte per character (ISO 8859-1).
namespace vornix {

std::string latin1ToUtf8(std::string_view bytes);
// The same, taking over the bytes where they are plain ASCII, which reads the same in both: a
// whole script is then never held twice.
std::string latin1ToUtf8Taking(std::string&& bytes);

// The character that starts at byte `at` and its length in bytes. A byte that starts no valid
// sequence decodes as itself, one byte long, so that nothing is lost.
struct Decoded {
  char32_t character = 0;
  std::size_t length = 1;
};
Decoded decodeUtf8(std::string_view utf8, std::size_t at);

// The first character that one byte cannot hold, with its place in the UTF-8 text.
struct Unencodable {
  char32_t character = 0;
  std::size_t offset = 0;
};

// nullopt when every character fits one byte.
std::optional<Unencodable> findUnencodable(std::string_view utf8);

// Expects a text for which findUnencodable() found nothing.
std::string utf8ToLatin1(std::string_view utf8);

// "U+20AC (€)": how a message names a character.
std::string describeCharacter(char32_t character);

}  // namespace vornix
