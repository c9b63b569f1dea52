#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "bench_failure.h"
#include "opening_interaction.h"
#include "ui/program.h"
#include "ui/program_clock.h"

namespace vornix::bench {

// Vornix as its main() starts it, once its start-up is over: a user who opens `file` at every Open
// command, the real clock, and settings in a folder of its own, so that a benchmark leaves the
// settings of the user who runs it alone.
class RunningProgram {
 public:
  explicit RunningProgram(const std::string& file)
      : interaction_(file),
        settings_(settingsFolder_.filePath(QStringLiteral("vornix.ini")), QSettings::IniFormat),
        program_(interaction_, clock_, settings_) {
    constexpr int kStartUpMs = 10000;
    check(QTest::qWaitFor([this] { return program_.splash() == nullptr; }, kStartUpMs),
          "the start-up never ended");
  }

  Program& program() { return program_; }

 private:
  OpeningInteraction interaction_;
  RealProgramClock clock_;
  const QTemporaryDir settingsFolder_;
  QSettings settings_;
  Program program_;
};

}  // namespace vornix::bench
