#include "game/game_process.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "game/console.h"

namespace vornix::console {
namespace {

// The engine's executables that run the game: Linux's own, and Windows' under Wine, where the
// process bears the name of the .exe it runs.
constexpr std::array<std::string_view, 2> kGameExecutables = {"hl_linux", "hl.exe"};

bool isProcessNumber(const std::string& name) {
  return !name.empty() &&
         std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool isGameRunning(const std::filesystem::path& processes) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(processes, error)) {
    if (!isProcessNumber(entry.path().filename().string())) {
      continue;
    }
    std::ifstream comm(entry.path() / "comm");
    std::string name;
    if (!std::getline(comm, name)) {
      continue;
    }
    if (std::any_of(kGameExecutables.begin(), kGameExecutables.end(),
                    [&name](std::string_view game) { return equalsIgnoringCase(name, game); })) {
      return true;
    }
  }
  return false;
}

}  // namespace vornix::console
