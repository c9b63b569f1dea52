// vornix-check: what it prints and how it exits.
#include "check/check_command.h"

#include <gtest/gtest.h>

#include <filesystem>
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

// Holds the exit status and everything written to standard output and standard error in one run.
struct Outcome {
  int status;
  std::string out;
  std::string err;
};

// Argument errors print this text after their reason, and the tests compare it byte for byte.
constexpr std::string_view kUsage =
    "usage: vornix-check [--key KEY | --keys] [--autoexec FILE] [--config FILE] [FILE]...\n"
    "       vornix-check --help | --version\n";

// Feeds input as standard input and captures both output streams. The terminal encoding defaults
// to UTF-8, so tests that pass none expect UTF-8 output.
Outcome run(std::vector<std::string_view> arguments, const std::string& input = "",
            TerminalEncoding encoding = TerminalEncoding::Utf8) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = runCheckCommand(arguments, in, out, err, encoding);
  return Outcome{status, out.str(), err.str()};
}

class CheckCommand : public ::testing::Test {
 protected:
  // Binary mode keeps \r\n and Latin-1 bytes on disk unchanged. The returned full path is both the
  // argument and the prefix of each expected finding.
  std::string write(const std::string& name, const std::string& bytes) {
    std::string path = folder.file(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  TempFolder folder;
};

TEST_F(CheckCommand, PrintsEachFindingAsALinterDoesThenASummary) {
  // Latin-1 bytes as the game's scripts hold them: the é is one character.
  const std::string autoexec =
      write("autoexec.cfg", "// \xE9t\xE9\r\n\xE9; alias s1 a\r\nalias s1 b\r\n");
  const std::string config = write("config.cfg", "bind \"w\" \"+forward\"\nbind \"k\" \"say hi\n");
  const Outcome r = run({"--config", config, "--autoexec", autoexec});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, autoexec + ":2:10: warning: alias s1 is defined again on line 3, which wins\n" +
                       config +
                       ":2:1: error: a double quote is never closed: the game reads the rest of "
                       "the command as one word\nvornix-check: 2 findings\n");
  EXPECT_EQ(r.err, "");
}

// A name from a script reads as the program reads the script (UTF-8 where its bytes are, else
// Latin-1) and shows as the terminal shows its characters.
TEST_F(CheckCommand, PrintsNamesInTheTerminalsEncoding) {
  // Latin-1 é becomes a UTF-8 é on a UTF-8 terminal and stays a single byte on a Latin-1 one. A
  // UTF-8 é read from a script prints as a Latin-1 byte, and a character with no Latin-1 form
  // prints as "?". Column 6 points at F3, just after "bind ".
  struct Case {
    std::string_view name;
    TerminalEncoding terminal;
    std::string_view printed;
  };
  const Case cases[] = {
      {"achet\xE9", TerminalEncoding::Utf8, "achet\u00e9"},
      {"achet\xE9", TerminalEncoding::Latin1, "achet\xE9"},
      {"achet\xC3\xA9", TerminalEncoding::Latin1, "achet\xE9"},
      {"x\xE2\x88\x9A", TerminalEncoding::Utf8, "x\u221a"},
      {"x\xE2\x88\x9A", TerminalEncoding::Latin1, "x?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string config = write("config.cfg", "bind F3 " + std::string(c.name) + "\n");
    // An empty autoexec is still passed so that the undefined-alias finding is not left out, as
    // happens when autoexec.cfg is not read.
    const Outcome r = run({"--autoexec", write("autoexec.cfg", ""), config}, "", c.terminal);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, config + ":1:6: warning: F3 runs " + std::string(c.printed) +
                         ", which no script defines as an alias\nvornix-check: 1 finding\n");
  }
}

// "UTF-8" and "utf8" both count as UTF-8, and an ASCII codeset name falls back to Latin-1 like
// ISO-8859-1.
TEST(TerminalEncoding, IsUtf8OnlyForAUtf8CharacterSet) {
  for (const auto& [codeset, encoding] :
       {std::pair{"UTF-8", TerminalEncoding::Utf8}, std::pair{"utf8", TerminalEncoding::Utf8},
        std::pair{"ISO-8859-1", TerminalEncoding::Latin1},
        std::pair{"ANSI_X3.4-1968", TerminalEncoding::Latin1}}) {
    EXPECT_EQ(terminalEncodingOf(codeset), encoding) << codeset;
  }
}

// Editors and hooks hand over the file as they found it, or the text of an unsaved buffer.
TEST_F(CheckCommand, TakesScriptsByTheirFileNamesOrFromStandardInput) {
  // Files given without an option are placed by name regardless of case, so sub/AutoExec.CFG is
  // read as autoexec and Config.cfg as config. The expected configFinding and undefined strings
  // omit the path, so each one is prefixed separately with the config path or "<stdin>".
  std::filesystem::create_directory(folder.file("sub"));
  const std::string autoexec = write("sub/AutoExec.CFG", "alias s1 a\nalias s1 b\n");
  const std::string config = write("Config.cfg", "bind k s1\nbind k s2\n");
  const std::string autoexecFinding =
      autoexec + ":1:7: warning: alias s1 is defined again on line 2, which wins\n";
  const std::string configFinding = ":1:6: warning: k is bound again on line 2, which wins\n";
  const std::string undefined = ":2:6: warning: k runs s2, which no script defines as an alias\n";
  const Outcome both = run({config, autoexec});
  EXPECT_EQ(both.out, autoexecFinding + config + configFinding + config + undefined +
                          "vornix-check: 3 findings\n");
  // After --config, "-" reads the script from standard input, and its findings are labelled
  // "<stdin>".
  const Outcome piped = run({autoexec, "--config", "-"}, "bind k s1\nbind k s2\n");
  EXPECT_EQ(piped.out, autoexecFinding + "<stdin>" + configFinding + "<stdin>" + undefined +
                           "vornix-check: 3 findings\n");
  for (const Outcome& r : {both, piped}) {
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "");
  }
}

