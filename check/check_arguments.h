#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "text/result.h"

// What vornix-check's command line asks for.
namespace vornix {

// Stands for standard input where a file name would be.
inline constexpr std::string_view kStandardInput = "-";

struct ScriptSource {
  std::string path;          // or kStandardInput
  std::string_view givenBy;  // --autoexec or --config; empty when the file's name tells
};

struct CheckRequest {
  // Key: what one key does; Keys: what every bound key does.
  enum class Action : std::uint8_t { Check, Help, Version, Key, Keys };
  Action action = Action::Check;
  std::array<std::optional<ScriptSource>, 2> scripts;  // autoexec, config
  std::string key{};                                   // for Key
};

inline constexpr std::string_view kUsage =
    "usage: vornix-check [--key KEY | --keys] [--autoexec FILE] [--config FILE] [FILE]...\n"
    "       vornix-check --help | --version\n";

// The request, or what is wrong with the arguments, for standard error before the usage; an
// empty reason when the usage alone says it.
[[nodiscard]] Result<CheckRequest> readArguments(std::span<const std::string_view> arguments);

}  // namespace vornix
