#pragma once

#include <optional>
#include <string_view>

// The game's key for a key or mouse button pressed on this machine, as the window system reports
// it. Codes are Qt's (Qt::Key and Qt::MouseButton in qnamespace.h), whose values Qt documents and
// keeps from release to release: as plain numbers, so that this layer needs no Qt.
namespace vornix::console {

// The key's name as the game spells it (keySpellingOf): a letter in lower case, a keypad key as
// `KP_*` when `keypad` (a key of the keypad the game names only by its character, `*`, is that
// character). nullopt for a key the game does not know.
[[nodiscard]] std::optional<std::string_view> keyOfQtKey(int qtKey, bool keypad);

// MOUSE1 to MOUSE5 for the left, right, middle, back and forward buttons.
[[nodiscard]] std::optional<std::string_view> keyOfQtMouseButton(int qtButton);

// MWHEELUP or MWHEELDOWN.
[[nodiscard]] std::string_view keyOfWheel(bool up);

}  // namespace vornix::console
