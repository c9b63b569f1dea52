#include "documents/text_store.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace vornix {
namespace {

// Room in front of the text and in the gap: enough for every line the program inserts and for a
// long stretch of typing before the buffer must grow.
constexpr std::size_t kRoom = std::size_t{64} * 1024;

// A growing gap takes a share of the text too, so that pasting into a large script again and
// again does not copy it each time; small enough not to weigh on memory.
std::size_t gapFor(std::size_t textSize, std::size_t needed) {
  return needed + std::max(kRoom, textSize / 64);
}

// memcpy must not be handed the null pointer of an empty view, even for no bytes.
void copyBytes(char* to, std::string_view from) {
  if (!from.empty()) {
    std::memcpy(to, from.data(), from.size());
  }
}

}  // namespace

void TextStore::assign(std::string_view text) {
  layOut(text, {}, kRoom);
}

void TextStore::layOut(std::string_view first, std::string_view second, std::size_t gap) {
  const std::size_t capacity = kRoom + first.size() + gap + second.size();
  auto buffer = std::make_unique_for_overwrite<char[]>(capacity);  // NOLINT(*-avoid-c-arrays)
  copyBytes(buffer.get() + kRoom, first);
  copyBytes(buffer.get() + capacity - second.size(), second);
  buffer_ = std::move(buffer);
  capacity_ = capacity;
  begin_ = kRoom;
  gapStart_ = kRoom + first.size();
  gapEnd_ = capacity - second.size();
}

TextPieces TextStore::pieces() const {
  return {std::string_view(buffer_.get() + begin_, gapStart_ - begin_),
          std::string_view(buffer_.get() + gapEnd_, capacity_ - gapEnd_)};
}

std::string_view TextStore::contiguous() const {
  if (gapStart_ != begin_ && gapEnd_ != capacity_) {
    moveGap(gapStart_ - begin_ <= capacity_ - gapEnd_ ? 0 : size());
  }
  const char* const start = buffer_.get() + (gapStart_ == begin_ ? gapEnd_ : begin_);
  return {start, size()};
}

void TextStore::moveGap(std::size_t at) const {
  const std::size_t gapAt = gapStart_ - begin_;
  char* const buffer = buffer_.get();
  if (at < gapAt) {
    const std::size_t count = gapAt - at;
    std::memmove(buffer + gapEnd_ - count, buffer + begin_ + at, count);
    gapStart_ -= count;
    gapEnd_ -= count;
  } else if (at > gapAt) {
    const std::size_t count = at - gapAt;
    std::memmove(buffer + gapStart_, buffer + gapEnd_, count);
    gapStart_ += count;
    gapEnd_ += count;
  }
}

void TextStore::makeRoom(std::size_t bytes) {
  if (gapEnd_ - gapStart_ >= bytes) {
    return;
  }
  const TextPieces text = pieces();
  // The old buffer is read while the new one is written: take it out first.
  const auto old = std::move(buffer_);
  layOut(text.first(), text.second(), gapFor(text.size(), bytes));
}

void TextStore::replace(std::size_t at, std::size_t removed, std::string_view inserted) {
  assert(at <= size() && removed <= size() - at);
  if (at == 0 && removed == 0 && inserted.size() <= begin_) {
    begin_ -= inserted.size();
    copyBytes(buffer_.get() + begin_, inserted);
    return;
  }
  moveGap(at);
  gapEnd_ += removed;
  makeRoom(inserted.size());
  copyBytes(buffer_.get() + gapStart_, inserted);
  gapStart_ += inserted.size();
}

}  // namespace vornix