// --key follows F5 through the alias buy_de to a purchase summary with its total. The binding
// location uses the base file name rather than the full path. An unbound key prints "free" with
// status 0, while a name the game does not know gives status 2.
TEST_F(CheckCommand, PrintsWhatAKeyDoes) {
  const std::string autoexec =
      write("autoexec.cfg",
            "alias buy_de \"buy; menuselect 1; menuselect 3; buy; menuselect 8; menuselect 2\"\n"
            "bind F6 say caf\xe9 au lait\n");
  const std::string config = write("config.cfg", "bind \"F5\" \"buy_de\"\nbind MOUSE2 +attack2\n");
  const Outcome one = run({"--key", "F5", autoexec, config});
  EXPECT_EQ(one.status, 0);
  EXPECT_EQ(one.out,
            "F5: buys Desert Eagle, Kevlar Vest & Helmet ($1,650); bound to buy_de in config.cfg "
            "line 1\n");
  EXPECT_EQ(run({"--key", "F7", autoexec, config}).out, "F7: free\n");
  // With a Latin-1 terminal, the é byte is printed unchanged in both the spoken text and the
  // binding. A + command is described as acting while the key is held.
  const Outcome every = run({autoexec, config, "--keys"}, "", TerminalEncoding::Latin1);
  EXPECT_EQ(every.status, 0);
  EXPECT_EQ(every.out,
            "F5: buys Desert Eagle, Kevlar Vest & Helmet ($1,650); bound to buy_de in config.cfg "
            "line 1\n"
            "F6: says \"caf\xe9 au lait\"; bound to say caf\xe9 au lait in autoexec.cfg line 2\n"
            "MOUSE2: while held, +attack2; bound to +attack2 in config.cfg line 2\n");
  const Outcome noKey = run({"--key", "F13", config});
  EXPECT_EQ(noKey.status, 2);
  EXPECT_EQ(noKey.err, "vornix-check: F13 names no key the game knows\n");
  // Asking for both --key and --keys is an argument error, so the usage follows the reason.
  const Outcome both = run({"--key", "F5", "--keys", config});
  EXPECT_EQ(both.status, 2);
  EXPECT_EQ(both.err,
            "vornix-check: --key and --keys ask for one thing each: give one of them "
            "once\n" +
                std::string(kUsage));
}

TEST_F(CheckCommand, PrintsItsVersion) {
  const Outcome r = run({"--version"});
  EXPECT_EQ(r.status, 0);
  // VORNIX_VERSION is joined to the neighbouring literals, so it must expand to a string literal.
  EXPECT_EQ(r.out, "vornix-check " VORNIX_VERSION "\n");
}

