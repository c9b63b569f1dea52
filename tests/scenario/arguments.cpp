#include "arguments.h"

#include <array>

#include "text.h"

namespace vornix::scenario {
namespace {

// The tokens not read yet, and the first complaint about them.
class Cursor {
 public:
  // Holds a view only, so the token storage must outlive the Cursor.
  explicit Cursor(std::span<const Token> tokens) : tokens_(tokens) {}

  [[nodiscard]] bool atEnd() const { return next_ >= tokens_.size(); }
  // Precondition: not atEnd; every caller checks atEnd before peeking.
  [[nodiscard]] const Token& peek() const { return tokens_[next_]; }
  const Token& take() { return tokens_[next_++]; }

  // Records "expected WHAT; saw ..." about the next token and returns nullopt.
  std::nullopt_t fail(const QString& what) {
    // Only the first complaint is kept, so the one nearest the cause is not replaced by a later
    // fail; its line stays 0 for the caller to set.
    if (!error_) {
      error_ = Failure{0, what, seen()};
    }
    return std::nullopt;
  }
  [[nodiscard]] const std::optional<Failure>& error() const { return error_; }

 private:
  [[nodiscard]] QString seen() const {
    if (atEnd()) {
      return QStringLiteral("the end of the line");
    }
    const Token& token = tokens_[next_];
    // String tokens are shown quoted, so a quoted "cancel" can be told apart from the word cancel
    // in the message.
    return token.kind == Token::Kind::String ? quoted(token.text) : token.text;
  }

