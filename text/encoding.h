#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The encodings a script file can be read and written in. The program holds text as UTF-8 and
// meets a script's bytes only here: whatever bytes are read in an encoding are written back
// identical in it.
namespace vornix {

enum class Encoding : std::uint8_t { Utf8, Latin1, Windows1251, Windows1252 };

// In the order a choice of them is offered.
inline constexpr std::array kEncodings = {Encoding::Utf8, Encoding::Latin1, Encoding::Windows1251,
                                          Encoding::Windows1252};

// "UTF-8", "Latin-1", "Windows-1251", "Windows-1252".
std::string_view encodingName(Encoding encoding);

// Every byte sequence is valid UTF-8: no overlong form, no surrogate, nothing beyond U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// UTF-8 when the bytes are valid UTF-8 and not plain ASCII (which reads alike in every one of
// them), else Latin-1, which reads any bytes.
Encoding detectEncoding(std::string_view bytes);

// The bytes as the program's text; nullopt when they are not valid in the encoding, which only
// UTF-8 refuses. Takes the bytes over where they already are the text.
std::optional<std::string> decodeScript(std::string&& bytes, Encoding encoding);

// The first character of the UTF-8 text that the encoding cannot hold, with its place.
struct Unencodable {
  char32_t character = 0;
  std::size_t offset = 0;
};
// nullopt when the encoding holds every character.
std::optional<Unencodable> findUnencodable(std::string_view utf8, Encoding encoding);

// Expects a text for which findUnencodable() found nothing.
std::string encodeScript(std::string_view utf8, Encoding encoding);

// For showing rather than keeping: a character the encoding cannot hold becomes a question mark.
std::string encodeReplacing(std::string_view utf8, Encoding encoding);

}  // namespace vornix
