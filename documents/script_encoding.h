#pragma once

#include <optional>
#include <string>

#include "documents/interaction.h"
#include "documents/script_document.h"
#include "text/encoding.h"

// Which encoding a script's file is read and written in: detected from the bytes read, or chosen
// by the user. Whatever it is, the bytes read are written back unchanged.
namespace vornix {

// The bytes read from the document's file (or its backup) as its text, in the encoding detected
// for them, which the document takes for its next save.
std::string detectedText(ScriptDocument& document, std::string bytes);

// The user chooses the document's encoding. Where the document shows its file exactly as last
// read or written, the file's bytes are read again in the new encoding, and a document that was
// saved stays so; bytes the encoding cannot read (not UTF-8) are refused with a message and
// nothing changes. Otherwise the user's text stays as it is and the next save writes it in the new
// encoding, or refuses a character it cannot hold. Returns what the status line tells.
std::optional<std::string> chooseEncoding(ScriptDocument& document, Encoding encoding,
                                          Interaction& interaction);

}  // namespace vornix
