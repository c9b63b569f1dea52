/*
 * Turns scenario text into forms that a failure message can show, and into bytes. quoted() passes
 * each code point through escaped(), which tries the named escapes first and then hex forms for
 * non-printing characters. describe() writes out a font's face, size, set effects and colour.
 * firstNonByte() has to find nothing before toBytes() is called, because the Latin-1 conversion
 * cannot hold anything above 0xFF.
 */
#include "text.h"

#include <QList>
#include <QStringView>
#include <array>

namespace vornix::scenario {
namespace {

struct NamedEscape {
  char32_t character;
  const char* escape;
};

constexpr std::array kNamedEscapes = {
    NamedEscape{U'"', "\\\""}, NamedEscape{U'\\', "\\\\"}, NamedEscape{U'\r', "\\r"},
    NamedEscape{U'\n', "\\n"}, NamedEscape{U'\t', "\\t"},
};

// Pads with zeros up to `width` and upper-cases the digits, so 0x1B at width 2 gives "1B". A
// longer value is never cut short: 0x1F600 at width 4 gives "1F600".
QString hex(char32_t value, int width) {
  return QStringLiteral("%1").arg(static_cast<uint>(value), width, 16, QLatin1Char('0')).toUpper();
}

QString escaped(char32_t character) {
  for (const NamedEscape& named : kNamedEscapes) {
    if (named.character == character) {
      return QString::fromLatin1(named.escape);
    }
  }
  if (character < 0x100 && !QChar::isPrint(character)) {
    return QStringLiteral("\\x") + hex(character, 2);
  }
  if (!QChar::isPrint(character)) {
    return QStringLiteral("\\u{") + hex(character, 4) + QLatin1Char('}');
  }
  return QString::fromUcs4(&character, 1);
}

}  // namespace

QString quoted(const QString& text) {
  QString shown = QStringLiteral("\"");
  for (const char32_t character : QStringView(text).toUcs4()) {
    shown += escaped(character);
  }
  return shown + QLatin1Char('"');
}

QString describe(const testing::FontRecord& font) {
  QString words =
      quoted(QString::fromStdString(font.face)) + QLatin1Char(' ') + QString::number(font.size);
  for (const testing::FontEffect& effect : testing::kFontEffects) {
    // flag is a pointer to a member of FontRecord. Each effect that is set adds its word, in the
    // order of kFontEffects.
    if (font.*(effect.flag)) {
      words += QLatin1Char(' ') + QLatin1String(effect.word);
    }
  }
  if (font.color) {
    // The colour is padded to six hex digits and upper-cased, so 0xFF0080 is written " #FF0080".
    words += QStringLiteral(" #%1").arg(*font.color, 6, 16, QLatin1Char('0')).toUpper();
  }
  return words;
}

std::optional<char32_t> firstNonByte(const QString& text) {
  for (const char32_t character : QStringView(text).toUcs4()) {
    if (character > 0xFF) {
      return character;
    }
  }
  return std::nullopt;
}

QByteArray toBytes(const QString& text) {
  return text.toLatin1();
}

QString fromBytes(const QByteArray& bytes) {
  return QString::fromLatin1(bytes);
}

QString characterName(char32_t character) {
  return QStringLiteral("U+") + hex(character, 4);
}

}  // namespace vornix::scenario
