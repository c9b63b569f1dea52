/*
 * Checks text the user typed before it is written into a script line. Each public check passes
 * refuseForbidden the kinds of characters its field may not hold, and gets back one message naming
 * every kind found, or nullopt. The alias name is also measured in characters rather than bytes,
 * and its length is checked before its characters.
 */
#include "core/typed_text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vornix {
namespace {

// A group of characters refused together, with the name that the message gives the group.
struct Forbidden {
  std::string_view characters;
  std::string_view name;
};

constexpr Forbidden kBlank{" \t", "a blank"};
constexpr Forbidden kDoubleQuote{"\"", "a double quote"};
constexpr Forbidden kSemicolon{";", "a semicolon"};
constexpr Forbidden kLineBreak{"\r\n", "a line break"};

template <std::size_t N>
std::optional<std::string> refuseForbidden(std::string_view field, std::string_view text,
                                           const std::array<Forbidden, N>& forbidden) {
  // Kinds are named in the order the caller's array lists them. For a chat message holding a
  // double quote and a semicolon, the message is "The chat message cannot contain a double quote
  // or a semicolon."; with three kinds found, the first two are joined by ", ".
  std::vector<std::string_view> found;
  for (const Forbidden& kind : forbidden) {
    if (text.find_first_of(kind.characters) != std::string_view::npos) {
      found.push_back(kind.name);
    }
  }
  if (found.empty()) {
    return std::nullopt;
  }
  std::string message = "The " + std::string(field) + " cannot contain ";
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (i > 0) {
      message += i + 1 == found.size() ? " or " : ", ";
    }
    message += found[i];
  }
  return message + ".";
}

std::size_t countCharacters(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so the two bytes of "é"
    // count as 1.
    return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
  }));
}

}  // namespace

std::optional<std::string> checkAliasName(std::string_view name) {
  // An empty name counts 0 and gets the length message, so the character checks never see it.
  if (const std::size_t length = countCharacters(name); length == 0 || length > kMaxAliasLength) {
    return "The alias name must be 1 to " + std::to_string(kMaxAliasLength) +
           " characters long; it has " + std::to_string(length) + ".";
  }
  return refuseForbidden("alias name", name,
                         std::array{kBlank, kDoubleQuote, kSemicolon, kLineBreak});
}

std::optional<std::string> checkKeyText(std::string_view key) {
  return refuseForbidden("key", key, std::array{kDoubleQuote, kLineBreak});
}

std::optional<std::string> checkChatMessage(std::string_view message) {
  return refuseForbidden("chat message", message,
                         std::array{kDoubleQuote, kSemicolon, kLineBreak});
}

}  // namespace vornix
