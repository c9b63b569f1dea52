#pragma once

#include <cstddef>
#include <string_view>

#include "game/finding_kinds.h"
#include "game/scripts_reading.h"

namespace vornix::console {

// Where an editor puts the cursor for a finding: 1-based, in characters of its line, at the first
// word of the flawed command (the NUL that ends the reading, the start of a broken line), or at
// the name that the definition defines. `text` is the findings' script as the reading read it.
// Each column is counted on from the last one asked for where it lies later on the same line, so
// that the many findings of one long line cost one walk of the line, not one each.
class FindingColumns {
 public:
  FindingColumns(const ScriptsReading& reading, std::string_view text)
      : reading_(reading), text_(text) {}

  [[nodiscard]] std::size_t columnOf(const Finding& finding);

 private:
  const ScriptsReading& reading_;
  std::string_view text_;
  // The last place counted, as a byte of the text and a column of its line.
  std::size_t lastAt_ = 0;
  std::size_t lastColumn_ = 1;
};

}  // namespace vornix::console
