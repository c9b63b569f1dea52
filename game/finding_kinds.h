#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/scripts_reading.h"

// Each kind of finding of the script check, with everything said about it: a new kind is a flaw,
// its row of the table in finding_kinds.cpp, and the check that finds it.
namespace vornix::console {

enum class Flaw : std::uint8_t {
  QuoteUnterminated,
  CommandCut,
  TailRuns,
  TokenLost,
  AliasNameTooLong,
  AliasNamedLikeSetting,
  ReadingEnds,
  LineBroken,
  RunBeforeDefined,
  AliasNamedLikeCommand,
  NoKey,
  RunsNoAlias,
  RunsNoAliasPerhapsExecuted,
  AliasDefinedAgain,
  KeyBoundAgain,
  AliasInBothScripts,
  KeyInBothScripts,
  UnbindAllErases,
  ReleaseUndefined,
  PressedAgainOnRelease,
  RunsEndlessly,
  UnknownPurchases,
};

// Kept small, as a large script has a great many: what it is about is in the reading, and its
// message is written only when it is shown.
struct Finding {
  std::size_t line = 1;
  // The flawed command or the definition it is about, by its index in the script.
  std::size_t subject = 0;
  // A bind's run, in the script; or the definition that wins over the subject, in the script
  // when it is defined again there, in the other script when it is defined in both.
  std::size_t other = 0;
  Script script = Script::Autoexec;
  Flaw flaw = Flaw::QuoteUnterminated;
};

// An error is a line the game ignores or reads otherwise than it looks; a warning is a conflict
// or a likely mistake, which the game reads as written.
enum class Severity : std::uint8_t { Error, Warning };

// Whether a finding can be told from its own script, or needs to know what the other defines.
enum class Reads : std::uint8_t { ItsScript, BothScripts };

// What a finding's indices point at.
enum class Subject : std::uint8_t { Command, Definition };
enum class Other : std::uint8_t { None, Run, DefinitionHere, DefinitionThere };

// A word that a message names, taken from the finding. It reads the indices as `subject` and
// `other` say, so a row may use it only when it points its indices at the same things.
struct Placeholder {
  std::string_view name;
  Subject subject = Subject::Command;
  Other other = Other::None;  // None: the word does not need it
  void (*write)(std::string& text, const Finding& finding, const ScriptsReading& reading) = nullptr;
};

// Filled from the row itself, in the message and in the help line alike.
inline constexpr std::string_view kLimitPlaceholder = "limit";

inline constexpr std::size_t kMaxPlaceholders = 3;

struct FindingKind {
  Flaw flaw;
  Severity severity;
  Reads reads;
  Subject subject;
  Other other;
  // With each placeholder in braces: one of `fills` by its name, or the limit.
  std::string_view message;
  std::array<Placeholder, kMaxPlaceholders> fills{};  // those without a name are unused
  // What vornix-check --help lists for it; of the placeholders only the limit.
  std::string_view help;
  std::size_t limit = 0;  // 0: the row has none
};

// Calls onText with each stretch of plain text and onPlaceholder with the name in each pair of
// braces, and stops at the first false of onPlaceholder. False for a brace without its partner.
template <typename OnText, typename OnPlaceholder>
constexpr bool forEachPiece(std::string_view pattern, OnText onText, OnPlaceholder onPlaceholder) {
  while (!pattern.empty()) {
    const std::size_t open = pattern.find_first_of("{}");
    onText(pattern.substr(0, open));
    if (open == std::string_view::npos) {
      return true;
    }
    const std::size_t close = pattern.find_first_of("{}", open + 1);
    if (pattern[open] == '}' || close == std::string_view::npos || pattern[close] == '{' ||
        !onPlaceholder(pattern.substr(open + 1, close - open - 1))) {
      return false;
    }
    pattern.remove_prefix(close + 1);
  }
  return true;
}

// Whether the row's texts name exactly the words it fills: every placeholder of the message is
// one of its fills, used as its indices allow, or its limit; every fill and the limit are named;
// the help line names the limit alone. A message then never shows a brace or leaves a word out.
constexpr bool placeholdersMatch(const FindingKind& kind) {
  std::array<bool, kMaxPlaceholders> used{};
  bool limitUsed = false;
  const auto nothing = [](std::string_view /*text*/) {};
  const auto limit = [&](std::string_view name) {
    limitUsed = limitUsed || name == kLimitPlaceholder;
    return name == kLimitPlaceholder && kind.limit > 0;
  };
  const auto fill = [&](std::string_view name) {
    for (std::size_t i = 0; i < kind.fills.size(); ++i) {
      const Placeholder& p = kind.fills[i];
      if (!p.name.empty() && p.name == name) {
        used[i] = true;
        return p.subject == kind.subject && (p.other == Other::None || p.other == kind.other);
      }
    }
    return limit(name);
  };
  if (!forEachPiece(kind.message, nothing, fill) || !forEachPiece(kind.help, nothing, limit) ||
      (kind.limit > 0 && !limitUsed)) {
    return false;
  }
  for (std::size_t i = 0; i < kind.fills.size(); ++i) {
    const std::string_view name = kind.fills[i].name;
    if (!name.empty() && (!used[i] || name == kLimitPlaceholder)) {
      return false;
    }
    for (std::size_t j = 0; j < i; ++j) {
      if (!name.empty() && kind.fills[j].name == name) {
        return false;
      }
    }
  }
  return true;
}

// Every kind, in the order of the flaws.
[[nodiscard]] std::span<const FindingKind> findingKinds();

[[nodiscard]] const FindingKind& kindOf(Flaw flaw);

[[nodiscard]] std::string_view severityName(Severity severity);

// What the game does with the line, for a person.
[[nodiscard]] std::string messageOf(const Finding& finding, const ScriptsReading& reading);

// The kind's line of vornix-check --help, without its severity.
[[nodiscard]] std::string helpLineOf(const FindingKind& kind);

}  // namespace vornix::console
