#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace vornix {

// The lines of `text` that `other` lacks, counted from 0 in order: those left over once the two
// texts are matched along the longest run of lines they share in the same order. Lines end where
// a pane breaks them (CR LF, LF or a CR alone), and the break itself is not compared, so a file
// that differs only in its line ends differs nowhere. A text ending in a break has an empty last
// line, as a pane shows it.
std::vector<std::size_t> differingLines(std::string_view text, std::string_view other);

}  // namespace vornix
