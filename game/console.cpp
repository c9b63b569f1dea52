#include "game/console.h"

#include <algorithm>
#include <array>
#include <string>

namespace vornix::console {
namespace {

// What each byte is to the reader, looked up once per byte: the reader passes over every byte of
// every line it reads, and a large script has millions.
enum ByteClass : unsigned char {
  kBlank = 1,         // code 32 or less
  kSingle = 2,        // a token of its own outside quotes
  kBeyondAscii = 4,   // passed over where a token would start
  kCommandBreak = 8,  // LF, `;` or `"`: where commandEnd() must look
  kLineBreak = 16,    // TAB or beyond ASCII: a line end where a script is read line by line
};

constexpr std::array<unsigned char, 256> kByteClasses = [] {
  std::array<unsigned char, 256> classes{};
  for (std::size_t byte = 0; byte <= ' '; ++byte) {
    classes[byte] = kBlank;
  }
  for (const char c : std::string_view("{}()',:")) {
    classes[static_cast<unsigned char>(c)] = kSingle;
  }
  for (std::size_t byte = 0x80; byte < classes.size(); ++byte) {
    classes[byte] = kBeyondAscii;
  }
  for (const char c : std::string_view("\n;\"")) {
    classes[static_cast<unsigned char>(c)] |= kCommandBreak;
  }
  classes[static_cast<unsigned char>('\t')] |= kLineBreak;
  for (std::size_t byte = 0x80; byte < classes.size(); ++byte) {
    classes[byte] |= kLineBreak;
  }
  return classes;
}();

bool is(char c, unsigned char classes) {
  return (kByteClasses[static_cast<unsigned char>(c)] & classes) != 0;
}

bool isContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

// The byte at which the character numbered `count` starts, or the text's size.
std::size_t byteOfCharacter(std::string_view utf8, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (!isContinuation(utf8[i])) {
      if (seen == count) {
        return i;
      }
      ++seen;
    }
  }
  return utf8.size();
}

// The end of the command that starts at `from`: the first LF, or the first `;` outside double
// quotes, or the first byte of the classes `breaks` adds. The game counts every double quote
// here, even one inside a word.
std::size_t commandEnd(std::string_view text, std::size_t from, unsigned char breaks) {
  bool quoted = false;
  for (std::size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (!is(c, breaks)) {
      continue;
    }
    if (c == '"') {
      quoted = !quoted;
    } else if (c != ';' || !quoted) {
      return i;
    }
  }
  return text.size();
}

// The bytes of the character at `at` that ends a command: a whole character beyond ASCII ends
// it where lines end there too.
std::size_t breakLength(std::string_view text, std::size_t at) {
  std::size_t end = at + 1;
  while (end < text.size() && isContinuation(text[end])) {
    ++end;
  }
  return end - at;
}

void tokenize(Command& command) {
  const std::string_view text = command.text;
  command.tokens.clear();
  command.lostTokenLength = 0;
  command.quoteUnterminated = false;
  std::size_t i = 0;
  while (command.tokens.size() < kMaxTokens) {
    // A character beyond ASCII where a token would start is passed over like a blank.
    while (i < text.size() && is(text[i], kBlank | kBeyondAscii)) {
      ++i;
    }
    if (i >= text.size() || text.substr(i, 2) == "//") {
      return;
    }
    Token token{{}, command.offset + i, false};
    if (text[i] == '"') {
      const std::size_t close = text.find('"', i + 1);
      const std::size_t end = close == std::string_view::npos ? text.size() : close;
      command.quoteUnterminated = close == std::string_view::npos;
      token.text = text.substr(i + 1, end - i - 1);
      token.offset += 1;
      token.quoted = true;
      i = close == std::string_view::npos ? end : end + 1;
    } else if (is(text[i], kSingle)) {
      token.text = text.substr(i, 1);
      ++i;
    } else {
      const std::size_t start = i;
      while (i < text.size() && !is(text[i], kBlank | kSingle)) {
        ++i;
      }
      token.text = text.substr(start, i - start);
    }
    // No token has more characters than bytes: only a long one needs counting.
    if (token.text.size() > kMaxTokenLength) {
      if (const std::size_t length = lengthOf(token.text); length > kMaxTokenLength) {
        command.lostTokenLength = length;
        return;
      }
    }
    command.tokens.push_back(token);
  }
}

}  // namespace

