/*
 * Translates key and mouse codes as Qt reports them into the names the game's binds use.
 * keyOfQtKey tries, in order: the keypad table when the key came from the keypad, the table of
 * named keys, the run of function keys, and last the printable ASCII characters. keySpellingOf
 * turns a function key or a character into the game's spelling. Mouse buttons come from their own
 * table, and the wheel from its direction alone.
 */
#include "game/pressed_keys.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "game/game_names.h"

namespace vornix::console {
namespace {

using namespace std::string_view_literals;

// Qt::Key values of the keys that have no character of their own.
constexpr int kEscape = 0x01000000;
constexpr int kTab = 0x01000001;
constexpr int kBacktab = 0x01000002;  // Shift+Tab
constexpr int kBackspace = 0x01000003;
constexpr int kReturn = 0x01000004;
constexpr int kEnter = 0x01000005;  // the keypad's
constexpr int kInsert = 0x01000006;
constexpr int kDelete = 0x01000007;
constexpr int kPause = 0x01000008;
constexpr int kClear = 0x0100000b;  // the keypad's 5 without Num Lock
constexpr int kHome = 0x01000010;
constexpr int kEnd = 0x01000011;
constexpr int kLeft = 0x01000012;
constexpr int kUp = 0x01000013;
constexpr int kRight = 0x01000014;
constexpr int kDown = 0x01000015;
constexpr int kPageUp = 0x01000016;
constexpr int kPageDown = 0x01000017;
constexpr int kShift = 0x01000020;
constexpr int kControl = 0x01000021;
constexpr int kAlt = 0x01000023;
constexpr int kCapsLock = 0x01000024;
constexpr int kF1 = 0x01000030;
constexpr int kFunctionKeys = 12;  // F1 to F12, numbered in a row

// A Qt code paired with the game's name for it; the mouse table puts a button's bit in qtKey.
struct Named {
  int qtKey = 0;
  std::string_view key;
};

// Shift+Tab arrives as its own code but is the same Tab key, so both map to TAB. The main Return
// key is ENTER; only the keypad's Enter is KP_ENTER.
constexpr std::array kNamedKeys = {
    Named{kEscape, "ESCAPE"sv},       Named{kTab, "TAB"sv},          Named{kBacktab, "TAB"sv},
    Named{kBackspace, "BACKSPACE"sv}, Named{kReturn, "ENTER"sv},     Named{kEnter, "KP_ENTER"sv},
    Named{kInsert, "INS"sv},          Named{kDelete, "DEL"sv},       Named{kPause, "PAUSE"sv},
    Named{kHome, "HOME"sv},           Named{kEnd, "END"sv},          Named{kLeft, "LEFTARROW"sv},
    Named{kUp, "UPARROW"sv},          Named{kRight, "RIGHTARROW"sv}, Named{kDown, "DOWNARROW"sv},
    Named{kPageUp, "PGUP"sv},         Named{kPageDown, "PGDN"sv},    Named{kShift, "SHIFT"sv},
    Named{kControl, "CTRL"sv},        Named{kAlt, "ALT"sv},          Named{kCapsLock, "CAPSLOCK"sv},
};

// The keypad's keys as the game names them, whether Num Lock makes them digits or moves.
constexpr std::array kKeypadKeys = {
    Named{kHome, "KP_HOME"sv},        Named{'7', "KP_HOME"sv},
    Named{kUp, "KP_UPARROW"sv},       Named{'8', "KP_UPARROW"sv},
    Named{kPageUp, "KP_PGUP"sv},      Named{'9', "KP_PGUP"sv},
    Named{kLeft, "KP_LEFTARROW"sv},   Named{'4', "KP_LEFTARROW"sv},
    Named{kClear, "KP_5"sv},          Named{'5', "KP_5"sv},
    Named{kRight, "KP_RIGHTARROW"sv}, Named{'6', "KP_RIGHTARROW"sv},
    Named{kEnd, "KP_END"sv},          Named{'1', "KP_END"sv},
    Named{kDown, "KP_DOWNARROW"sv},   Named{'2', "KP_DOWNARROW"sv},
    Named{kPageDown, "KP_PGDN"sv},    Named{'3', "KP_PGDN"sv},
    Named{kInsert, "KP_INS"sv},       Named{'0', "KP_INS"sv},
    Named{kDelete, "KP_DEL"sv},       Named{'.', "KP_DEL"sv},
    Named{',', "KP_DEL"sv},           Named{kReturn, "KP_ENTER"sv},
    Named{'/', "KP_SLASH"sv},         Named{'-', "KP_MINUS"sv},
    Named{'+', "KP_PLUS"sv},
};

// Qt::MouseButton values, one bit each, in the game's order.
constexpr std::array kMouseButtons = {
    Named{0x01, "MOUSE1"sv},  // left
    Named{0x02, "MOUSE2"sv},  // right
    Named{0x04, "MOUSE3"sv},  // middle
    Named{0x08, "MOUSE4"sv},  // back
    Named{0x10, "MOUSE5"sv},  // forward
};

// A linear search in which the first match wins; no table here has more than a few dozen entries.
std::optional<std::string_view> lookUp(std::span<const Named> table, int code) {
  const auto found = std::find_if(table.begin(), table.end(),
                                  [code](const Named& named) { return named.qtKey == code; });
  return found == table.end() ? std::nullopt : std::optional(found->key);
}

}  // namespace

std::optional<std::string_view> keyOfQtKey(int qtKey, bool keypad) {
  if (keypad) {
    // The keypad table goes first, or the keypad's Home would give HOME rather than KP_HOME. A
    // digit and its move without Num Lock map to one name, so Num Lock makes no difference. The
    // keypad's '*' is in no table and falls through to the character path.
    if (const auto key = lookUp(kKeypadKeys, qtKey)) {
      return key;
    }
  }
  if (const auto key = lookUp(kNamedKeys, qtKey)) {
    return key;
  }
  // Function keys are consecutive codes from kF1: kF1 + 4 becomes "F5", which keySpellingOf then
  // spells as the game does.
  if (qtKey >= kF1 && qtKey < kF1 + kFunctionKeys) {
    return keySpellingOf("F" + std::to_string(qtKey - kF1 + 1));
  }
  // A character key is its character: Qt gives a letter's code in capitals.
  if (qtKey >= ' ' && qtKey <= '~') {
    // Letters are lowered, so Qt's 'Q' becomes "q"; other printable characters stay as they are. A
    // code outside space to tilde gives nullopt.
    const char character = qtKey >= 'A' && qtKey <= 'Z' ? static_cast<char>(qtKey - 'A' + 'a')
                                                        : static_cast<char>(qtKey);
    return keySpellingOf(std::string_view(&character, 1));
  }
  return std::nullopt;
}

std::optional<std::string_view> keyOfQtMouseButton(int qtButton) {
  // Only a single button bit matches an entry: a code with several bits set gives nullopt.
  return lookUp(kMouseButtons, qtButton);
}

std::string_view keyOfWheel(bool up) {
  return up ? "MWHEELUP"sv : "MWHEELDOWN"sv;
}

}  // namespace vornix::console
