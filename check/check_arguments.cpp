/*
 * Turns vornix-check's command-line words into a CheckRequest. Help and version end the reading at
 * once, and --key or --keys set the single query. Every other word fills a script slot: either an
 * option followed by a path, which may be "-", or a bare file whose name tells which script it is.
 * Each slot and standard input may be used once, and at least one script is needed. A failure
 * carries a reason, or an empty one when the usage alone says it.
 */
#include "check/check_arguments.h"

#include <algorithm>
#include <filesystem>

#include "game/console.h"
#include "game/scripts_reading.h"

namespace vornix {
namespace {

// Pairs an option word with the script slot that its following path fills.
struct ScriptOption {
  std::string_view name;
  console::Script script;
};

constexpr std::array kScriptOptions = {ScriptOption{"--autoexec", console::Script::Autoexec},
                                       ScriptOption{"--config", console::Script::Config}};

// A file given without an option is the script its name says, in any folder and letter case.
std::optional<console::Script> scriptNamed(std::string_view path) {
  // Only the last path component is compared, so "cfg/AUTOEXEC.CFG" is the autoexec script.
  const std::string name = std::filesystem::path(path).filename().string();
  for (const console::Script script : console::kScripts) {
    if (console::equalsIgnoringCase(name, console::scriptName(script))) {
      return script;
    }
  }
  return std::nullopt;
}

// The message for a second file aimed at a slot that is already filled.
std::string twice(const ScriptSource& first, const ScriptSource& second, console::Script script) {
  // Neither of two files is the one meant more than the other.
  if (!first.givenBy.empty() && first.givenBy == second.givenBy) {
    return std::string(second.givenBy) + " is given twice";
  }
  return "two files are given for " + std::string(console::scriptName(script)) + ": " + first.path +
         " and " + second.path;
}

}  // namespace

Result<CheckRequest> readArguments(std::span<const std::string_view> arguments) {
  using Read = Result<CheckRequest>;
  CheckRequest request;
  bool standardInputTaken = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // Reading stops here, so words after --help are never looked at; words before it have already
    // passed.
    if (argument == "--help" || argument == "-h") {
      return Read::success({CheckRequest::Action::Help, {}});
    }
    if (argument == "--version") {
      return Read::success({CheckRequest::Action::Version, {}});
    }
    if (argument == "--key" || argument == "--keys") {
      // One question at a time: which key's answer would come first is nobody's guess.
      if (request.action != CheckRequest::Action::Check) {
        return Read::failure("--key and --keys ask for one thing each: give one of them once");
      }
      if (argument == "--keys") {
        request.action = CheckRequest::Action::Keys;
        continue;
      }
      // --key as the last word names no key.
      if (i + 1 == arguments.size()) {
        return Read::failure("");
      }
      request.action = CheckRequest::Action::Key;
      // Consumes the key word so the loop does not read it as a file.
      request.key = std::string(arguments[++i]);
      continue;
    }
    const auto* option = std::ranges::find(kScriptOptions, argument, &ScriptOption::name);
    std::optional<console::Script> script;
    // A bare file is its own path, with an empty givenBy.
    ScriptSource source{std::string(argument), {}};
    if (option != kScriptOptions.end()) {
      if (i + 1 == arguments.size()) {
        return Read::failure("");
      }
      script = option->script;
      source = ScriptSource{std::string(arguments[++i]), option->name};
    } else if (argument == kStandardInput) {
      return Read::failure(
          "- reads standard input, which needs --autoexec or --config before it to tell which "
          "script it is");
    } else if (argument.starts_with("-")) {
      return Read::failure("");
    } else {
      script = scriptNamed(argument);
      if (!script) {
        return Read::failure(std::string(argument) +
                             " is neither autoexec.cfg nor config.cfg: give it with "
                             "--autoexec or --config");
      }
    }
    // Slots are indexed by the script's value: autoexec first, config second.
    auto& slot = request.scripts[static_cast<std::size_t>(*script)];
    if (slot) {
      return Read::failure(twice(*slot, source, *script));
    }
    // "--autoexec - --config -" fills two different slots but fails here on the second "-".
    if (source.path == kStandardInput) {
      if (standardInputTaken) {
        return Read::failure("standard input can be read for one script only");
      }
      standardInputTaken = true;
    }
    slot = std::move(source);
  }
  // Options alone, such as just --key F1, give no script to read.
  if (!request.scripts[0] && !request.scripts[1]) {
    return Read::failure("");
  }
  return Read::success(std::move(request));
}

}  // namespace vornix
