#include "check/check_command.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "documents/script_file.h"
#include "game/finding_kinds.h"
#include "game/script_check.h"
#include "game/scripts_reading.h"
#include "text/text_encoding.h"

namespace vornix {
namespace {

constexpr std::string_view kUsage = "usage: vornix-check [--autoexec FILE] [--config FILE]\n";

// Before the finding kinds' lines.
constexpr std::string_view kAbout =
    "Checks Counter-Strike scripts the way the game reads them and prints every line that the\n"
    "game reads differently from what it looks like, as FILE:LINE: message. It finds, as an\n"
    "error where the game ignores or misreads the line and as a warning for a conflict or a\n"
    "likely mistake:\n";

// After them.
constexpr std::string_view kArguments =
    "The autoexec script is the one given with --autoexec, the config script the one given with\n"
    "--config; at least one is needed, each at most once. With one alone, the findings that\n"
    "depend on the other are left out, and a line says how many. Exit status: 0 nothing found,\n"
    "1 findings, 2 a file that cannot be read or wrong arguments.\n";

void printHelp(std::ostream& out) {
  constexpr std::size_t kSeverityWidth = 9;
  out << kUsage << "\n" << kAbout;
  for (const console::FindingKind& kind : console::findingKinds()) {
    const std::string_view severity = console::severityName(kind.severity);
    out << "  " << severity << std::string(kSeverityWidth - severity.size(), ' ')
        << console::helpLineOf(kind) << "\n";
  }
  out << kArguments;
}

struct Input {
  std::string path;
  std::string text;  // UTF-8, as the program holds scripts
};

using Inputs = std::array<std::optional<Input>, 2>;  // autoexec, config

// The reading holds a script that was not given as empty, though it is unknown: the other is
// then checked alone.
console::OneScriptCheck check(const console::ScriptsReading& reading, const Inputs& inputs) {
  if (inputs[0] && inputs[1]) {
    return {console::checkScripts(reading), 0};
  }
  return console::checkOneScript(reading,
                                 inputs[0] ? console::Script::Autoexec : console::Script::Config);
}

}  // namespace

int runCheckCommand(std::span<const std::string_view> arguments, std::ostream& out,
                    std::ostream& err) {
  Inputs inputs;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    if (option == "--help" || option == "-h") {
      printHelp(out);
      return 0;
    }
    const bool autoexec = option == "--autoexec";
    if ((!autoexec && option != "--config") || i + 1 == arguments.size()) {
      err << kUsage;
      return 2;
    }
    auto& input = inputs[autoexec ? 0 : 1];
    // Neither of two files is the one meant more than the other.
    if (input) {
      err << "vornix-check: " << option << " is given twice\n" << kUsage;
      return 2;
    }
    input = Input{std::string(arguments[++i]), {}};
  }
  if (!inputs[0] && !inputs[1]) {
    err << kUsage;
    return 2;
  }
  for (auto& input : inputs) {
    if (!input) {
      continue;
    }
    const Result<std::string> read = readScriptFile(input->path);
    if (read.failed()) {
      err << "vornix-check: " << read.reason() << "\n";
      return 2;
    }
    input->text = latin1ToUtf8(read.value());
  }
  const console::ScriptsReading reading(inputs[0] ? inputs[0]->text : std::string_view(),
                                        inputs[1] ? inputs[1]->text : std::string_view());
  const auto [findings, leftOut] = check(reading, inputs);
  for (const console::Finding& finding : findings) {
    const auto& input = inputs[finding.script == console::Script::Autoexec ? 0 : 1];
    out << input->path << ":" << finding.line << ": " << messageOf(finding, reading) << "\n";
  }
  if (leftOut > 0) {
    out << "vornix-check: "
        << console::scriptName(inputs[0] ? console::Script::Config : console::Script::Autoexec)
        << " was not read, so " << leftOut
        << (leftOut == 1 ? " finding that depends on it is" : " findings that depend on it are")
        << " left out\n";
  }
  if (findings.empty()) {
    out << "vornix-check: nothing found\n";
    return 0;
  }
  out << "vornix-check: " << findings.size() << (findings.size() == 1 ? " finding" : " findings")
      << "\n";
  return 1;
}

}  // namespace vornix
