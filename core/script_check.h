#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/key_uses.h"

// The lines of the two scripts that the game reads differently from what they look like.
namespace vornix::console {

struct Finding {
  Script script = Script::Autoexec;
  std::size_t line = 1;
  std::string message;  // what the game does with the line

  bool operator==(const Finding&) const = default;
};

// Every finding, autoexec.cfg's first, each script's by line.
std::vector<Finding> checkScripts(std::string_view autoexec, std::string_view config);

}  // namespace vornix::console
