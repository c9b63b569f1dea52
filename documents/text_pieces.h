#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

namespace vornix {

// A document's text as it lies in memory: at most two stretches, read in order. Reading through
// it never joins them, so a reader that runs on every key press costs nothing that grows with the
// text. It views the text: any change to the document leaves it dangling.
class TextPieces {
 public:
  TextPieces(std::string_view first, std::string_view second) : first_(first), second_(second) {}
  // A text that lies in one piece.
  template <typename Whole>
  requires std::convertible_to<const Whole&, std::string_view> TextPieces(const Whole& whole)
      : first_(whole) {}  // NOLINT(google-explicit-constructor)

  [[nodiscard]] std::string_view first() const { return first_; }
  [[nodiscard]] std::string_view second() const { return second_; }
  [[nodiscard]] std::size_t size() const { return first_.size() + second_.size(); }
  [[nodiscard]] bool empty() const { return size() == 0; }
  char operator[](std::size_t at) const {
    return at < first_.size() ? first_[at] : second_[at - first_.size()];
  }

  // Up to `count` bytes from `at`, as std::string_view::substr() gives them.
  [[nodiscard]] std::string copy(std::size_t at = 0,
                                 std::size_t count = std::string_view::npos) const;
  // The same bytes, appended to `bytes`.
  void appendTo(std::string& bytes, std::size_t at, std::size_t count) const;
  // The first `byte` at or after `from`, or npos.
  [[nodiscard]] std::size_t find(char byte, std::size_t from) const;
  [[nodiscard]] bool equals(std::string_view other) const;

 private:
  std::string_view first_;
  std::string_view second_;
};

}  // namespace vornix
