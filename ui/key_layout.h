#pragma once

#include <span>
#include <string_view>

// Where each key of the game stands on the drawn keyboard: rows of keys, in quarters of a key's
// width, each row placed by its block.
namespace vornix::key_layout {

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

std::span<const KeyRow> rows();

}  // namespace vornix::key_layout
