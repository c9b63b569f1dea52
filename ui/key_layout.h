#pragma once

#include <span>
#include <string_view>
#include <vector>

// Where each key of the game stands on the drawn keyboard and mouse.
namespace vornix::key_layout {

// A row is this many quarters of a key high, a key this many.
inline constexpr double kRowHeight = 3.8;
inline constexpr double kKeyHeight = 3.4;

// A key where it stands on the board, in quarters of a key's width and in rows.
struct PlacedKey {
  std::string_view name;
  std::string_view caption;  // what the key shows
  int left = 0;
  int width = 4;
  int row = 0;
};

// Every drawn key, block by block and row by row: the keyboard, then a row of the characters that
// the game names as keys but no key of the keyboard makes (other layouts have them), then the
// mouse. That is their order for Tab too.
std::span<const PlacedKey> keys();

// The keys the game names that no drawn key is, in the game's order: a joystick's JOY1 to JOY4 and
// the AUX keys.
std::span<const std::string_view> undrawnKeys();

// keys(), then `others` (undrawn keys) in the order given, in a row of their own below the mouse,
// "Other keys"; those that the board's width cannot hold go on in the next row.
std::vector<PlacedKey> withOtherKeys(std::span<const std::string_view> others);

// How far the board reaches: its width in quarters, the same with other keys or without, and its
// height in rows with the keys given.
int boardWidth();
int boardRows(std::span<const PlacedKey> keys);

}  // namespace vornix::key_layout
