#include "ui/window_placement.h"

#include <algorithm>

namespace vornix {
namespace {

constexpr int kGap = 8;

}  // namespace

QPoint placeBeside(const QRect& main, const QSize& size, const QRect& room) {
  int x = main.left();
  if (const int right = main.right() + 1 + kGap; right + size.width() - 1 <= room.right()) {
    x = right;
  } else if (const int left = main.left() - kGap - size.width(); left >= room.left()) {
    x = left;
  }
  // A window larger than the room keeps its top left corner on it, where its title bar is.
  x = std::max(room.left(), std::min(x, room.right() + 1 - size.width()));
  const int y = std::max(room.top(), std::min(main.top(), room.bottom() + 1 - size.height()));
  return {x, y};
}

}  // namespace vornix
