#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vornix {

// Where a tool window of `size` opens beside the main window's frame `main`, on the room of the
// screen that window is on: to its right where it fits, else to its left, else over it; always
// wholly on that room where it fits there at all.
QPoint placeBeside(const QRect& main, const QSize& size, const QRect& room);

}  // namespace vornix
