#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "documents/text_pieces.h"

namespace vornix {

// A document's text as a gap buffer: a change moves only the bytes between the last change and
// this one, so typing into a large script costs the same as typing into a small one. Free room is
// kept in front of the text as well, so a line put at the top or appended at the end moves
// nothing either way.
class TextStore {
 public:
  TextStore() = default;

  void assign(std::string_view text);
  void replace(std::size_t at, std::size_t removed, std::string_view inserted);

  std::size_t size() const { return (gapStart_ - begin_) + (capacity_ - gapEnd_); }
  TextPieces pieces() const;
  // The text in one piece. It closes the gap when the gap lies inside the text, moving the
  // shorter side: for readers of the whole text (the find, the console model, the save), never
  // for a key press.
  std::string_view contiguous() const;

 private:
  void moveGap(std::size_t at) const;
  void makeRoom(std::size_t bytes);
  void layOut(std::string_view first, std::string_view second, std::size_t gap);

  // Mutable: joining the text for a reader changes where it lies, not what it is.
  // Bytes left unset until the text is laid into them, which a std::vector would not allow.
  mutable std::unique_ptr<char[]> buffer_;  // NOLINT(*-avoid-c-arrays)
  std::size_t capacity_ = 0;
  mutable std::size_t begin_ = 0;     // the text before the gap: [begin_, gapStart_)
  mutable std::size_t gapStart_ = 0;  // the gap: [gapStart_, gapEnd_)
  mutable std::size_t gapEnd_ = 0;    // the text after the gap: [gapEnd_, capacity_)
};

}  // namespace vornix
