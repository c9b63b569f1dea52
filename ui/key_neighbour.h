#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "ui/key_layout.h"

namespace vornix::key_layout {

enum class Direction { Left, Right, Up, Down };

// The key an arrow moves to from `keys[from]`: of the keys whose centre lies that way, the nearest,
// a step off the row counting dearer than one straight on, so that Right stays on its row while
// Down goes to the staggered row below. nullopt at the board's edge.
std::optional<std::size_t> neighbourOf(std::span<const PlacedKey> keys, std::size_t from,
                                       Direction direction);

}  // namespace vornix::key_layout
