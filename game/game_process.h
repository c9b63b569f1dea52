#pragma once

#include <filesystem>

// Whether the game runs on this machine: it writes config.cfg again when it quits.
namespace vornix::console {

// Looks for a process of the game (its executables on Linux and under Wine) among the processes
// that `processes` lists as Linux's /proc does.
[[nodiscard]] bool isGameRunning(const std::filesystem::path& processes = "/proc");

}  // namespace vornix::console
