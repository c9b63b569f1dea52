#include "check/check_command.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "documents/script_file.h"
#include "game/script_check.h"
#include "game/scripts_reading.h"
#include "text/text_encoding.h"

namespace vornix {
namespace {

constexpr std::string_view kUsage = "usage: vornix-check [--autoexec FILE] [--config FILE]\n";

constexpr std::string_view kHelp =
    "Checks Counter-Strike scripts the way the game reads them and prints every line that the\n"
    "game reads differently from what it looks like, as FILE:LINE: message:\n"
    "  - a double quote that is never closed;\n"
    "  - an alias name over 31 characters, a word over 514, a command over 1023;\n"
    "  - a bind of something that is no key;\n"
    "  - an alias defined twice or a key bound twice in one script (and which line wins), or in\n"
    "    both scripts (whichever the game runs last wins);\n"
    "  - a bind that runs an alias no script defines;\n"
    "  - an alias named like a game command.\n"
    "The autoexec script is the one given with --autoexec, the config script the one given with\n"
    "--config; at least one is needed. Exit status: 0 nothing found, 1 findings, 2 a file that\n"
    "cannot be read or wrong arguments.\n";

struct Input {
  std::string path;
  std::string text;  // UTF-8, as the program holds scripts
};

}  // namespace

int runCheckCommand(std::span<const std::string_view> arguments, std::ostream& out,
                    std::ostream& err) {
  std::array<std::optional<Input>, 2> inputs;  // autoexec, config
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view option = arguments[i];
    if (option == "--help" || option == "-h") {
      out << kUsage << "\n" << kHelp;
      return 0;
    }
    const bool autoexec = option == "--autoexec";
    if ((!autoexec && option != "--config") || i + 1 == arguments.size()) {
      err << kUsage;
      return 2;
    }
    inputs[autoexec ? 0 : 1] = Input{std::string(arguments[++i]), {}};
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
  const auto findings = console::checkScripts(reading);
  for (const console::Finding& finding : findings) {
    const auto& input = inputs[finding.script == console::Script::Autoexec ? 0 : 1];
    out << input->path << ":" << finding.line << ": " << messageOf(finding, reading) << "\n";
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
