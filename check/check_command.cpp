/*
 * Runs vornix-check. Arguments are read first, and help and version are answered without reading
 * any script. Otherwise each given script is read from its file or from standard input, its
 * encoding is detected and it is decoded to UTF-8, and one ScriptsReading is built over both
 * scripts. That reading then either answers --key or --keys, or is checked, its findings printed
 * as FILE:LINE:COLUMN lines followed by a summary. Text goes out unchanged to a UTF-8 terminal and
 * as Latin-1 otherwise. The exit status is 0 when nothing is found, 1 on findings and 2 on any
 * reading or argument error.
 */
#include "check/check_command.h"

#include <array>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "check/check_arguments.h"
#include "documents/script_file.h"
#include "game/finding_column.h"
#include "game/finding_kinds.h"
#include "game/game_names.h"
#include "game/key_play.h"
#include "game/key_uses.h"
#include "game/script_check.h"
#include "game/scripts_reading.h"
#include "text/encoding.h"

namespace vornix {
namespace {

// Before the finding kinds' lines.
constexpr std::string_view kAbout =
    "Checks Counter-Strike scripts the way the game reads them and prints every line that the\n"
    "game reads differently from what it looks like, as FILE:LINE:COLUMN: SEVERITY: message,\n"
    "the column counted in characters of the line. It finds, as an error where the game ignores\n"
    "or misreads the line and as a warning for a conflict or a likely mistake:\n";

// After them.
constexpr std::string_view kArguments =
    "--key KEY prints what KEY does in the game when pressed and let go, and where it is bound;\n"
    "--keys prints the same for every bound key, one line each, in place of the findings.\n"
    "A FILE named autoexec.cfg or config.cfg, in any folder and letter case, is that script;\n"
    "--autoexec and --config name the autoexec and the config script whatever their file names,\n"
    "and with - read it from standard input. At least one script is needed, each at most once.\n"
    "With one alone, the findings that depend on the other are left out, and a line says how\n"
    "many. Exit status: 0 nothing found, 1 findings, 2 a file that cannot be read or wrong\n"
    "arguments.\n";

// Where standard input stands for a file in what is printed.
constexpr std::string_view kStandardInputName = "<stdin>";

void printHelp(std::ostream& out) {
  // Pads each severity name to this width so the kinds' descriptions line up; a seven-letter name
  // gets two spaces. Every severity name must be at most this long, or the subtraction wraps.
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
  std::string name;  // as printed
  std::string text;  // UTF-8, as the program holds scripts
};

using Inputs = std::array<std::optional<Input>, 2>;  // autoexec, config

// Reads to the end of the stream; only bad() counts as failure, so an empty input is an empty
// script.
Result<std::string> readStandardInput(std::istream& in) {
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    return Result<std::string>::failure("Could not read standard input");
  }
  return Result<std::string>::success(std::move(bytes));
}

// The reading holds a script that was not given as empty, though it is unknown: the other is
// then checked alone.
console::OneScriptCheck check(const console::ScriptsReading& reading, const Inputs& inputs) {
  // With both scripts given, nothing depends on an unread script, so the left-out count is 0.
  if (inputs[0] && inputs[1]) {
    return {console::checkScripts(reading), 0};
  }
  // The one given script is checked alone, and the check reports how many findings it leaves out.
  return console::checkOneScript(reading,
                                 inputs[0] ? console::Script::Autoexec : console::Script::Config);
}

// A character the terminal cannot show is shown as a question mark.
std::string inEncoding(const std::string& text, TerminalEncoding encoding) {
  // A UTF-8 terminal gets the text unchanged.
  return encoding == TerminalEncoding::Utf8 ? text : encodeReplacing(text, Encoding::Latin1);
}

void printFinding(const console::Finding& finding, const console::ScriptsReading& reading,
                  const Input& input, console::FindingColumns& columns, TerminalEncoding encoding,
                  std::ostream& out) {
  // The column comes from the finding's own script's FindingColumns, in characters of the line,
  // not bytes.
  out << input.name << ":" << finding.line << ":" << columns.columnOf(finding) << ": "
      << console::severityName(console::kindOf(finding.flaw).severity) << ": "
      << inEncoding(messageOf(finding, reading), encoding) << "\n";
}

// What the keys asked for do: one, or every bound key.
int printPlays(const CheckRequest& request, const console::ScriptsReading& reading,
               TerminalEncoding encoding, std::ostream& out, std::ostream& err) {
  const auto uses = console::keyUses(reading);
  const console::AliasesInForce aliases(reading);
  if (request.action == CheckRequest::Action::Keys) {
    for (const auto& [key, use] : uses) {
      out << key << ": " << inEncoding(console::describeKey(&use, aliases).text, encoding) << "\n";
    }
    return 0;
  }
  // The key as the user typed it is checked against the game's key names; an unknown name exits
  // with 2.
  const std::optional<std::string> key = console::keyOf(request.key);
  if (!key) {
    err << "vornix-check: " << request.key << " names no key the game knows\n";
    return 2;
  }
  // A known key that is bound nowhere is still described, with a null use.
  const auto found = uses.find(*key);
  out << request.key << ": "
      << inEncoding(
             console::describeKey(found == uses.end() ? nullptr : &found->second, aliases).text,
             encoding)
      << "\n";
  return 0;
}

}  // namespace

