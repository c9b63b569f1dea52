/*
 * Plays one scenario file: reads its steps, builds a fresh Scene under a DialogWatch, and runs
 * each step's command in order. After every command it settles the event loop and checks the
 * interaction and the watch for failures, stopping at the first one found. At the end, an event no
 * expect took or a queued answer no dialog used also fails the file.
 */
#include "runner.h"

#include <variant>

#include "dialog_watch.h"
#include "scenario_file.h"
#include "scene.h"

namespace vornix::scenario {
namespace {

std::optional<Failure> play(Scene& scene, DialogWatch& watch, const std::vector<Step>& steps) {
  ScenarioInteraction& interaction = scene.interaction();
  for (const Step& step : steps) {
    interaction.setLine(step.line);
    watch.setLine(step.line);
    // Before each action step, every event raised by earlier lines must already have been taken by
    // an expect line.
    if (step.command->phase == Phase::Action) {
      if (auto untaken =
              interaction.untakenEvent(QStringLiteral("before line %1").arg(step.line))) {
        return untaken;
      }
    }
    if (auto failure = step.command->run(scene, step.values)) {
      if (failure->line == 0) {
        failure->line = step.line;
      }
      return failure;
    }
    // Settling lets dialogs and events caused by the command run before the interaction and watch
    // are checked.
    Scene::settle();
    if (const auto& failure = interaction.dialogFailure()) {
      return failure;
    }
    if (const auto& failure = watch.failure()) {
      return failure;
    }
  }
  if (auto untaken = interaction.untakenEvent(QStringLiteral("by the end of the file"))) {
    return untaken;
  }
  // An untaken event is reported before a leftover answer; nullopt means the file passed.
  return interaction.leftoverAnswer();
}

}  // namespace

std::optional<Failure> runScenario(const QString& path) {
  auto read = readScenario(path);
  if (auto* failure = std::get_if<Failure>(&read)) {
    return *failure;
  }
  const auto& steps = std::get<std::vector<Step>>(read);
  // Declared before the scene, so its filter is installed while the scene is built and removed
  // only after the scene is destroyed.
  DialogWatch watch;
  Scene scene;
  if (!scene.isReady()) {
    return Failure{0, QStringLiteral("a fresh working folder"), QStringLiteral("none made")};
  }
  // A file that opens with a startup step runs startup itself; any other file, or an empty one,
  // gets the default startup here.
  if (steps.empty() || steps.front().command->phase != Phase::Startup) {
    scene.finishStartup();
  }
  return play(scene, watch, steps);
}

}  // namespace vornix::scenario
