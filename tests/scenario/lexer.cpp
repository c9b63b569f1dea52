#include "lexer.h"

#include <array>

#include "text.h"

namespace vornix::scenario {
namespace {

struct SimpleEscape {
  QChar letter;
  QChar character;
};

constexpr std::array kSimpleEscapes = {
    SimpleEscape{u'"', u'"'},  SimpleEscape{u'\\', u'\\'}, SimpleEscape{u'r', u'\r'},
    SimpleEscape{u'n', u'\n'}, SimpleEscape{u't', u'\t'},
};

bool isBlank(QChar c) {
  return c == u' ' || c == u'\t';
}

// Gives 0 to 15 for a hex digit in either case, because of toLower, and -1 for anything else,
// since indexOf finds nothing.
int hexValue(QChar c) {
  const QString digits = QStringLiteral("0123456789abcdef");
  return static_cast<int>(digits.indexOf(c.toLower()));
}

class Lexer {
 public:
  explicit Lexer(const QString& line) : line_(line) {}

  LexedLine run() {
    LexedLine lexed;
    skipBlanks();
    // A '#' starts a comment only as the first non-blank character; later on it is an ordinary
    // part of a word.
    if (atEnd() || peek() == u'#') {
      return lexed;
    }
    while (!atEnd()) {
      auto token = peek() == u'"' ? string() : word();
      if (!token) {
        lexed.error = error_;
        lexed.tokens.clear();
        return lexed;
      }
      lexed.tokens.push_back(*token);
      // Every token must be followed by a blank or the line's end. A word stops at a quote, so
      // word"x" lexes the word and then fails on the quote.
      if (!atEnd() && !isBlank(peek())) {
        lexed.error = Failure{0, QStringLiteral("a blank after ") + describe(*token),
                              quoted(QString(peek()))};
        lexed.tokens.clear();
        return lexed;
      }
      skipBlanks();
    }
    return lexed;
  }

 private:
  static QString describe(const Token& token) {
    return token.kind == Token::Kind::String ? QStringLiteral("the string ") + quoted(token.text)
                                             : QStringLiteral("the word ") + token.text;
  }

  [[nodiscard]] bool atEnd() const { return position_ >= line_.size(); }
  [[nodiscard]] QChar peek() const { return line_.at(position_); }
  void skipBlanks() {
    while (!atEnd() && isBlank(peek())) {
      ++position_;
    }
  }

  std::optional<Token> word() {
    const qsizetype start = position_;
    while (!atEnd() && !isBlank(peek()) && peek() != u'"') {
      ++position_;
    }
    return Token{Token::Kind::Word, line_.mid(start, position_ - start)};
  }

  std::optional<Token> string() {
    ++position_;  // the opening quote
    QString text;
    while (!atEnd() && peek() != u'"') {
      if (peek() != u'\\') {
        text += peek();
        ++position_;
        continue;
      }
      const auto character = escape();
      if (!character) {
        return std::nullopt;
      }
      text += *character;
    }
    if (atEnd()) {
      error_ = Failure{0, QStringLiteral("a closing double quote"),
                       QStringLiteral("the end of the line")};
      return std::nullopt;
    }
    ++position_;  // the closing quote
    return Token{Token::Kind::String, text};
  }

  std::optional<QChar> escape() {
    ++position_;  // the backslash
    if (atEnd()) {
      error_ = Failure{0, QStringLiteral("an escape after the backslash"),
                       QStringLiteral("the end of the line")};
      return std::nullopt;
    }
    const QChar letter = peek();
    ++position_;
    for (const SimpleEscape& simple : kSimpleEscapes) {
      if (simple.letter == letter) {
        return simple.character;
      }
    }
    // \x needs two more hex digits: \x41 gives high 4 and low 1, so character 65. Fewer than two
    // characters left, or a non-hex one, falls through to the error.
    if (letter == u'x' && position_ + 2 <= line_.size()) {
      const int high = hexValue(line_.at(position_));
      const int low = hexValue(line_.at(position_ + 1));
      if (high >= 0 && low >= 0) {
        position_ += 2;
        return QChar(high * 16 + low);
      }
    }
    // The saw part shows the backslash and the escape letter, or for x the letter and the next two
    // characters, clipped at the line's end; position_ - 1 is the letter's index.
    error_ = Failure{0, QStringLiteral(R"(\" \\ \r \n \t or \xHH)"),
                     QStringLiteral("\\") + line_.mid(position_ - 1, letter == u'x' ? 3 : 1)};
    return std::nullopt;
  }

  // A reference to the caller's string, so a Lexer must not outlive the line; lexLine uses it only
  // within one call.
  const QString& line_;
  qsizetype position_ = 0;
  Failure error_;
};

}  // namespace

LexedLine lexLine(const QString& line) {
  return Lexer(line).run();
}

}  // namespace vornix::scenario
