/*
 * Numbers names case-insensitively in an open-addressing table: slots_ holds indices into names_,
 * which keeps the caller's views in the order first added, so they must outlive the table. Slot
 * counts stay powers of two and at most half taken, so the linear probe in find always reaches an
 * empty slot.
 */
#include "game/folded_names.h"

#include <algorithm>
#include <bit>

#include "game/console.h"

namespace vornix::console {
namespace {

std::size_t hashOf(std::string_view name) {
  std::size_t hash = 14695981039346656037ULL;  // FNV-1a
  for (const char c : name) {
    hash = (hash ^ static_cast<unsigned char>(foldedCharacter(c))) * 1099511628211ULL;
  }
  return hash;
}

}  // namespace

void FoldedNames::reserve(std::size_t names) {
  names_.reserve(names);
  if (2 * names > slots_.size()) {
    rehash(std::bit_ceil(2 * names));
  }
}

std::size_t FoldedNames::add(std::string_view name) {
  // Grows before inserting, so the table stays at most half full after the add; the first add
  // makes 64 slots.
  if (2 * (names_.size() + 1) > slots_.size()) {
    rehash(std::max<std::size_t>(64, 2 * slots_.size()));
  }
  std::size_t& slot = slots_[find(name)];
  if (slot == kEmpty) {
    slot = names_.size();
    names_.push_back(name);
  }
  return slot;
}

std::optional<std::size_t> FoldedNames::numberOf(std::string_view name) const {
  // With no slots, the mask in find would wrap to SIZE_MAX.
  if (slots_.empty()) {
    return std::nullopt;
  }
  const std::size_t number = slots_[find(name)];
  return number == kEmpty ? std::nullopt : std::optional(number);
}

std::size_t FoldedNames::find(std::string_view name) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hashOf(name) & mask;; at = (at + 1) & mask) {
    if (slots_[at] == kEmpty || equalsIgnoringCase(names_[slots_[at]], name)) {
      return at;
    }
  }
}

void FoldedNames::rehash(std::size_t slots) {
  slots_.assign(slots, kEmpty);
  for (std::size_t number = 0; number < names_.size(); ++number) {
    slots_[find(names_[number])] = number;
  }
}

}  // namespace vornix::console
