#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vornix {

// What File > Open Recent offers again: a script opened or saved, or a game folder opened.
struct RecentItem {
  enum class Kind { Autoexec, Config, GameFolder };
  Kind kind = Kind::Autoexec;
  std::string path{};

  bool operator==(const RecentItem&) const = default;
};

inline constexpr std::size_t kMostRecentItems = 8;

// Puts `item` first, once, and keeps the kMostRecentItems used last.
void rememberRecent(std::vector<RecentItem>& items, RecentItem item);

}  // namespace vornix
