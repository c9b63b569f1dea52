#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "scenario_interaction.h"
#include "support/manual_clock.h"
#include "support/temporary_settings.h"

class QWidget;

namespace vornix {
class Program;
class Session;
}  // namespace vornix

namespace vornix::scenario {

// One scenario file's world: a fresh program on a clock that only the scenario moves, answered by
// the scenario, in a fresh empty working folder that is the current folder while it lives.
class Scene {
 public:
  Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  Scene(Scene&&) = delete;
  Scene& operator=(Scene&&) = delete;
  ~Scene();

  // False when the working folder could not be made.
  [[nodiscard]] bool isReady() const { return program_ != nullptr; }
  // Lets the program's start-up run to its end: the main window shown and active, the splash gone.
  void finishStartup();

  Program& program() { return *program_; }
  Session& session();
  ScenarioInteraction& interaction() { return interaction_; }
  ManualProgramClock& clock() { return clock_; }

  // `Form1`, `splash_screen`, `about`, `howtouse`, the tool windows `keymap` and `scriptcheck`, or
  // `ondisk`, the file last shown beside the main window, while it exists.
  QWidget* window(const QString& name);
  // Delivers what the program and the platform have posted, deferred deletions included.
  static void settle();

 private:
  QTemporaryDir folder_;
  QString previousFolder_;
  ManualProgramClock clock_;
  testing::TemporarySettings settings_;
  ScenarioInteraction interaction_;
  std::unique_ptr<Program> program_;
};

}  // namespace vornix::scenario
