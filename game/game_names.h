#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The names the game gives its keys and its own commands.
namespace vornix::console {

// Every key name the game knows besides the single printable characters, in capitals.
std::span<const std::string> namedKeys();

// The key that a bind's KEY token names, spelt one way per key: a single printable character as
// it stands (letter keys arrive in lower case, so "A" names no key), a named key in capitals,
// and the two keys that have both a character and a name ("SPACE", "SEMICOLON") by their name.
// nullopt when the token names no key a player can press.
std::optional<std::string> keyOf(std::string_view token);
// The same spelling, as a view of the game's own names: for readers of every bind of a script.
[[nodiscard]] std::optional<std::string_view> keySpellingOf(std::string_view token);

// The character of a key that has a name as well: ' ' for "SPACE", ';' for "SEMICOLON".
std::optional<char> characterOf(std::string_view key);

}  // namespace vornix::console
