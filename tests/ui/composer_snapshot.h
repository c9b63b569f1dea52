#pragma once

#include <QStringList>

#include "composer/composer.h"

namespace vornix::testing {

// Every field of the composer state as one line each: its name, text or choice, entries, ticks
// and enabled state. Two states are the same when their snapshots are.
QStringList snapshotOf(const ComposerState& state);

}  // namespace vornix::testing
