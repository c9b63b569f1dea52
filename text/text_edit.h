#pragma once

#include <cstddef>
#include <string>

namespace vornix {

// A stretch of a text replaced: `removed` bytes at `at` give way to `inserted`. A change in
// several places lists its edits by place, none overlapping, each `at` in the text before it.
struct TextEdit {
  std::size_t at = 0;
  std::size_t removed = 0;
  std::string inserted{};

  bool operator==(const TextEdit&) const = default;
};

}  // namespace vornix
