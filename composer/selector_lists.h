#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace vornix {

// What every selector shows at start, whether or not its list holds it.
inline constexpr const char* kNoneSelected = "None Selected";

// A selector's list as start-up fills it.
struct StartupList {
  std::string_view selector;
  std::vector<std::string_view> entries;
};
// The lists of the chat, radio and key selectors; the loadout's lists come from its slots.
std::span<const StartupList> startupLists();

}  // namespace vornix
