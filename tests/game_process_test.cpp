// Whether the game runs: its processes among those that /proc lists.
#include "game/game_process.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_folder.h"

namespace vornix::console {
namespace {

// A folder laid out as /proc: a folder a process, named by its number, with its name in `comm`.
bool runningAmong(const std::vector<std::pair<std::string, std::string>>& processes) {
  const testing::TempFolder folder;
  for (const auto& [number, name] : processes) {
    std::filesystem::create_directory(folder.file(number));
    std::ofstream(folder.file(number + "/comm")) << name << "\n";
  }
  return isGameRunning(folder.file(""));
}

TEST(GameProcess, IsFoundByItsExecutablesNameOnLinuxAndUnderWine) {
  EXPECT_FALSE(runningAmong({}));
  EXPECT_FALSE(runningAmong({{"1", "systemd"}, {"200", "bash"}, {"300", "hl_linuxx"}}));
  EXPECT_TRUE(runningAmong({{"1", "systemd"}, {"4242", "hl_linux"}}));
  EXPECT_TRUE(runningAmong({{"77", "HL.EXE"}}));
  // Only processes count: a folder not named by a number is none.
  EXPECT_FALSE(runningAmong({{"self", "hl_linux"}}));
  EXPECT_FALSE(isGameRunning("/nonexistent/proc"));
}

}  // namespace
}  // namespace vornix::console
