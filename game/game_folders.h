#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Where the game keeps the scripts it reads: its `cstrike` folder, wherever the game was installed.
namespace vornix::console {

// The library folders that a Steam library list (libraryfolders.vdf) names, in its order, as it
// writes them: newer lists give each library a "path", older ones number the libraries.
[[nodiscard]] std::vector<std::string> steamLibraries(std::string_view libraryList);

// The `cstrike` folders that exist for the user whose home folder is `home`, where the game is
// usually installed: in the libraries of Steam for Linux, and under the Program Files folders of
// Wine prefixes, by the game's own installer or by Steam for Windows (with its libraries too).
// Each folder once, in that order.
[[nodiscard]] std::vector<std::filesystem::path> findGameFolders(const std::filesystem::path& home);

}  // namespace vornix::console
