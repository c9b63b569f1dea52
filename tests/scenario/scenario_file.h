#pragma once

#include <QString>
#include <variant>
#include <vector>

#include "command_table.h"
#include "failure.h"

namespace vornix::scenario {

// One command line of a scenario, read and checked against the language.
struct Step {
  int line = 0;
  const CommandSpec* command = nullptr;
  Values values;
};

// The steps of a scenario file, or why it is malformed (the first bad line).
std::variant<std::vector<Step>, Failure> readScenario(const QString& path);

}  // namespace vornix::scenario
