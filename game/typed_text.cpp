/*
 * Checks text the user typed before it goes into a script line, returning success or a failure
 * whose message names why the game would misread the text. Each check runs its tests in a fixed
 * order: first the encodings, then the forbidden characters, then rules about how the text starts
 * and about the game's own names. The first failing test gives the refusal. refuseForbidden
 * gathers every forbidden kind present into one message. refuseUnencodable stops at the first
 * script encoding that cannot hold a character.
 */
#include "game/typed_text.h"

#include <algorithm>
#include <array>
#include <vector>

#include "game/console.h"
#include "game/game_names.h"
#include "game/vocabulary.h"
#include "text/encoding.h"
#include "text/text_encoding.h"

namespace vornix {
namespace {

// One kind of character a text may not hold: a predicate on a single char, and the phrase the
// refusal message uses for it.
struct Forbidden {
  bool (*matches)(char);
  std::string_view name;
};

// Both CR and LF count, so a CRLF line ending is caught by either byte.
bool isLineBreak(char c) {
  return c == '\r' || c == '\n';
}

// Every character up to code 32 parts tokens for the game, tabs and control characters too.
constexpr Forbidden kBlank{[](char c) { return console::isBlank(c) && !isLineBreak(c); },
                           "a blank"};
constexpr Forbidden kDoubleQuote{[](char c) { return c == '"'; }, "a double quote"};
constexpr Forbidden kSemicolon{[](char c) { return c == ';'; }, "a semicolon"};
constexpr Forbidden kLineBreak{isLineBreak, "a line break"};
constexpr Forbidden kSingleToken{console::isSingleCharacterToken, "any of { } ( ) ' , :"};
// The game stops reading a script at a NUL: nothing after it would run.
constexpr Forbidden kNul{[](char c) { return c == '\0'; }, "a NUL character"};

// Tests the whole text once per kind, in the array's order, and lists each kind found once. With a
// blank, a semicolon and a line break found, the message reads "The alias name cannot contain a
// blank, a semicolon or a line break." Text that matches no kind, empty text included, succeeds.
template <std::size_t count>
Result<void> refuseForbidden(std::string_view field, std::string_view text,
                             const std::array<Forbidden, count>& forbidden) {
  std::vector<std::string_view> found;
  for (const Forbidden& kind : forbidden) {
    if (std::any_of(text.begin(), text.end(), kind.matches)) {
      found.push_back(kind.name);
    }
  }
  if (found.empty()) {
    return Result<void>::success();
  }
  std::string message = "The " + std::string(field) + " cannot contain ";
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (i > 0) {
      // Only the last item is joined with "or": two items give "a blank or a semicolon".
      message += i + 1 == found.size() ? " or " : ", ";
    }
    message += found[i];
  }
  return Result<void>::failure(message + ".");
}

// A character that the encoding of a script the text goes into cannot hold.
Result<void> refuseUnencodable(std::string_view field, std::string_view text,
                               std::initializer_list<Encoding> scripts) {
  // Encodings are tried in the given order, and the first that cannot hold a character decides.
  // The message quotes the whole UTF-8 sequence at that offset, its length taken from decodeUtf8,
  // rather than a single byte of it.
  for (const Encoding encoding : scripts) {
    if (const auto unencodable = findUnencodable(text, encoding)) {
      const std::size_t length = decodeUtf8(text, unencodable->offset).length;
      return Result<void>::failure("The " + std::string(field) + " holds " +
                                   std::string(text.substr(unencodable->offset, length)) +
                                   ", which " + std::string(encodingName(encoding)) +
                                   " cannot hold");
    }
  }
  return Result<void>::success();
}

}  // namespace

