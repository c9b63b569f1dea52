#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "failure.h"

namespace vornix::scenario {

// One word or one double-quoted string of a scenario line, escapes resolved.
struct Token {
  enum class Kind { Word, String };
  Kind kind = Kind::Word;
  QString text;

  bool operator==(const Token&) const = default;
};

struct LexedLine {
  std::vector<Token> tokens;     // empty for a blank line or a comment
  std::optional<Failure> error;  // why the line is malformed; its line is left for the reader
};

// Splits one line of a scenario file (already decoded from UTF-8, without its line end) into
// words and strings. Inside a string \" \\ \r \n \t and \xHH are escapes; \xHH is the
// character with that code, which stands for the byte HH in a document or a file.
LexedLine lexLine(const QString& line);

}  // namespace vornix::scenario