Intake intakeOf(std::string_view script) {
  // A character takes four bytes at most: most scripts are told by their size alone.
  if (script.size() <= kCommandBufferSize) {
    return Intake::Whole;
  }
  return script.size() > 4 * kCommandBufferSize || lengthOf(script) > kCommandBufferSize
             ? Intake::LineByLine
             : Intake::Whole;
}

std::size_t endOfScript(std::string_view text) {
  return std::min(text.find('\0'), text.size());
}

CommandReader::CommandReader(std::string_view text, std::size_t firstLine, Intake intake)
    : text_(text.substr(0, endOfScript(text))),
      line_(firstLine),
      breaks_(intake == Intake::LineByLine ? kCommandBreak | kLineBreak : kCommandBreak) {}

bool isBlank(char c) {
  return is(c, kBlank);
}

bool isSingleCharacterToken(char c) {
  return is(c, kSingle);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return foldedCharacter(x) == foldedCharacter(y); });
}

std::string foldedName(std::string_view name) {
  std::string folded(name);
  std::transform(folded.begin(), folded.end(), folded.begin(), foldedCharacter);
  return folded;
}

std::size_t lengthOf(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return !isContinuation(c); }));
}

bool CommandReader::next(Command& command) {
  while (at_ < text_.size()) {
    const std::size_t start = at_;
    // The rest of a cut command, read afresh from a place before its first quote, ends where the
    // command did and is as long as what the cut left: a line of megabytes without a break is not
    // read again for each cut.
    const bool restKnown = tailOfCut_ && cutRest_.has_value() && start <= cutRest_->firstQuote;
    const std::size_t end = restKnown ? cutRest_->end : commandEnd(text_, start, breaks_);
    const std::string_view whole = text_.substr(start, end - start);
    command.offset = start;
    command.line = line_;
    command.length = restKnown ? cutRest_->length : lengthOf(whole);
    command.tailOfCut = tailOfCut_;
    tailOfCut_ = command.isCut();
    if (command.isCut()) {
      // The character after the cut is dropped, and the rest is read afresh, quotes and all.
      command.text = whole.substr(0, byteOfCharacter(whole, kMaxCommandLength));
      at_ = start + byteOfCharacter(whole, kMaxCommandLength + 1);
      std::size_t firstQuote = end;
      if (restKnown) {
        firstQuote = cutRest_->firstQuote;
      } else if (const std::size_t quote = whole.find('"'); quote != std::string_view::npos) {
        firstQuote = start + quote;
      }
      cutRest_ = CutRest{
          .end = end, .length = command.length - (kMaxCommandLength + 1), .firstQuote = firstQuote};
    } else {
      command.text = whole;
      if (end < text_.size() && text_[end] == '\n') {
        ++line_;
      }
      at_ = end < text_.size() ? end + breakLength(text_, end) : end;
    }
    tokenize(command);
    if (!command.tokens.empty() || command.lostTokens()) {
      return true;
    }
  }
  return false;
}

LineSpan lineSpan(std::string_view text, std::size_t line) {
  std::size_t begin = 0;
  for (std::size_t seen = 1; seen < line && begin < text.size(); ++seen) {
    const std::size_t newline = text.find('\n', begin);
    begin = newline == std::string_view::npos ? text.size() : newline + 1;
  }
  std::size_t end = std::min(text.find('\n', begin), text.size());
  if (end > begin && text[end - 1] == '\r') {
    --end;
  }
  return LineSpan{begin, end};
}

Kind kindOf(const Command& command) {
  struct Named {
    std::string_view head;
    Kind kind;
  };
  static constexpr std::array kKinds = {
      Named{"alias", Kind::Alias},
      Named{"bind", Kind::Bind},
      Named{"unbind", Kind::Unbind},
      Named{"unbindall", Kind::UnbindAll},
  };
  if (command.tokens.empty()) {
    return Kind::Other;
  }
  const std::string_view head = command.tokens.front().text;
  const auto* const named = std::find_if(kKinds.begin(), kKinds.end(), [head](const Named& n) {
    return equalsIgnoringCase(head, n.head);
  });
  return named != kKinds.end() ? named->kind : Kind::Other;
}

std::string joinedTokens(const Command& command, std::size_t first) {
  std::string joined;
  for (std::size_t i = first; i < command.tokens.size(); ++i) {
    if (i > first) {
      joined += ' ';
    }
    joined += command.tokens[i].text;
  }
  return joined;
}

}  // namespace vornix::console
