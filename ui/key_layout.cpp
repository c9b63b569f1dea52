/*
 * Lays out the drawn keyboard and mouse from constant tables: each row gives a start in quarters
 * of a key and a row number, and place() sets its caps left to right, adding each one's gap before
 * it. keys() builds the keyboard rows, then a row of other characters the game names as keys, then
 * the mouse, once, keeping them in a static vector; undrawnKeys() and boardWidth() derive from
 * keys() and are cached the same way. withOtherKeys() copies keys() and adds the keys given in
 * rows below the mouse, wrapping at boardWidth().
 */
#include "ui/key_layout.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/game_names.h"

namespace vornix::key_layout {
namespace {

using namespace std::string_view_literals;

// Width and gap are in quarters, so the default width of 4 is one ordinary key; an empty caption
// shows the name.
struct KeyCap {
  std::string_view name;          // the game's name of the key; the character for a character key
  int width = 4;                  // in quarters of a key
  int gapBefore = 0;              // free quarters before it
  std::string_view caption = {};  // what the key shows, where the name is too long or unlike it
};

struct KeyRow {
  int x = 0;  // in quarters of a key, from the keyboard's left
  int y = 0;  // in rows
  std::span<const KeyCap> keys;
};

// The function row.
constexpr std::array kFunctionRow = {KeyCap{"ESCAPE"sv, 4, 0, "Esc"sv},
                                     KeyCap{"F1"sv, 4, 4},
                                     KeyCap{"F2"sv},
                                     KeyCap{"F3"sv},
                                     KeyCap{"F4"sv},
                                     KeyCap{"F5"sv, 4, 2},
                                     KeyCap{"F6"sv},
                                     KeyCap{"F7"sv},
                                     KeyCap{"F8"sv},
                                     KeyCap{"F9"sv, 4, 2},
                                     KeyCap{"F10"sv},
                                     KeyCap{"F11"sv},
                                     KeyCap{"F12"sv},
                                     KeyCap{"PAUSE"sv, 4, 2}};

// The main block.
constexpr std::array kNumberRow = {KeyCap{"`"sv}, KeyCap{"1"sv},
                                   KeyCap{"2"sv}, KeyCap{"3"sv},
                                   KeyCap{"4"sv}, KeyCap{"5"sv},
                                   KeyCap{"6"sv}, KeyCap{"7"sv},
                                   KeyCap{"8"sv}, KeyCap{"9"sv},
                                   KeyCap{"0"sv}, KeyCap{"-"sv},
                                   KeyCap{"="sv}, KeyCap{"BACKSPACE"sv, 8, 0, "Backspace"sv}};
// Tab at 6, twelve keys of 4 and backslash at 6 end at 60, as the number row's thirteen keys with
// Backspace at 8 do, and the home row too.
constexpr std::array kUpperRow = {
    KeyCap{"TAB"sv, 6}, KeyCap{"q"sv}, KeyCap{"w"sv}, KeyCap{"e"sv},      KeyCap{"r"sv},
    KeyCap{"t"sv},      KeyCap{"y"sv}, KeyCap{"u"sv}, KeyCap{"i"sv},      KeyCap{"o"sv},
    KeyCap{"p"sv},      KeyCap{"["sv}, KeyCap{"]"sv}, KeyCap{R"(\)"sv, 6}};
constexpr std::array kHomeRow = {KeyCap{"CAPSLOCK"sv, 7, 0, "Caps"sv},
                                 KeyCap{"a"sv},
                                 KeyCap{"s"sv},
                                 KeyCap{"d"sv},
                                 KeyCap{"f"sv},
                                 KeyCap{"g"sv},
                                 KeyCap{"h"sv},
                                 KeyCap{"j"sv},
                                 KeyCap{"k"sv},
                                 KeyCap{"l"sv},
                                 KeyCap{";"sv},
                                 KeyCap{"'"sv},
                                 KeyCap{"ENTER"sv, 9}};
constexpr std::array kLowerRow = {KeyCap{"SHIFT"sv, 9}, KeyCap{"z"sv}, KeyCap{"x"sv}, KeyCap{"c"sv},
                                  KeyCap{"v"sv},        KeyCap{"b"sv}, KeyCap{"n"sv}, KeyCap{"m"sv},
                                  KeyCap{","sv},        KeyCap{"."sv}, KeyCap{"/"sv}};
constexpr std::array kSpaceRow = {KeyCap{"CTRL"sv, 6}, KeyCap{"ALT"sv, 6, 6},
                                  KeyCap{"SPACE"sv, 28}};

// The navigation block.
constexpr std::array kNavigationTop = {KeyCap{"INS"sv}, KeyCap{"HOME"sv}, KeyCap{"PGUP"sv}};
constexpr std::array kNavigationBottom = {KeyCap{"DEL"sv}, KeyCap{"END"sv}, KeyCap{"PGDN"sv}};
// At kNavigationX + 4, that is 66, the up arrow stands above the down arrow, the second of the
// three arrows at 62, 66 and 70.
constexpr std::array kArrowUp = {KeyCap{"UPARROW"sv, 4, 0, "\u2191"sv}};
constexpr std::array kArrows = {KeyCap{"LEFTARROW"sv, 4, 0, "\u2190"sv},
                                KeyCap{"DOWNARROW"sv, 4, 0, "\u2193"sv},
                                KeyCap{"RIGHTARROW"sv, 4, 0, "\u2192"sv}};

// The keypad.
constexpr std::array kKeypadTop = {KeyCap{"KP_SLASH"sv, 4, 4, "/"sv},
                                   KeyCap{"KP_MINUS"sv, 4, 4, "-"sv}};
constexpr std::array kKeypadRow1 = {
    KeyCap{"KP_HOME"sv, 4, 0, "7"sv}, KeyCap{"KP_UPARROW"sv, 4, 0, "8"sv},
    KeyCap{"KP_PGUP"sv, 4, 0, "9"sv}, KeyCap{"KP_PLUS"sv, 4, 0, "+"sv}};
constexpr std::array kKeypadRow2 = {KeyCap{"KP_LEFTARROW"sv, 4, 0, "4"sv},
                                    KeyCap{"KP_5"sv, 4, 0, "5"sv},
                                    KeyCap{"KP_RIGHTARROW"sv, 4, 0, "6"sv}};
constexpr std::array kKeypadRow3 = {
    KeyCap{"KP_END"sv, 4, 0, "1"sv}, KeyCap{"KP_DOWNARROW"sv, 4, 0, "2"sv},
    KeyCap{"KP_PGDN"sv, 4, 0, "3"sv}, KeyCap{"KP_ENTER"sv, 4, 0, "Ent"sv}};
// Keypad 0 is two keys wide, 76 to 84, so the decimal point stands under 3, at 84.
constexpr std::array kKeypadRow4 = {KeyCap{"KP_INS"sv, 8, 0, "0"sv},
                                    KeyCap{"KP_DEL"sv, 4, 0, "."sv}};

// The mouse.
constexpr std::array kMouseButtons = {KeyCap{"MOUSE1"sv, 6}, KeyCap{"MOUSE2"sv, 6},
                                      KeyCap{"MOUSE3"sv, 6}, KeyCap{"MOUSE4"sv, 6},
                                      KeyCap{"MOUSE5"sv, 6}};
constexpr std::array kMouseWheel = {KeyCap{"MWHEELUP"sv, 8, 0, "Wheel \u2191"sv},
                                    KeyCap{"MWHEELDOWN"sv, 8, 0, "Wheel \u2193"sv}};

// The navigation block starts 2 quarters after the main block ends at 60, and the keypad 2 after
// the navigation block ends at 74; the function row's Pause, after gaps of 4, 2, 2 and 2, lands at
// 62, above Insert.
constexpr int kNavigationX = 62;
constexpr int kKeypadX = 76;

const std::array kKeyboardRows = {
    KeyRow{0, 0, kFunctionRow},
    KeyRow{0, 1, kNumberRow},
    KeyRow{0, 2, kUpperRow},
    KeyRow{0, 3, kHomeRow},
    KeyRow{0, 4, kLowerRow},
    KeyRow{0, 5, kSpaceRow},
    KeyRow{kNavigationX, 1, kNavigationTop},
    KeyRow{kNavigationX, 2, kNavigationBottom},
    KeyRow{kNavigationX + 4, 4, kArrowUp},
    KeyRow{kNavigationX, 5, kArrows},
    KeyRow{kKeypadX, 1, kKeypadTop},
    KeyRow{kKeypadX, 2, kKeypadRow1},
    KeyRow{kKeypadX, 3, kKeypadRow2},
    KeyRow{kKeypadX, 4, kKeypadRow3},
    KeyRow{kKeypadX, 5, kKeypadRow4},
};

// Row 6 stays empty between the keyboard's rows 0 to 5 and this one; the mouse is row 8 and other
// keys start at row 9.
constexpr int kOtherCharactersRow = 7;

// The five buttons end at 30; the wheel starts 4 quarters later.
const std::array kMouseRows = {
    KeyRow{0, 8, kMouseButtons},
    KeyRow{34, 8, kMouseWheel},
};

// The keys no key of the keyboard or the mouse is, as wide as a mouse button.
constexpr int kOtherKeysRow = 9;
constexpr int kOtherKeyWidth = 6;

// Example, the space row: Ctrl at 0 to 6, Alt after its gap of 6 at 12 to 18, Space at 18 to 46.
void place(std::vector<PlacedKey>& placed, const KeyRow& row) {
  int x = row.x;
  for (const KeyCap& cap : row.keys) {
    x += cap.gapBefore;
    placed.push_back(
        PlacedKey{cap.name, cap.caption.empty() ? cap.name : cap.caption, x, cap.width, row.y});
    x += cap.width;
  }
}

// Each character from '!' to '~' that the game takes as a key's name, unless a drawn key is that
// key already: '+' and '~', for instance, which other keyboards than this one have.
void placeOtherCharacters(std::vector<PlacedKey>& placed) {
  int x = 0;
  for (char c = '!'; c <= '~'; ++c) {
    const auto spelling = console::keySpellingOf(std::string_view(&c, 1));
    // A character with no key spelling is no key, and one whose spelling a key already placed has,
    // including one placed earlier in this loop, is skipped; so this must run after the keyboard
    // rows, the keys it checks against. The rest stand 4 quarters apart from the left.
    if (!spelling || std::any_of(placed.begin(), placed.end(), [&spelling](const PlacedKey& key) {
          return console::keySpellingOf(key.name) == spelling;
        })) {
      continue;
    }
    placed.push_back(PlacedKey{*spelling, *spelling, x, 4, kOtherCharactersRow});
    x += 4;
  }
}

}  // namespace

std::span<const PlacedKey> keys() {
  // Built on the first call only; the span stays valid because it views this static vector.
  static const std::vector<PlacedKey> kKeys = [] {
    std::vector<PlacedKey> placed;
    for (const KeyRow& row : kKeyboardRows) {
      place(placed, row);
    }
    placeOtherCharacters(placed);
    for (const KeyRow& row : kMouseRows) {
      place(placed, row);
    }
    return placed;
  }();
  return kKeys;
}

std::span<const std::string_view> undrawnKeys() {
  static const std::vector<std::string_view> kUndrawn = [] {
    std::vector<std::string_view> undrawn;
    // A named key counts as drawn when it equals the spelling of some drawn key's name; the rest
    // keep namedKeys()' order.
    for (const std::string& name : console::namedKeys()) {
      const std::string_view key = name;
      if (std::none_of(keys().begin(), keys().end(), [key](const PlacedKey& placed) {
            return console::keySpellingOf(placed.name) == key;
          })) {
        undrawn.push_back(key);
      }
    }
    return undrawn;
  }();
  return kUndrawn;
}

std::vector<PlacedKey> withOtherKeys(std::span<const std::string_view> others) {
  std::vector<PlacedKey> placed(keys().begin(), keys().end());
  int x = 0;
  int row = kOtherKeysRow;
  for (const std::string_view key : others) {
    // Wraps when the next key would pass the board's right edge: with a width of 92, fifteen keys
    // fit, the last at 84 to 90, and the sixteenth starts the next row at 0. An empty span gives
    // just a copy of keys().
    if (x + kOtherKeyWidth > boardWidth()) {
      x = 0;
      ++row;
    }
    placed.push_back(PlacedKey{key, key, x, kOtherKeyWidth, row});
    x += kOtherKeyWidth;
  }
  return placed;
}

int boardWidth() {
  // Only keys() counts, so the other keys, which wrap at this width, never widen it.
  static const int kWidth = [] {
    int width = 0;
    for (const PlacedKey& key : keys()) {
      width = std::max(width, key.left + key.width);
    }
    return width;
  }();
  return kWidth;
}

int boardRows(std::span<const PlacedKey> keys) {
  // The highest row plus one, and 0 for no keys; keys() alone, with the mouse in row 8, gives 9.
  int rows = 0;
  for (const PlacedKey& key : keys) {
    rows = std::max(rows, key.row + 1);
  }
  return rows;
}

}  // namespace vornix::key_layout
