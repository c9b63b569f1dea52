// Scripts of arbitrary bytes: the console model never fails, every command and token it yields
// keeps the game's limits and lies where it says, and the fast in-use checks agree with a full
// reading of the script.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/console.h"
#include "game/definitions.h"
#include "game/game_names.h"
#include "game/key_uses.h"
#include "game/script_check.h"
#include "game/scripts_reading.h"

namespace {

using namespace vornix::console;

void fail(const char* rule) {
  std::fprintf(stderr, "broken rule: %s\n", rule);
  std::abort();
}

// True when `inner` equals the span of `outer` starting at `offset`; the size test is written as a
// subtraction so offset plus size cannot overflow. For example, offset 5 and an inner of 3 against
// an outer of 7 gives 3 <= 2, which is false.
bool lies(std::string_view inner, std::size_t offset, std::string_view outer) {
  return offset <= outer.size() && inner.size() <= outer.size() - offset &&
         outer.substr(offset, inner.size()) == inner;
}

// Characters a command read with Intake::LineByLine may not hold: a TAB or any byte of 0x80 and
// above.
bool breaksLineWhenReadLineByLine(char c) {
  return c == '\t' || static_cast<unsigned char>(c) >= 0x80;
}

// Reads every command of the text with the given intake and checks each command and token. Up to
// 16 token texts in all are added to `names`, which both intakes share, for the alias and key
// cross-checks that follow.
void checkCommands(std::string_view text, Intake intake, std::vector<std::string>& names) {
  CommandReader reader(text, 1, intake);
  Command command;
  std::size_t line = 1;
  // `line` holds the previous command's line and starts at 1, the first line given to the reader,
  // so lines may repeat but never go back.
  while (reader.next(command)) {
    if (!lies(command.text, command.offset, text)) {
      fail("a command is not where it says");
    }
    // No command may end past endOfScript, even when the bytes after that point would form more
    // text.
    if (command.offset + command.text.size() > endOfScript(text)) {
      fail("a command read past a NUL");
    }
    if (lengthOf(command.text) > kMaxCommandLength || command.tokens.size() > kMaxTokens ||
        command.line < line) {
      fail("a command over the limits or out of order");
    }
    if (intake == Intake::LineByLine &&
        std::any_of(command.text.begin(), command.text.end(), breaksLineWhenReadLineByLine)) {
      fail("a line read line by line goes on through a TAB or a character beyond ASCII");
    }
    line = command.line;
    for (const Token& token : command.tokens) {
      if (!lies(token.text, token.offset, text) || lengthOf(token.text) > kMaxTokenLength) {
        fail("a token is not where it says, or over the limit");
      }
      // A quoted token may hold no double quote. An unquoted one must be non-empty and may start
      // with neither a blank nor a byte of 0x80 or above.
      if (token.quoted ? token.text.find('"') != std::string_view::npos
                       : token.text.empty() || isBlank(token.text.front()) ||
                             static_cast<unsigned char>(token.text.front()) >= 0x80) {
        fail("a token the game would not read so");
      }
      if (names.size() < 16) {
        names.emplace_back(token.text);
      }
    }
  }
}

}  // namespace

// The bytes are copied into one string that lives for the whole run, so every view taken into
// `text` stays valid.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(data, data + size);
  const std::string_view text(bytes);
  std::vector<std::string> names;
  checkCommands(text, Intake::Whole, names);
  checkCommands(text, Intake::LineByLine, names);
  // Every finding and every key's use can be told of whatever the scripts hold.
  const ScriptsReading reading(text, text);
  for (const Finding& finding : checkScripts(reading)) {
    if (messageOf(finding, reading).empty()) {
      fail("a finding says nothing");
    }
  }
  for (const auto& [key, use] : keyUses(reading)) {
    if (describeUse(&use).empty()) {
      fail("a key's use says nothing");
    }
  }
  // The names of all definitions join the token names, so each one is checked against the fast
  // checks too.
  const auto found = definitions(text);
  for (const Definition& definition : found) {
    names.emplace_back(definition.name);
  }
  // For each name, definesAlias must be true exactly when an Alias definition has that name
  // ignoring case, and never for an empty name. bindsKey must be true exactly when a Bind
  // definition's key, by keyOf, equals the name's key.
  for (const std::string& name : names) {
    const bool aliasDefined = std::any_of(found.begin(), found.end(), [&](const Definition& d) {
      return d.kind == Kind::Alias && equalsIgnoringCase(d.name, name);
    });
    if (definesAlias(text, name) != (aliasDefined && !name.empty())) {
      fail("the alias check disagrees with the full reading");
    }
    const auto key = keyOf(name);
    // A name for which keyOf gives no key is never bound.
    const bool keyBound = key && std::any_of(found.begin(), found.end(), [&](const Definition& d) {
                            return d.kind == Kind::Bind && keyOf(d.name) == key;
                          });
    if (bindsKey(text, name) != keyBound) {
      fail("the key check disagrees with the full reading");
    }
  }
  return 0;
}