TEST_F(CheckCommand, ExitsZeroWhenNothingIsFound) {
  const Outcome r = run({"--config", write("config.cfg", "bind \"w\" \"+forward\"\n")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "vornix-check: nothing found\n");
}

// An unreadable file is not an argument error: the reason goes to standard error without the
// usage, and standard output stays empty.
TEST_F(CheckCommand, ExitsTwoWithTheReasonForAFileItCannotRead) {
  const std::string missing = folder.file("missing.cfg");
  const Outcome r = run({"--autoexec", missing});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "vornix-check: Could not open " + missing + ": No such file or directory\n");
}

// No arguments, an option missing its file and an unknown option each print only the usage. --help
// instead exits 0 and writes to standard output.
TEST_F(CheckCommand, ExitsTwoWithTheUsageForWrongArguments) {
  for (const auto& arguments :
       std::vector<std::vector<std::string_view>>{{}, {"--config"}, {"--verbose", "config.cfg"}}) {
    const Outcome r = run(arguments);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, kUsage);
  }
  const Outcome help = run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("a bind that runs an alias no script defines"), std::string::npos);
}

// A repeated option is reported even when the second file is missing. AUTOEXEC.cfg is never
// created yet still collides with autoexec.cfg, so these arguments are checked before any file is
// opened, and names are compared without regard to case.
TEST_F(CheckCommand, ExitsTwoForAScriptGivenTwiceOrAFileItCannotPlace) {
  const std::string autoexec = write("autoexec.cfg", "alias s1 a\n");
  const std::string config = write("config.cfg", "bind k s1\n");
  const std::string other = write("binds.cfg", "bind k s1\n");
  const std::string missing = folder.file("missing.cfg");
  const std::string capitals = folder.file("AUTOEXEC.cfg");
  const std::vector<std::pair<std::vector<std::string_view>, std::string>> cases = {
      {{"--autoexec", autoexec, "--autoexec", autoexec}, "--autoexec is given twice"},
      {{"--config", config, "--autoexec", autoexec, "--config", autoexec},
       "--config is given twice"},
      {{"--config", config, "--config", missing}, "--config is given twice"},
      {{config, "--config", other},
       "two files are given for config.cfg: " + config + " and " + other},
      {{autoexec, capitals},
       "two files are given for autoexec.cfg: " + autoexec + " and " + capitals},
      {{other},
       other + " is neither autoexec.cfg nor config.cfg: give it with --autoexec "
               "or --config"},
      {{"-"},
       "- reads standard input, which needs --autoexec or --config before it to "
       "tell which script it is"},
      {{"--autoexec", "-", "--config", "-"}, "standard input can be read for one script only"}};
  for (const auto& [arguments, reason] : cases) {
    const Outcome r = run(arguments);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "vornix-check: " + reason + "\n" + std::string(kUsage));
  }
}

// Findings that need the script that was not given are counted in a note rather than printed, and
// they do not raise the status. AutoexecAlone exits 0 with 2 findings left out, while an empty
// autoexec still counts as read and adds no note.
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
       "$config.cfg:2:6: warning: k is bound again on line 3, which wins\n"
       "vornix-check: autoexec.cfg was not read, so 1 finding that depends on it is left out\n"
       "vornix-check: 1 finding\n"},
      {"AutoexecAlone", "alias +z \"bind MOUSE2 -z\"\nalias +y \"bind MOUSE3 -y\"\n", std::nullopt,
       0,
       "vornix-check: config.cfg was not read, so 2 findings that depend on it are left out\n"
       "vornix-check: nothing found\n"},
      {"BothWithAnEmptyAutoexec", "", "bind F3 buyak\n", 1,
       "$config.cfg:1:6: warning: F3 runs buyak, which no script defines as an alias\n"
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
        // option + 2 skips the leading "--", so "--autoexec" writes autoexec.cfg and "--config"
        // writes config.cfg.
        paths.push_back(write(std::string(option + 2) + ".cfg", *text));
        arguments.insert(arguments.end(), {option, paths.back()});
      }
    }
    std::string expected = c.out;
    // The replacement relies on folder.file("") followed by a file name giving the same path that
    // write returned. The search resumes at the replaced position, and the folder path holds no
    // '$' to match again.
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

// Help must contain no leftover braces. The search starts after the previous match, so kinds must
// appear in findingKinds() order and each exactly once. The first word on each kind's line must be
// its severity. If a help line is the first line of output, rfind returns npos and adding 1 wraps
// to 0.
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
  // The over-long-command kind is expected as an error, with a 1023-character limit and this exact
  // spacing.
  EXPECT_NE(help.out.find("\n  error    a command over 1023 characters\n"), std::string::npos);
}

}  // namespace
}  // namespace vornix::testing
