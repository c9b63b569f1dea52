/*
 * Lists the game's key names and maps a bind token to one spelling per key. The fixed names and
 * the numbered families are built once into a static vector. Single characters are answered from a
 * printable table or the two named characters. Longer tokens go through a FoldedNames index built
 * from that vector, whose numbers index back into it.
 */
#include "game/game_names.h"

#include <array>
#include <cassert>
#include <vector>

#include "game/console.h"
#include "game/folded_names.h"

namespace vornix::console {
namespace {

using namespace std::string_view_literals;

constexpr std::array kSingleNames = {
    "TAB"sv,          "ENTER"sv,        "ESCAPE"sv,     "SPACE"sv,         "BACKSPACE"sv,
    "UPARROW"sv,      "DOWNARROW"sv,    "LEFTARROW"sv,  "RIGHTARROW"sv,    "ALT"sv,
    "CTRL"sv,         "SHIFT"sv,        "INS"sv,        "DEL"sv,           "PGDN"sv,
    "PGUP"sv,         "HOME"sv,         "END"sv,        "PAUSE"sv,         "CAPSLOCK"sv,
    "SEMICOLON"sv,    "MWHEELUP"sv,     "MWHEELDOWN"sv, "KP_HOME"sv,       "KP_UPARROW"sv,
    "KP_PGUP"sv,      "KP_LEFTARROW"sv, "KP_5"sv,       "KP_RIGHTARROW"sv, "KP_END"sv,
    "KP_DOWNARROW"sv, "KP_PGDN"sv,      "KP_ENTER"sv,   "KP_INS"sv,        "KP_DEL"sv,
    "KP_SLASH"sv,     "KP_MINUS"sv,     "KP_PLUS"sv,
};

// Numbered families: F1 to F12 and the like.
struct Family {
  std::string_view prefix;
  int last = 0;
};
// Each family becomes prefix plus 1 to last, appended after the single names: F1 to F12, MOUSE1 to
// MOUSE5, JOY1 to JOY4, AUX1 to AUX32.
constexpr std::array kFamilies = {Family{"F", 12}, Family{"MOUSE", 5}, Family{"JOY", 4},
                                  Family{"AUX", 32}};

// The characters whose keys the game also names.
constexpr std::array<std::pair<char, std::string_view>, 2> kNamedCharacters = {
    std::pair{' ', "SPACE"sv}, std::pair{';', "SEMICOLON"sv}};

}  // namespace

std::span<const std::string> namedKeys() {
  // Built on the first call only; the returned span views this static vector for the rest of the
  // program.
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> names(kSingleNames.begin(), kSingleNames.end());
    for (const Family& family : kFamilies) {
      for (int number = 1; number <= family.last; ++number) {
        names.push_back(std::string(family.prefix) + std::to_string(number));
      }
    }
    return names;
  }();
  return kNames;
}

std::optional<std::string_view> keySpellingOf(std::string_view token) {
  if (token.size() == 1) {
    const char c = token.front();
    for (const auto& [character, name] : kNamedCharacters) {
      if (c == character) {
        return name;
      }
    }
    // Every character from '!' to '~', each its own key's spelling.
    static constexpr std::string_view kPrintable =
        "!\"#$%&'()*+,-./"
        "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~";
    static_assert(kPrintable.size() == std::size_t{'~'} - std::size_t{'!'} + 1);
    // Upper-case letters give nullopt, and space never reaches here because it was named above.
    // For example, '?' (0x3F) takes index 0x3F - 0x21 = 30, the '?' of the table. Bytes above 0x7F
    // fail both bounds whether char is signed or not.
    if (c > ' ' && c < 0x7F && !(c >= 'A' && c <= 'Z')) {
      return kPrintable.substr(static_cast<std::size_t>(c - '!'), 1);
    }
    return std::nullopt;
  }
  // Looked up for every bind of a script: by the folded name, not name by name. The keys are
  // numbered as namedKeys() lists them.
  static const FoldedNames kNamed = [] {
    FoldedNames named;
    for (const std::string& name : namedKeys()) {
      [[maybe_unused]] const std::size_t number = named.add(name);
      // A new name gets the next number, so each number equals the name's index in namedKeys(); a
      // repeated name would return its older number instead.
      assert(number + 1 == named.size());  // no name twice
    }
    return named;
  }();
  const std::optional<std::size_t> number = kNamed.numberOf(token);
  // Returns the spelling as namedKeys() holds it, not the token's own letters.
  return number ? std::optional<std::string_view>(namedKeys()[*number]) : std::nullopt;
}

std::optional<std::string> keyOf(std::string_view token) {
  const std::optional<std::string_view> spelling = keySpellingOf(token);
  return spelling ? std::optional(std::string(*spelling)) : std::nullopt;
}

std::optional<char> characterOf(std::string_view key) {
  // Only the two keys that have both a character and a name match here; any other key gives
  // nullopt.
  for (const auto& [character, name] : kNamedCharacters) {
    if (equalsIgnoringCase(name, key)) {
      return character;
    }
  }
  return std::nullopt;
}

}  // namespace vornix::console
