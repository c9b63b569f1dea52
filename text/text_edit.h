#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace vornix {

// A stretch of a text replaced: `removed` bytes at `at` give way to `inserted`. A change in
// several places lists its edits by place, none overlapping, each `at` in the text before it.
struct TextEdit {
  std::size_t at = 0;
  std::size_t removed = 0;
  std::string inserted{};

  bool operator==(const TextEdit&) const = default;
};

// The text once the edits, listed by place, are made in it.
[[nodiscard]] std::string editedText(std::string_view text, std::span<const TextEdit> edits);

}  // namespace vornix
