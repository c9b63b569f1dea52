#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "documents/interaction.h"
#include "events.h"
#include "failure.h"
#include "lexer.h"
#include "support/font_record.h"

namespace vornix::scenario {

// The kinds of argument that the commands of the language take.
enum class ArgKind {
  Name,          // a control, menu item or hidden field: `ins`, `howtouse.openauto`
  Window,        // Form1, splash_screen, about, howtouse
  Text,          // a string
  Count,         // a whole number: milliseconds, entries
  Truth,         // yes or no
  Document,      // autoexec or config
  Pane,          // check or check2
  TextOrNone,    // a string or the word none
  TextOrCancel,  // a string or the word cancel
  Reply,         // yes, no or cancel
  Mode,          // permission bits in octal
  Font,          // "FACE" SIZE [bold] [italic] [underline] [strikeout] [#RRGGBB], to the end
  FontOrCancel,  // a font or the word cancel
  Pattern,       // an event as `expect` takes it, to the end
};

using Value = std::variant<QString, std::int64_t, bool, std::optional<QString>, PromptAnswer,
                           testing::FontRecord, std::optional<testing::FontRecord>, EventPattern>;

struct ParsedArguments {
  std::vector<Value> values;
  std::optional<Failure> error;  // its line is left for the reader
};

// Reads the tokens after the command word as the arguments `kinds` ask for, and nothing more.
ParsedArguments parseArguments(std::span<const ArgKind> kinds, std::span<const Token> tokens);

}  // namespace vornix::scenario
