#pragma once

#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "arguments.h"
#include "failure.h"

namespace vornix::scenario {

class Scene;

using Values = std::vector<Value>;
// What a command found wrong; its line is filled in by the runner.
using Outcome = std::optional<Failure>;
using Executor = Outcome (*)(Scene&, const Values&);

// How a command stands in the strict account of events.
enum class Phase {
  Startup,  // `startup`, only as the first command
  Action,   // what the user does, and fixtures: every earlier event must have been taken
  Answer,   // queues an answer for a later dialog
  Expect,   // takes an event
  Check,    // looks at the program's state
};

struct CommandSpec {
  const char* name;
  std::vector<ArgKind> arguments;
  Phase phase;
  Executor run;
};

// Every command of the scenario language.
std::span<const CommandSpec> commands();
const CommandSpec* findCommand(const QString& name);

// A failure with both sides named, its line left for the runner.
inline Outcome mismatch(const QString& expected, const QString& saw) {
  return Failure{0, expected, saw};
}

// The typed arguments of a parsed command.
inline const QString& textAt(const Values& values, std::size_t index) {
  return std::get<QString>(values[index]);
}
inline std::int64_t countAt(const Values& values, std::size_t index) {
  return std::get<std::int64_t>(values[index]);
}
inline bool truthAt(const Values& values, std::size_t index) {
  return std::get<bool>(values[index]);
}
inline const std::optional<QString>& optionalTextAt(const Values& values, std::size_t index) {
  return std::get<std::optional<QString>>(values[index]);
}

}  // namespace vornix::scenario