// The length is tested first, as console::lengthOf counts it, so an empty name is refused here
// before name.front() is read below.
Result<void> checkAliasName(std::string_view name, std::initializer_list<Encoding> scripts) {
  if (const std::size_t length = console::lengthOf(name);
      length == 0 || length > console::kMaxAliasNameLength) {
    return Result<void>::failure("The alias name must be 1 to " +
                                 std::to_string(console::kMaxAliasNameLength) +
                                 " characters long; it has " + std::to_string(length) + ".");
  }
  // Encoding comes before forbidden characters: a name with both faults is refused for its
  // encoding.
  if (Result<void> refusal = refuseUnencodable("alias name", name, scripts); refusal.failed()) {
    return refusal;
  }
  if (Result<void> refusal =
          refuseForbidden("alias name", name,
                          std::array{kBlank, kDoubleQuote, kSemicolon, kLineBreak, kSingleToken});
      refusal.failed()) {
    return refusal;
  }
  if (name.starts_with("//")) {
    return Result<void>::failure(
        "The alias name cannot start with //: the game reads the line from there on as a "
        "comment.");
  }
  // Only the first byte is tested. A byte at or above 0x80 starts a non-ASCII character, which is
  // decoded from offset 0 so that describeCharacter can name it.
  if (static_cast<unsigned char>(name.front()) >= 0x80) {
    return Result<void>::failure("The alias name cannot start with " +
                                 describeCharacter(decodeUtf8(name, 0).character) +
                                 ": the game passes over such a character at the start of a name.");
  }
  // The setting test comes before the command test, so a name that is both is refused as a
  // setting's.
  if (console::isSetting(name)) {
    return Result<void>::failure("The game refuses an alias named like the setting " +
                                 std::string(name) + ".");
  }
  if (console::isCommandBeforeAliases(name)) {
    return Result<void>::failure(
        "The alias name " + std::string(name) +
        " is the name of a game command: the alias would never run as it should.");
  }
  return Result<void>::success();
}

// Only the config script's encoding matters here, and only quotes and line breaks are forbidden.
// Whether the rest names a key is left to console::keyOf.
Result<void> checkKeyText(std::string_view key, Encoding config) {
  if (Result<void> refusal = refuseUnencodable("key", key, {config}); refusal.failed()) {
    return refusal;
  }
  if (Result<void> refusal = refuseForbidden("key", key, std::array{kDoubleQuote, kLineBreak});
      refusal.failed()) {
    return refusal;
  }
  if (!console::keyOf(key)) {
    return Result<void>::failure("The key \"" + std::string(key) +
                                 "\" names no key the game knows.");
  }
  return Result<void>::success();
}

// Besides quotes, semicolons and line breaks, a NUL is forbidden here, because nothing after it
// would run. Blanks are allowed inside the message.
Result<void> checkChatMessage(std::string_view message, Encoding script) {
  if (Result<void> refusal = refuseUnencodable("chat message", message, {script});
      refusal.failed()) {
    return refusal;
  }
  if (Result<void> refusal = refuseForbidden(
          "chat message", message, std::array{kDoubleQuote, kSemicolon, kLineBreak, kNul});
      refusal.failed()) {
    return refusal;
  }
  // The game says the text from where its first word starts: what it passes over before that is
  // lost, and a first word that opens a comment leaves nothing to say.
  const auto start = static_cast<std::size_t>(
      std::find_if(message.begin(), message.end(), [](char c) { return !console::isBlank(c); }) -
      message.begin());
  // start equals message.size() when the message is empty or all blanks, so both are refused
  // before message[start] is read below.
  if (start == message.size()) {
    return Result<void>::failure("The chat message holds only blanks: the game would say nothing.");
  }
  // The // test starts at the first non-blank character, so "  //x" is refused as well.
  if (message.substr(start).starts_with("//")) {
    return Result<void>::failure(
        "The chat message cannot start with //: the game reads it as a comment and says "
        "nothing.");
  }
  if (static_cast<unsigned char>(message[start]) >= 0x80) {
    return Result<void>::failure(
        "The chat message cannot start with " +
        describeCharacter(decodeUtf8(message, start).character) +
        ": the game passes over such a character at the start of a message.");
  }
  return Result<void>::success();
}

// Reads the line command by command, as the game would, and reports the largest overshoot of any
// one command. A command 10 characters past kMaxCommandLength gives an excess of 10. For a command
// that drops a token, the dropped token's length past kMaxTokenLength is weighed too. The two
// limits are compared separately and never summed.
Result<void> checkLineLength(std::string_view line) {
  console::CommandReader reader(line);
  console::Command command;
  std::size_t excess = 0;
  while (reader.next(command)) {
    excess = std::max(excess, command.length > console::kMaxCommandLength
                                  ? command.length - console::kMaxCommandLength
                                  : 0);
    if (command.lostTokens()) {
      excess = std::max(excess, command.lostTokenLength - console::kMaxTokenLength);
    }
  }
  // An empty line reads no command and passes.
  if (excess == 0) {
    return Result<void>::success();
  }
  return Result<void>::failure("The chat message must be " + std::to_string(excess) +
                               " characters shorter: the game does not read a line this long.");
}

}  // namespace vornix
