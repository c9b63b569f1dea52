/*
 * Describes every kind of finding the script check reports and turns a finding into its message
 * text. The table of kinds is kept in the order of the Flaw enumerators, so kindOf finds an entry
 * by the flaw's number; compile-time checks enforce that order and run placeholdersMatch over
 * every entry. messageOf and helpLineOf walk a kind's text with forEachPiece. Each `{name}` in a
 * message is filled by the first Placeholder of the kind's fills that bears that name, and any
 * other name is filled with the kind's limit. A Placeholder reads the ScriptsReading through the
 * finding's script and its subject and other indexes.
 */
#include "game/finding_kinds.h"

#include <algorithm>

#include "game/console.h"

namespace vornix::console {
namespace {

// Pairs the two scripts: Autoexec gives Config, and every other script gives Autoexec. The "there"
// placeholders use this to reach the script a finding does not sit in.
Script otherScript(Script script) {
  return script == Script::Autoexec ? Script::Config : Script::Autoexec;
}

// finding.subject indexes the flawed commands of the finding's own script. Every placeholder that
// calls this declares Subject::Command, so the index is one into that list and not into the
// definitions.
const FlawedCommand& command(const Finding& finding, const ScriptsReading& reading) {
  return reading.flawedCommands(finding.script)[finding.subject];
}

// Each placeholder carries the name it fills, the subject and other index it needs, and a writer
// that appends to the text being built. These first ones copy a field of the flawed command as it
// stands.
constexpr Placeholder kLongAliasName{
    "name", Subject::Command, Other::None,
    [](std::string& text, const Finding& finding, const ScriptsReading& reading) {
      text += command(finding, reading).longAliasName;
    }};

constexpr Placeholder kSettingAliasName{
    "name", Subject::Command, Other::None,
    [](std::string& text, const Finding& finding, const ScriptsReading& reading) {
      text += command(finding, reading).settingName;
    }};

constexpr Placeholder kTailWord{
    "word", Subject::Command, Other::None,
    [](std::string& text, const Finding& finding, const ScriptsReading& reading) {
      text += command(finding, reading).tailWord;
    }};

constexpr Placeholder kRunEarly{
    "word", Subject::Command, Other::None,
    [](std::string& text, const Finding& finding, const ScriptsReading& reading) {
      text += command(finding, reading).runEarly;
    }};

constexpr Placeholder kDefinedOnLine{
    "number", Subject::Command, Other::None,
    [](std::string& text, const Finding& finding, const ScriptsReading& reading) {
      text += std::to_string(command(finding, reading).definedOnLine);
    }};

constexpr Placeholder kCutLength{
    "number", Subject::Command, Other::None,
    [](std::string& text, const Finding& finding, const ScriptsReading& reading) {
      text += std::to_string(command(finding, reading).cutLength);
    }};

constexpr Placeholder kLostTokenLength{
    "number", Subject::Command, Other::None,
    [](std::string& text, const Finding& finding, const ScriptsReading& reading) {
      text += std::to_string(command(finding, reading).lostTokenLength);
    }};

// With Subject::Definition, finding.subject indexes the definitions of the finding's script, so
// the name comes out as written in the script.
constexpr Placeholder kDefinedName{
    "name", Subject::Definition, Other::None,
    [](std::string& text, const Finding& finding, const ScriptsReading& reading) {
      text += reading.definitions(finding.script)[finding.subject].name;
    }};

// The bind's command as the reading holds it. A body the game joined from several words comes out
// with single blanks between them.
constexpr Placeholder kBindCommand{
    "command", Subject::Definition, Other::None,
    [](std::string& text, const Finding& finding, const ScriptsReading& reading) {
      text += reading.definitions(finding.script)[finding.subject].body;
    }};

// What letting go of the key runs first: its command's first word, its + turned into -.
constexpr Placeholder kRelease{
    "release", Subject::Definition, Other::None,
    [](std::string& text, const Finding& finding, const ScriptsReading& reading) {
      CommandReader reader(reading.definitions(finding.script)[finding.subject].body);
      Command first;
      // next passes over commands without a token, so this is the first command that has one. The
      // empty check covers a command whose only token was too long, and then nothing is written.
      if (reader.next(first) && !first.tokens.empty()) {
        text += '-';
        // Drops the token's first character and keeps the rest behind the '-'. For a body of
        // "+jump; say hi", the first token is "+jump" and the text gets "-jump".
        text += first.tokens.front().text.substr(1);
      }
    }};

constexpr Placeholder kRun{
    "runs", Subject::Definition, Other::Run,
    [](std::string& text, const Finding& finding, const ScriptsReading& reading) {
      // Here finding.other indexes the runs recorded for the finding's script, and the run's word
      // is the name that no script defines.
      text += reading.runs(finding.script)[finding.other].word;
    }};

constexpr Placeholder kLineHere{
    "number", Subject::Definition, Other::DefinitionHere,
    [](std::string& text, const Finding& finding, const ScriptsReading& reading) {
      // finding.other indexes a second definition in the same script: the later one, whose line
      // the message reports as the one that wins.
      text += std::to_string(reading.definitions(finding.script)[finding.other].line);
    }};

constexpr Placeholder kLineThere{
    "number", Subject::Definition, Other::DefinitionThere,
    [](std::string& text, const Finding& finding, const ScriptsReading& reading) {
      // finding.other indexes the definitions of the other script, not those of the finding's own
      // script.
      text += std::to_string(reading.definitions(otherScript(finding.script))[finding.other].line);
    }};

constexpr Placeholder kScriptThere{
    "script", Subject::Definition, Other::DefinitionThere,
    [](std::string& text, const Finding& finding, const ScriptsReading& /*reading*/) {
      // Needs nothing from the reading: the other script's name follows from the finding's script
      // alone.
      text += scriptName(otherScript(finding.script));
    }};

// The scripts that the two run with exec, which the check does not read.
constexpr Placeholder kExecuted{
    "files", Subject::Definition, Other::None,
    [](std::string& text, const Finding& /*finding*/, const ScriptsReading& reading) {
      // The separator stays empty until the first file is written, so a.cfg run by one script and
      // b.cfg run by the other give "a.cfg, b.cfg". Files come in the order of kScripts, and
      // within a script in the order the reading lists them.
      std::string_view separator;
      for (const Script script : kScripts) {
        for (const std::string_view file : reading.executed(script)) {
          text.append(separator).append(file);
          separator = ", ";
        }
      }
    }};

// An entry's position must equal its flaw's number. A `{limit}` in a message or help text takes
// the entry's .limit, and so does any placeholder name that none of its fills carries. Where two
// fills share a name, only the first of them is ever used.
constexpr std::array kKinds = {
    FindingKind{
        .flaw = Flaw::QuoteUnterminated,
        .severity = Severity::Error,
        .reads = Reads::ItsScript,
        .subject = Subject::Command,
        .other = Other::None,
        .message =
            "a double quote is never closed: the game reads the rest of the command as one word",
        .help = "a double quote that is never closed",
    },
    FindingKind{
        .flaw = Flaw::CommandCut,
        .severity = Severity::Error,
        .reads = Reads::ItsScript,
        .subject = Subject::Command,
        .other = Other::None,
        .message = "the command is {number} characters long: the game cuts it at {limit}",
        .fills = {kCutLength},
        .help = "a command over {limit} characters",
        .limit = kMaxCommandLength,
    },
    FindingKind{
        .flaw = Flaw::TailRuns,
        .severity = Severity::Error,
        .reads = Reads::ItsScript,
        .subject = Subject::Command,
        .other = Other::None,
        .message = "the rest of a command cut at {limit} characters runs on its own: {word}",
        .fills = {kTailWord},
        .help = "the rest of a command over {limit} characters, which runs on its own",
        .limit = kMaxCommandLength,
    },
    FindingKind{
        .flaw = Flaw::TokenLost,
        .severity = Severity::Error,
        .reads = Reads::ItsScript,
        .subject = Subject::Command,
        .other = Other::None,
        .message = "a word of {number} characters: the game drops it and the rest of the command",
        .fills = {kLostTokenLength},
        .help = "a word over {limit} characters",
        .limit = kMaxTokenLength,
    },
    FindingKind{
        .flaw = Flaw::AliasNameTooLong,
        .severity = Severity::Error,
        .reads = Reads::ItsScript,
        .subject = Subject::Command,
        .other = Other::None,
        .message = "the alias name {name} is longer than {limit} characters: the game refuses it",
        .fills = {kLongAliasName},
        .help = "an alias name over {limit} characters",
        .limit = kMaxAliasNameLength,
    },
    FindingKind{
        .flaw = Flaw::AliasNamedLikeSetting,
        .severity = Severity::Error,
        .reads = Reads::ItsScript,
        .subject = Subject::Command,
        .other = Other::None,
        .message = "the alias {name} has the name of a setting: the game refuses it",
        .fills = {kSettingAliasName},
        .help = "an alias named like a setting",
    },
    FindingKind{
        .flaw = Flaw::ReadingEnds,
        .severity = Severity::Error,
        .reads = Reads::ItsScript,
        .subject = Subject::Command,
        .other = Other::None,
        .message = "a NUL byte: the game reads nothing after it",
        .help = "a NUL byte, after which the game reads nothing",
    },
    FindingKind{
        .flaw = Flaw::LineBroken,
        .severity = Severity::Error,
        .reads = Reads::ItsScript,
        .subject = Subject::Command,
        .other = Other::None,
        .message = "the script is over {limit} bytes, so the game reads it line by line, where a "
                   "TAB or a character beyond ASCII breaks this line in two",
        .help = "a line that a TAB or a character beyond ASCII breaks, in a script over {limit} "
                "bytes",
        .limit = kCommandBufferSize,
    },
    FindingKind{
        .flaw = Flaw::RunBeforeDefined,
        .severity = Severity::Warning,
        .reads = Reads::ItsScript,
        .subject = Subject::Command,
        .other = Other::None,
        .message = "{word} runs here at load, before the script defines it on line {number}: "
                   "the game does not know it yet",
        .fills = {kRunEarly, kDefinedOnLine},
        .help = "an alias run at load before the script defines it",
    },
    FindingKind{
        .flaw = Flaw::AliasNamedLikeCommand,
        .severity = Severity::Error,
        .reads = Reads::ItsScript,
        .subject = Subject::Definition,
        .other = Other::None,
        .message = "the alias {name} has the name of a game command: keys bound to it never run it",
        .fills = {kDefinedName},
        .help = "an alias named like a game command",
    },
    FindingKind{
        .flaw = Flaw::NoKey,
        .severity = Severity::Error,
        .reads = Reads::ItsScript,
        .subject = Subject::Definition,
        .other = Other::None,
        .message = "{name} is no key: the game ignores this bind",
        .fills = {kDefinedName},
        .help = "a bind of something that is no key",
    },
    // Either script may define the alias.
    FindingKind{
        .flaw = Flaw::RunsNoAlias,
        .severity = Severity::Warning,
        .reads = Reads::BothScripts,
        .subject = Subject::Definition,
        .other = Other::Run,
        .message = "{name} runs {runs}, which no script defines as an alias",
        .fills = {kDefinedName, kRun},
        .help = "a bind that runs an alias no script defines",
    },
    FindingKind{
        .flaw = Flaw::RunsNoAliasPerhapsExecuted,
        .severity = Severity::Warning,
        .reads = Reads::BothScripts,
        .subject = Subject::Definition,
        .other = Other::Run,
        .message = "{name} runs {runs}, which no script defines as an alias; {files}, which a "
                   "script runs with exec, may define it",
        .fills = {kDefinedName, kRun, kExecuted},
        .help =
            "a bind that runs an alias no script defines, where a script runs another with exec",
    },
    FindingKind{
        .flaw = Flaw::AliasDefinedAgain,
        .severity = Severity::Warning,
        .reads = Reads::ItsScript,
        .subject = Subject::Definition,
        .other = Other::DefinitionHere,
        .message = "alias {name} is defined again on line {number}, which wins",
        .fills = {kDefinedName, kLineHere},
        .help = "an alias defined twice in one script, and which line wins",
    },
    FindingKind{
        .flaw = Flaw::KeyBoundAgain,
        .severity = Severity::Warning,
        .reads = Reads::ItsScript,
        .subject = Subject::Definition,
        .other = Other::DefinitionHere,
        .message = "{name} is bound again on line {number}, which wins",
        .fills = {kDefinedName, kLineHere},
        .help = "a key bound twice in one script, and which line wins",
    },
    FindingKind{
        .flaw = Flaw::AliasInBothScripts,
        .severity = Severity::Warning,
        .reads = Reads::BothScripts,
        .subject = Subject::Definition,
        .other = Other::DefinitionThere,
        .message = "alias {name} is defined in {script} too, on line {number}: whichever script "
                   "the game runs last wins",
        .fills = {kDefinedName, kScriptThere, kLineThere},
        .help = "an alias defined in both scripts, where whichever the game runs last wins",
    },
    FindingKind{
        .flaw = Flaw::KeyInBothScripts,
        .severity = Severity::Warning,
        .reads = Reads::BothScripts,
        .subject = Subject::Definition,
        .other = Other::DefinitionThere,
        .message = "{name} is bound in {script} too, on line {number}: whichever script the game "
                   "runs last wins",
        .fills = {kDefinedName, kScriptThere, kLineThere},
        .help = "a key bound in both scripts, where whichever the game runs last wins",
    },
    FindingKind{
        .flaw = Flaw::UnbindAllErases,
        .severity = Severity::Warning,
        .reads = Reads::BothScripts,
        .subject = Subject::Definition,
        .other = Other::DefinitionThere,
        .message = "the unbindall of {script} line {number} erases this bind of {name} where the "
                   "game runs autoexec.cfg first",
        .fills = {kDefinedName, kScriptThere, kLineThere},
        .help = "an autoexec.cfg bind that config.cfg's unbindall erases, where the game runs "
                "config.cfg last",
    },
    FindingKind{
        .flaw = Flaw::ReleaseUndefined,
        .severity = Severity::Warning,
        .reads = Reads::BothScripts,
        .subject = Subject::Definition,
        .other = Other::None,
        .message = "{name} runs {release} when let go, which no script defines: letting go does "
                   "nothing",
        .fills = {kDefinedName, kRelease},
        .help = "a key bound to +x where no script defines -x",
    },
    FindingKind{
        .flaw = Flaw::PressedAgainOnRelease,
        .severity = Severity::Warning,
        .reads = Reads::ItsScript,
        .subject = Subject::Definition,
        .other = Other::None,
        .message = "{name} runs {command}: letting go turns only the first + into -, and runs the "
                   "other + commands again",
        .fills = {kDefinedName, kBindCommand},
        .help = "a bind of several + commands, whose release turns only the first into -",
    },
    FindingKind{
        .flaw = Flaw::RunsEndlessly,
        .severity = Severity::Error,
        .reads = Reads::BothScripts,
        .subject = Subject::Definition,
        .other = Other::None,
        .message = "{name} runs an alias that runs itself endlessly, until the game's command "
                   "buffer overflows",
        .fills = {kDefinedName},
        .help = "a key that runs an alias that runs itself endlessly",
    },
    FindingKind{
        .flaw = Flaw::UnknownPurchases,
        .severity = Severity::Warning,
        .reads = Reads::BothScripts,
        .subject = Subject::Definition,
        .other = Other::None,
        .message = "{name} chooses buy-menu numbers that no buy menu of the game has there",
        .fills = {kDefinedName},
        .help = "a key whose menuselect numbers match no buy menu",
    },
};

// The table is looked up by the flaw's number.
static_assert([] {
  // Fails the build when an entry stands out of its flaw's place, which keeps the direct indexing
  // in kindOf correct.
  for (std::size_t i = 0; i < kKinds.size(); ++i) {
    if (static_cast<std::size_t>(kKinds[i].flaw) != i) {
      return false;
    }
  }
  return true;
}());

// Runs placeholdersMatch over every entry at compile time, so a kind whose placeholders fail it
// does not build.
static_assert(std::ranges::all_of(kKinds, placeholdersMatch));

// Indexed by the severity's number, so these names must stay in the order of Severity's
// enumerators.
constexpr std::array<std::string_view, 2> kSeverityNames = {"error", "warning"};

}  // namespace

// A view of the static table, valid for the whole run of the program.
std::span<const FindingKind> findingKinds() {
  return kKinds;
}

const FindingKind& kindOf(Flaw flaw) {
  // Direct indexing with no bounds check: flaw must be one of the enumerators the table lists.
  return kKinds[static_cast<std::size_t>(flaw)];
}

std::string_view severityName(Severity severity) {
  return kSeverityNames[static_cast<std::size_t>(severity)];
}

// Builds the message for one finding. Plain pieces are copied as they stand, and each named piece
// is handed to the first matching fill. A command cut from 1100 characters gives "the command is
// 1100 characters long: the game cuts it at 1023".
std::string messageOf(const Finding& finding, const ScriptsReading& reading) {
  const FindingKind& kind = kindOf(finding.flaw);
  std::string text;
  forEachPiece(
      kind.message, [&text](std::string_view plain) { text += plain; },
      [&](std::string_view name) {
        for (const Placeholder& fill : kind.fills) {
          if (fill.name == name) {
            fill.write(text, finding, reading);
            return true;
          }
        }
        // A name that no fill carries, which here is `{limit}`, gets the kind's limit in decimal.
        text += std::to_string(kind.limit);
        return true;
      });
  return text;
}

// A help line describes a whole kind rather than one finding, so every placeholder in it takes the
// kind's limit, whatever its name. TokenLost gives "a word over 514 characters".
std::string helpLineOf(const FindingKind& kind) {
  std::string text;
  forEachPiece(
      kind.help, [&text](std::string_view plain) { text += plain; },
      [&](std::string_view /*limit*/) {
        text += std::to_string(kind.limit);
        return true;
      });
  return text;
}

}  // namespace vornix::console
