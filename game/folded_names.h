#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vornix::console {

// Names as the game compares them (foldedCharacter), each numbered in the order first met: a
// table that keeps views of them, without a folded copy or an allocation of each.
class FoldedNames {
 public:
  // Room for that many names without growing.
  void reserve(std::size_t names);
  // The name's number, the next one if it is new.
  std::size_t add(std::string_view name);
  [[nodiscard]] std::optional<std::size_t> numberOf(std::string_view name) const;
  [[nodiscard]] bool contains(std::string_view name) const { return numberOf(name).has_value(); }
  [[nodiscard]] std::size_t size() const { return names_.size(); }

 private:
  static constexpr std::size_t kEmpty = SIZE_MAX;

  // The slot that holds the name, or the empty one where it would go: at most half the slots
  // are taken.
  [[nodiscard]] std::size_t find(std::string_view name) const;
  void rehash(std::size_t slots);

  std::vector<std::size_t> slots_;
  std::vector<std::string_view> names_;
};

}  // namespace vornix::console
