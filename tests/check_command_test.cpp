// vornix-check: what it prints and how it exits.
#include "check/check_command.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/finding_kinds.h"
#include "support/temp_folder.h"

namespace vornix::testing {
namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome run(std::vector<std::string_view> arguments) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = runCheckCommand(arguments, out, err);
  return Outcome{status, out.str(), err.str()};
}

class CheckCommand : public ::testing::Test {
 protected:
  std::string write(const std::string& name, const std::string& bytes) {
    std::string path = folder.file(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  TempFolder folder;
};

TEST_F(CheckCommand, PrintsEachFindingWithItsFileAndLineThenASummary) {
  // Latin-1 bytes as the game's scripts hold them: the é is one character.
  const std::string autoexec =
      write("autoexec.cfg", "// \xE9t\xE9\r\nalias s1 a\r\nalias s1 b\r\n");
  const std::string config = write("config.cfg", "bind \"w\" \"+forward\"\nbind \"k\" \"say hi\n");
  const Outcome r = run({"--config", config, "--autoexec", autoexec});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, autoexec + ":2: alias s1 is defined again on line 3, which wins\n" + config +
                       ":2: a double quote is never closed: the game reads the rest of the "
                       "command as one word\nvornix-check: 2 findings\n");
  EXPECT_EQ(r.err, "");
}

TEST_F(CheckCommand, ExitsZeroWhenNothingIsFound) {
  const Outcome r = run({"--config", write("config.cfg", "bind \"w\" \"+forward\"\n")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "vornix-check: nothing found\n");
}

TEST_F(CheckCommand, ExitsTwoWithTheReasonForAFileItCannotRead) {
  const std::string missing = folder.file("missing.cfg");
  const Outcome r = run({"--autoexec", missing});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "vornix-check: Could not open " + missing + ": No such file or directory\n");
}

TEST_F(CheckCommand, ExitsTwoWithTheUsageForWrongArguments) {
  for (const auto& arguments : std::vector<std::vector<std::string_view>>{
           {}, {"--config"}, {"config.cfg"}, {"--verbose", "x"}}) {
    const Outcome r = run(arguments);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "usage: vornix-check [--autoexec FILE] [--config FILE]\n");
  }
  const Outcome help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("a bind that runs an alias no script defines"), std::string::npos);
}

TEST_F(CheckCommand, ExitsTwoForAnOptionGivenTwice) {
  const std::string autoexec = write("autoexec.cfg", "alias s1 a\n");
  const std::string config = write("config.cfg", "bind k s1\n");
  for (const auto& [arguments, option] :
       std::vector<std::pair<std::vector<std::string_view>, std::string_view>>{
           {{"--autoexec", autoexec, "--autoexec", autoexec}, "--autoexec"},
           {{"--config", config, "--autoexec", autoexec, "--config", autoexec}, "--config"},
           {{"--config", config, "--config", folder.file("missing.cfg")}, "--config"}}) {
    const Outcome r = run(arguments);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err,
              "vornix-check: " + std::string(option) +
                  " is given twice\nusage: vornix-check [--autoexec FILE] [--config FILE]\n");
  }
}

TEST_F(CheckCommand, LeavesOutWhatDependsOnAScriptNotGivenAndSaysSo) {
  struct Case {
    std::string_view name;
    std::optional<std::string> autoexec;
    std::optional<std::string> config;
    int status;
    std::string out;  // $ stands for the folder of the scripts
  };
  const std::vector<Case> cases = {
      {"ConfigAlone", std::nullopt, "bind F3 buyak\nbind k +jump\nbind k +duck\n", 1,
       "$config.cfg:2: k is bound again on line 3, which wins\n"
       "vornix-check: autoexec.cfg was not read, so 1 finding that depends on it is left out\n"
       "vornix-check: 1 finding\n"},
      {"AutoexecAlone", "alias +z \"bind MOUSE2 -z\"\nalias +y \"bind MOUSE3 -y\"\n", std::nullopt,
       0,
       "vornix-check: config.cfg was not read, so 2 findings that depend on it are left out\n"
       "vornix-check: nothing found\n"},
      {"BothWithAnEmptyAutoexec", "", "bind F3 buyak\n", 1,
       "$config.cfg:1: F3 runs buyak, which no script defines as an alias\n"
       "vornix-check: 1 finding\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> paths;
    std::vector<std::string_view> arguments;
    paths.reserve(2);
    for (const auto& [option, text] :
         {std::pair{"--autoexec", c.autoexec}, {"--config", c.config}}) {
      if (text) {
        paths.push_back(write(std::string(option + 2) + ".cfg", *text));
        arguments.insert(arguments.end(), {option, paths.back()});
      }
    }
    std::string expected = c.out;
    for (std::size_t at = expected.find('$'); at != std::string::npos;
         at = expected.find('$', at)) {
      expected.replace(at, 1, folder.file(""));
    }
    const Outcome r = run(arguments);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(CheckCommand, HelpListsEachFindingKindOnceWithItsSeverity) {
  const Outcome help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.find_first_of("{}"), std::string::npos);
  std::size_t from = 0;
  for (const console::FindingKind& kind : console::findingKinds()) {
    const std::string text = console::helpLineOf(kind) + "\n";
    const std::size_t at = help.out.find(text, from);
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_EQ(help.out.find(text, at + text.size()), std::string::npos) << text;
    const std::size_t start = help.out.rfind('\n', at) + 1;
    std::istringstream lead(help.out.substr(start, at - start));
    std::string severity;
    lead >> severity;
    EXPECT_EQ(severity, console::severityName(kind.severity)) << text;
    from = at + text.size();
  }
  EXPECT_NE(help.out.find("\n  error    a command over 1023 characters\n"), std::string::npos);
}

}  // namespace
}  // namespace vornix::testing
