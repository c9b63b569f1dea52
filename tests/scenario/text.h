#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "support/font_record.h"

// Scenario strings are sequences of characters; where they meet a document or a file each
// character stands for one byte (ISO 8859-1), as the program's 8-bit scripts do.
namespace vornix::scenario {

// How a failure message shows a text: in double quotes, with the quote, the backslash, CR, LF,
// tab and every non-printing character escaped, so that both sides of a comparison can be read.
QString quoted(const QString& text);

// How a scenario writes a font: `"Courier New" 12.5 bold underline #FF0080`.
QString describe(const testing::FontRecord& font);

// The first character of `text` that no single byte can hold.
std::optional<char32_t> firstNonByte(const QString& text);

// Expects a text for which firstNonByte() found nothing.
QByteArray toBytes(const QString& text);

QString fromBytes(const QByteArray& bytes);

// "U+20AC": how a message names a character.
QString characterName(char32_t character);

}  // namespace vornix::scenario
