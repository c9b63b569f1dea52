#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How the game's console reads a script: the one place that knows its rules. Text is UTF-8 as
// the documents hold it; each character stands for one byte of the script file, so lengths are
// counted in characters, and a character beyond ASCII reads as the game reads such a byte.
namespace vornix::console {

inline constexpr std::size_t kMaxTokenLength = 514;     // a longer token ends its command
inline constexpr std::size_t kMaxTokens = 80;           // later tokens are dropped
inline constexpr std::size_t kMaxCommandLength = 1023;  // a longer command is cut there
inline constexpr std::size_t kMaxAliasNameLength = 31;  // the game refuses longer names
// The game's command buffer: a larger script does not fit, and is read line by line.
inline constexpr std::size_t kCommandBufferSize = 16384;

// How the game takes a script into its command buffer: whole, or line by line, where a TAB or a
// character beyond ASCII ends a line too.
enum class Intake : std::uint8_t { Whole, LineByLine };
// As the game takes in a script of this text: by its size in characters, the file's bytes.
[[nodiscard]] Intake intakeOf(std::string_view script);

// Separates tokens: every character with code 32 or less.
bool isBlank(char c);
// `{ } ( ) ' , :` outside quotes: each is a token of its own.
bool isSingleCharacterToken(char c);
// The game's letter-case rule for names: ASCII letters only.
bool equalsIgnoringCase(std::string_view a, std::string_view b);
// The character as the game compares names: ASCII letters in lower case.
[[nodiscard]] constexpr char foldedCharacter(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
// The name as the game compares it: ASCII letters in lower case.
std::string foldedName(std::string_view name);
// Characters, not bytes: what the game's limits count.
std::size_t lengthOf(std::string_view utf8);

struct Token {
  std::string_view text;   // without its quotes
  std::size_t offset = 0;  // of its first character, in the text that was read
  bool quoted = false;
};

struct Command {
  std::string_view text;            // as the game keeps it: cut at kMaxCommandLength characters
  std::size_t offset = 0;           // of its first character, in the text that was read
  std::size_t line = 1;             // counted by LF, the only line end the game knows
  std::size_t length = 0;           // in characters, before any cut
  std::vector<Token> tokens;        // up to a comment, or up to a token that was too long
  std::size_t lostTokenLength = 0;  // the token over kMaxTokenLength that ended the reading
  bool quoteUnterminated = false;   // a double quote that nothing closes
  bool tailOfCut = false;           // the rest of a command cut before it, run on its own

  [[nodiscard]] bool isCut() const { return length > kMaxCommandLength; }
  [[nodiscard]] bool lostTokens() const { return lostTokenLength > 0; }
};

// Reads a text command by command, as the game runs it: up to its first NUL, which ends a
// script. The command handed out is reused: copy what must outlast the next call.
class CommandReader {
 public:
  explicit CommandReader(std::string_view text, std::size_t firstLine = 1,
                         Intake intake = Intake::Whole);

  // False at the end of the text. Commands without a token (blank lines, comments, two `;` in a
  // row) run nothing and are passed over, unless a token too long is why they have none.
  bool next(Command& command);

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  std::size_t line_;
  unsigned char breaks_;  // the classes of byte that end a command
  bool tailOfCut_ = false;
  // Where the rest of the last cut command ends, its length, and where its first quote lies (its
  // end when it has none).
  struct CutRest {
    std::size_t end = 0;
    std::size_t length = 0;
    std::size_t firstQuote = 0;
  };
  std::optional<CutRest> cutRest_;
};

// Where the game stops reading the text: its first NUL, or its end.
[[nodiscard]] std::size_t endOfScript(std::string_view text);

// The bytes of line `line` (counted from 1 by LF, as Command::line counts), without its line
// break; the end of the text when there is no such line.
struct LineSpan {
  std::size_t begin = 0;
  std::size_t end = 0;
};
LineSpan lineSpan(std::string_view text, std::size_t line);

// What a command does when its first token names it. `alias NAME BODY...` and `bind KEY
// COMMAND...` take their second token, and every token after it joined with single blanks; the
// body or command is read again when it runs. `unbind KEY` and `unbindall` free keys.
enum class Kind : std::uint8_t { Other, Alias, Bind, Unbind, UnbindAll };
Kind kindOf(const Command& command);

// The tokens from `first` on, joined with single blanks, as alias and bind keep them.
[[nodiscard]] std::string joinedTokens(const Command& command, std::size_t first);

}  // namespace vornix::console
