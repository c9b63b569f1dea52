#include "text/differing_lines.h"

#include <algorithm>
#include <cstdint>

namespace vornix {
namespace {

// Past this many pairs of lines to match, the middle of two texts is counted as differing
// whole rather than matched: the table the matching fills grows with their product.
constexpr std::size_t kMostPairs = std::size_t{1} << 22U;

std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\r' && text[at] != '\n') {
      continue;
    }
    lines.push_back(text.substr(start, at - start));
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
      ++at;
    }
    start = at + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

std::vector<std::size_t> differingLines(std::string_view text, std::string_view other) {
  const std::vector<std::string_view> mine = linesOf(text);
  const std::vector<std::string_view> theirs = linesOf(other);
  // What both begin and end with matches as it stands; only the middle needs the table.
  std::size_t head = 0;
  while (head < mine.size() && head < theirs.size() && mine[head] == theirs[head]) {
    ++head;
  }
  std::size_t tail = 0;
  while (tail < mine.size() - head && tail < theirs.size() - head &&
         mine[mine.size() - 1 - tail] == theirs[theirs.size() - 1 - tail]) {
    ++tail;
  }
  const std::size_t rows = mine.size() - head - tail;
  const std::size_t columns = theirs.size() - head - tail;
  std::vector<std::size_t> differing;
  if (rows == 0) {
    return differing;
  }
  if (columns == 0 || rows * columns > kMostPairs) {
    for (std::size_t line = head; line < head + rows; ++line) {
      differing.push_back(line);
    }
    return differing;
  }
  // shared[r][c]: the most lines the middles share from line r of `text` and c of `other` on.
  const std::size_t width = columns + 1;
  std::vector<std::uint32_t> shared((rows + 1) * width, 0);
  const auto at = [&](std::size_t row, std::size_t column) -> std::uint32_t& {
    return shared[row * width + column];
  };
  for (std::size_t row = rows; row-- > 0;) {
    for (std::size_t column = columns; column-- > 0;) {
      at(row, column) = mine[head + row] == theirs[head + column]
                            ? at(row + 1, column + 1) + 1
                            : std::max(at(row + 1, column), at(row, column + 1));
    }
  }
  std::size_t row = 0;
  std::size_t column = 0;
  while (row < rows) {
    if (column < columns && mine[head + row] == theirs[head + column]) {
      ++row;
      ++column;
    } else if (column < columns && at(row, column + 1) > at(row + 1, column)) {
      ++column;
    } else {
      differing.push_back(head + row);
      ++row;
    }
  }
  return differing;
}

}  // namespace vornix
