#include "ui/key_neighbour.h"

#include <cmath>

namespace vornix::key_layout {
namespace {

// What a quarter aside costs against a quarter straight on. Keys line up in rows but not in
// columns: Right from Backspace stays on its row rather than dropping to the backslash below,
// while Down from Enter still finds the slash on the row below, half a key to its left.
constexpr double kOffRowCost = 3;
constexpr double kOffColumnCost = 1;

struct Centre {
  double x = 0;
  double y = 0;
};

Centre centreOf(const PlacedKey& key) {
  return {key.left + key.width / 2.0, (key.row + 0.5) * kRowHeight};
}

}  // namespace

std::optional<std::size_t> neighbourOf(std::span<const PlacedKey> keys, std::size_t from,
                                       Direction direction) {
  const Centre start = centreOf(keys[from]);
  std::optional<std::size_t> best;
  double bestCost = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const Centre centre = centreOf(keys[i]);
    const double dx = centre.x - start.x;
    const double dy = centre.y - start.y;
    const bool across = direction == Direction::Left || direction == Direction::Right;
    const double ahead = direction == Direction::Left    ? -dx
                         : direction == Direction::Right ? dx
                         : direction == Direction::Up    ? -dy
                                                         : dy;
    if (ahead <= 0) {
      continue;
    }
    const double cost =
        ahead + (across ? kOffRowCost * std::abs(dy) : kOffColumnCost * std::abs(dx));
    // On a tie the key first in the board's order wins.
    if (!best || cost < bestCost) {
      best = i;
      bestCost = cost;
    }
  }
  return best;
}

}  // namespace vornix::key_layout
