#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>
#include <string>
#include <string_view>

#include "documents/text_pieces.h"

// A document holds UTF-8 text whose line breaks are CR LF (or, as read from a file, LF or CR
// alone); its pane holds one break character per line break. A pane position counts UTF-16 code
// units, a line break counting one.
namespace vornix::pane_text {

// The pane's text for a document's text: every CR LF, LF and CR becomes one '\n'.
QString fromDocument(std::string_view utf8);

// Document text for pane text: every line break ('\n', paragraph or line separator) becomes CR LF.
std::string toDocument(QStringView pane);

// The byte offset reached from byte `from` of the document text after `units` pane positions,
// clamped to the end of the text.
std::size_t advance(const TextPieces& utf8, std::size_t from, std::size_t units);

// The byte offset where line `line` (counted from 0) starts, given that line `knownLine` starts
// at byte `knownStart` and `knownLine` <= `line`.
std::size_t lineStart(const TextPieces& utf8, std::size_t line, std::size_t knownLine = 0,
                      std::size_t knownStart = 0);

}  // namespace vornix::pane_text
