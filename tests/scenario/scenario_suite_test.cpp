// The suite of scenarios as a whole: every file reads as the language says and tells what it
// shows, and together they use every command of the language.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <set>
#include <string>
#include <variant>

#include "command_table.h"
#include "scenario_file.h"

namespace vornix::scenario {
namespace {

// Collects the *.scn files directly in the folder fixed at build time by VORNIX_SCENARIO_FOLDER,
// as paths, skipping subfolders.
QStringList suiteFiles() {
  const QDir folder(QStringLiteral(VORNIX_SCENARIO_FOLDER));
  QStringList files;
  for (const QString& name : folder.entryList({QStringLiteral("*.scn")}, QDir::Files)) {
    files.append(folder.filePath(name));
  }
  return files;
}

TEST(ScenarioSuiteTest, EveryFileReadsAndSaysWhatItShowsFirst) {
  const QStringList files = suiteFiles();
  // An empty list fails at once; otherwise every check below would pass with nothing to check.
  ASSERT_FALSE(files.isEmpty());
  for (const QString& path : files) {
    SCOPED_TRACE(path.toStdString());
    const auto read = readScenario(path);
    // A read error is reported with its line, and the loop goes on, so one run lists every broken
    // file.
    if (const auto* failure = std::get_if<Failure>(&read)) {
      ADD_FAILURE() << "line " << failure->line << ": " << failure->text().toStdString();
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first line must be a # comment, the one that says what the scenario shows.
    EXPECT_TRUE(file.readLine().startsWith("# "));
  }
}

TEST(ScenarioSuiteTest, EveryCommandIsUsedByAScenario) {
  std::set<std::string> used;
  for (const QString& path : suiteFiles()) {
    const auto read = readScenario(path);
    // A file that fails to read adds no commands here; the test above reports it.
    if (const auto* steps = std::get_if<std::vector<Step>>(&read)) {
      for (const Step& step : *steps) {
        used.insert(step.command->name);
      }
    }
  }
  for (const CommandSpec& command : commands()) {
    EXPECT_TRUE(used.count(command.name) == 1) << command.name << " is used by no scenario";
  }
}

TEST(ScenarioSuiteTest, EveryEventIsExpectedByAScenario) {
  std::set<Event::Kind> expected;
  for (const QString& path : suiteFiles()) {
    const auto read = readScenario(path);
    if (const auto* steps = std::get_if<std::vector<Step>>(&read)) {
      for (const Step& step : *steps) {
        // Only steps whose first value is an event pattern count, so each expect step adds its
        // event kind.
        const auto* pattern =
            step.values.empty() ? nullptr : std::get_if<EventPattern>(&step.values.front());
        if (pattern != nullptr) {
          expected.insert(pattern->kind);
        }
      }
    }
  }
  // Six kinds: beep, message, prompt and the open, save and font dialogs, the same kinds the
  // pattern parser lists.
  EXPECT_EQ(expected.size(), 6U);
}

}  // namespace
}  // namespace vornix::scenario