// Letter case is ignored, so "utf-8" and "UTF8" both give Utf8; any other codeset, empty included,
// gives Latin1.
TerminalEncoding terminalEncodingOf(std::string_view codeset) {
  return console::equalsIgnoringCase(codeset, "UTF-8") ||
                 console::equalsIgnoringCase(codeset, "UTF8")
             ? TerminalEncoding::Utf8
             : TerminalEncoding::Latin1;
}

int runCheckCommand(std::span<const std::string_view> arguments, std::istream& in,
                    std::ostream& out, std::ostream& err, TerminalEncoding encoding) {
  const Result<CheckRequest> request = readArguments(arguments);
  if (request.failed()) {
    // The reason is printed only when it is not empty, but the usage always is.
    if (!request.reason().empty()) {
      err << "vornix-check: " << request.reason() << "\n";
    }
    err << kUsage;
    return 2;
  }
  switch (request.value().action) {
    case CheckRequest::Action::Help:
      printHelp(out);
      return 0;
    case CheckRequest::Action::Version:
      out << "vornix-check " << VORNIX_VERSION << "\n";
      return 0;
    case CheckRequest::Action::Check:
    case CheckRequest::Action::Key:
    case CheckRequest::Action::Keys:
      break;
  }
  Inputs inputs;
  // Stops at the first script that cannot be read, with exit status 2.
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const auto& source = request.value().scripts[i];
    if (!source) {
      continue;
    }
    const bool standardInput = source->path == kStandardInput;
    Result<std::string> read = standardInput ? readStandardInput(in) : readScriptFile(source->path);
    if (read.failed()) {
      err << "vornix-check: " << read.reason() << "\n";
      return 2;
    }
    // Read as the program reads it, so that names print as the program shows them.
    std::string bytes = std::move(read).value();
    const Encoding detected = detectEncoding(bytes);
    // Standard input is printed as "<stdin>" in findings.
    inputs[i] = Input{standardInput ? std::string(kStandardInputName) : source->path,
                      decodeScript(std::move(bytes), detected).value()};
  }
  // A script that was not given is read as an empty text.
  const console::ScriptsReading reading(inputs[0] ? inputs[0]->text : std::string_view(),
                                        inputs[1] ? inputs[1]->text : std::string_view());
  // --key and --keys print key plays in place of the findings.
  if (request.value().action != CheckRequest::Action::Check) {
    return printPlays(request.value(), reading, encoding, out, err);
  }
  const auto [findings, leftOut] = check(reading, inputs);
  // One FieldColumns object per slot, built over that script's own text, so columns are counted in
  // the right line.
  std::array columns = {
      console::FindingColumns(reading, inputs[0] ? std::string_view(inputs[0]->text) : ""),
      console::FindingColumns(reading, inputs[1] ? std::string_view(inputs[1]->text) : "")};
  for (const console::Finding& finding : findings) {
    const auto script = static_cast<std::size_t>(finding.script);
    // Indexing inputs by the finding's script assumes every finding comes from a script that was
    // given.
    printFinding(finding, reading, *inputs[script], columns[script], encoding, out);
  }
  if (leftOut > 0) {
    // If the autoexec script was given, the one not read is config, and the other way round; e.g.
    // leftOut 3 prints "3 findings that depend on it are left out".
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