  std::span<const Token> tokens_;
  std::size_t next_ = 0;
  std::optional<Failure> error_;
};

// A parsed value, or nullopt after a parse error. Spelled out because a Value can itself hold an
// optional, which would make a plain conversion of an empty optional an engaged one.
template <typename T>
std::optional<Value> wrap(std::optional<T> parsed) {
  if (!parsed) {
    return std::nullopt;
  }
  return Value(std::move(*parsed));
}

// Any Word token is accepted here; whether it names a real control is left to the executor.
std::optional<QString> word(Cursor& cursor, const QString& what) {
  if (cursor.atEnd() || cursor.peek().kind != Token::Kind::Word) {
    return cursor.fail(what);
  }
  return cursor.take().text;
}

// The match is exact and case-sensitive, and only Word tokens can match, so a string token with
// the same text is refused.
std::optional<QString> oneOf(Cursor& cursor, std::initializer_list<const char*> words,
                             const QString& what) {
  if (!cursor.atEnd() && cursor.peek().kind == Token::Kind::Word) {
    for (const char* candidate : words) {
      if (cursor.peek().text == QLatin1String(candidate)) {
        return cursor.take().text;
      }
    }
  }
  return cursor.fail(what);
}

std::optional<QString> string(Cursor& cursor) {
  if (cursor.atEnd() || cursor.peek().kind != Token::Kind::String) {
    return cursor.fail(QStringLiteral("a string in double quotes"));
  }
  return cursor.take().text;
}

// Parses in the given base (10 for counts, 8 for modes, so 755 gives 493). Negative values and
// text with a leading '+' are refused, and the token is taken only after these checks pass.
std::optional<std::int64_t> number(Cursor& cursor, int base, const QString& what) {
  if (cursor.atEnd() || cursor.peek().kind != Token::Kind::Word) {
    return cursor.fail(what);
  }
  bool ok = false;
  const qlonglong value = cursor.peek().text.toLongLong(&ok, base);
  if (!ok || value < 0 || cursor.peek().text.startsWith(u'+')) {
    return cursor.fail(what);
  }
  cursor.take();
  return value;
}

std::optional<Value> truth(Cursor& cursor) {
  const auto answer = oneOf(cursor, {"yes", "no"}, QStringLiteral("yes or no"));
  if (!answer) {
    return std::nullopt;
  }
  return Value(*answer == QLatin1String("yes"));
}

// Maps each reply word to its PromptAnswer; the token is consumed only on a match.
std::optional<Value> reply(Cursor& cursor) {
  static constexpr std::array<std::pair<const char*, PromptAnswer>, 3> kReplies = {{
      {"yes", PromptAnswer::Yes},
      {"no", PromptAnswer::No},
      {"cancel", PromptAnswer::Cancel},
  }};
  if (!cursor.atEnd() && cursor.peek().kind == Token::Kind::Word) {
    for (const auto& [replyWord, answer] : kReplies) {
      if (cursor.peek().text == QLatin1String(replyWord)) {
        cursor.take();
        return Value(answer);
      }
    }
  }
  return cursor.fail(QStringLiteral("yes, no or cancel"));
}

// The alternative word gives an empty QString, the same as the string "", so callers that must
// tell the two apart check for the word before calling.
std::optional<QString> textOr(Cursor& cursor, const char* alternative) {
  if (!cursor.atEnd() && cursor.peek().kind == Token::Kind::Word &&
      cursor.peek().text == QLatin1String(alternative)) {
    cursor.take();
    return QString();
  }
  if (cursor.atEnd() || cursor.peek().kind != Token::Kind::String) {
    return cursor.fail(QStringLiteral("a string in double quotes or %1").arg(alternative));
  }
  return cursor.take().text;
}

// Reads `cancel` or a string; the outer optional is empty on a parse error.
std::optional<Value> textOrWord(Cursor& cursor, const char* alternative) {
  // isAlternative must be read before textOr consumes the token: `cancel` gives a disengaged
  // optional, while "cancel" in quotes gives optional("cancel").
  const bool isAlternative = !cursor.atEnd() && cursor.peek().kind == Token::Kind::Word &&
                             cursor.peek().text == QLatin1String(alternative);
  const auto text = textOr(cursor, alternative);
  if (!text) {
    return std::nullopt;
  }
  return Value(isAlternative ? std::optional<QString>() : std::optional<QString>(*text));
}

// A font is a quoted face, then a size greater than zero (so "0" or "-2" fail), then optional
// effects and a colour that run to the end of the tokens.
std::optional<testing::FontRecord> font(Cursor& cursor) {
  testing::FontRecord spec;
  const auto face = string(cursor);
  if (!face) {
    return std::nullopt;
  }
  spec.face = face->toStdString();
  const QString sizeWhat = QStringLiteral("a font size in points");
  if (cursor.atEnd() || cursor.peek().kind != Token::Kind::Word) {
    return cursor.fail(sizeWhat);
  }
  bool ok = false;
  spec.size = cursor.peek().text.toDouble(&ok);
  if (!ok || spec.size <= 0) {
    return cursor.fail(sizeWhat);
  }
  cursor.take();
  // The effects and the colour, each at most once, in any order.
  const QString what = QStringLiteral("bold, italic, underline, strikeout or #RRGGBB, once each");
  while (!cursor.atEnd()) {
    const Token& token = cursor.peek();
    if (token.kind != Token::Kind::Word) {
      return cursor.fail(what);
    }
    const auto* flag = std::find_if(testing::kFontEffects.begin(), testing::kFontEffects.end(),
                                    [&token](const testing::FontEffect& candidate) {
                                      return token.text == QLatin1String(candidate.word);
                                    });
    if (flag != testing::kFontEffects.end()) {
      // flag->flag points to a bool member of FontRecord; naming the same effect twice fails.
      if (spec.*(flag->flag)) {
        return cursor.fail(what);
      }
      spec.*(flag->flag) = true;
      cursor.take();
      continue;
    }
    // A colour must be exactly 7 characters, start with '#' and parse as hex; the token fails if
    // spec.color already holds a colour.
    const bool isColor = token.text.size() == 7 && token.text.startsWith(u'#');
    const uint color = isColor ? token.text.mid(1).toUInt(&ok, 16) : 0U;
    if (!isColor || !ok || spec.color) {
      return cursor.fail(what);
    }
    spec.color = color;
    cursor.take();
  }
  return spec;
}

std::optional<Value> fontOrCancel(Cursor& cursor) {
  if (!cursor.atEnd() && cursor.peek().kind == Token::Kind::Word &&
      cursor.peek().text == QLatin1String("cancel")) {
    cursor.take();
    // Both branches build the optional<FontRecord> explicitly, so the Value holds that alternative
    // and not a bare FontRecord.
    return Value(std::optional<testing::FontRecord>());
  }
  const auto spec = font(cursor);
  if (!spec) {
    return std::nullopt;
  }
  return Value(std::optional<testing::FontRecord>(*spec));
}

// Reads an event kind word, then a text if that kind has one, where the word * leaves the text
// unset so any text matches, then an icon word if the kind has one.
std::optional<Value> event(Cursor& cursor) {
  const QString what =
      QStringLiteral("beep, message, prompt, open-dialog, save-dialog or font-dialog");
  if (cursor.atEnd() || cursor.peek().kind != Token::Kind::Word) {
    return cursor.fail(what);
  }
  const auto kind = eventKindNamed(cursor.peek().text);
  if (!kind) {
    return cursor.fail(what);
  }
  cursor.take();
  // Defaults for kinds that carry no text or no icon: no text, and MessageIcon::None.
  EventPattern pattern{*kind, std::nullopt, MessageIcon::None};
  if (hasText(*kind)) {
    const bool wildcard = !cursor.atEnd() && cursor.peek().kind == Token::Kind::Word &&
                          cursor.peek().text == QLatin1String("*");
    const auto text = textOr(cursor, "*");
    if (!text) {
      return std::nullopt;
    }
    if (!wildcard) {
      pattern.text = *text;
    }
  }
  if (hasIcon(*kind)) {
    const QString iconWhat = QStringLiteral("information, exclamation or none");
    // The icon word is required; a missing, non-word or unknown token fails with the icon choices.
    const auto icon = cursor.atEnd() || cursor.peek().kind != Token::Kind::Word
                          ? std::nullopt
                          : iconNamed(cursor.peek().text);
    if (!icon) {
      return cursor.fail(iconWhat);
    }
    cursor.take();
    pattern.icon = *icon;
  }
  return Value(pattern);
}

// Readers that return a plain optional go through wrap; truth, reply, textOrWord, fontOrCancel and
// event build their Value themselves.
std::optional<Value> parseOne(ArgKind kind, Cursor& cursor) {
  switch (kind) {
    case ArgKind::Name:
      return wrap(word(cursor, QStringLiteral("a control's name")));
    case ArgKind::Window:
      return wrap(
          oneOf(cursor,
                {"Form1", "splash_screen", "about", "howtouse", "keymap", "scriptcheck", "ondisk"},
                QStringLiteral("Form1, splash_screen, about, howtouse, keymap, scriptcheck or "
                               "ondisk")));
    case ArgKind::Text:
      return wrap(string(cursor));
    case ArgKind::Count:
      return wrap(number(cursor, 10, QStringLiteral("a whole number")));
    case ArgKind::Truth:
      return truth(cursor);
    case ArgKind::Document:
      return wrap(oneOf(cursor, {"autoexec", "config"}, QStringLiteral("autoexec or config")));
    case ArgKind::Pane:
      return wrap(oneOf(cursor, {"check", "check2"}, QStringLiteral("check or check2")));
    case ArgKind::TextOrNone:
      return textOrWord(cursor, "none");
    case ArgKind::TextOrCancel:
      return textOrWord(cursor, "cancel");
    case ArgKind::Reply:
      return reply(cursor);
    case ArgKind::Mode:
      return wrap(number(cursor, 8, QStringLiteral("permission bits in octal")));
    case ArgKind::Font:
      return wrap(font(cursor));
    case ArgKind::FontOrCancel:
      return fontOrCancel(cursor);
    case ArgKind::Pattern:
      return event(cursor);
  }
  return std::nullopt;
}

}  // namespace

// Example: for the kinds {Name, Text} and the tokens ins "x" extra, two values are read, then the
// leftover extra fails with "the end of the line" and the values are cleared.
ParsedArguments parseArguments(std::span<const ArgKind> kinds, std::span<const Token> tokens) {
  Cursor cursor(tokens);
  ParsedArguments parsed;
  for (const ArgKind kind : kinds) {
    auto value = parseOne(kind, cursor);
    if (!value) {
      parsed.error = cursor.error();
      parsed.values.clear();
      return parsed;
    }
    parsed.values.push_back(std::move(*value));
  }
  if (!cursor.atEnd()) {
    cursor.fail(QStringLiteral("the end of the line"));
    parsed.error = cursor.error();
    parsed.values.clear();
  }
  return parsed;
}

}  // namespace vornix::scenario
