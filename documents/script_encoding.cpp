#include "documents/script_encoding.h"

#include <filesystem>
#include <utility>

namespace vornix {
namespace {

std::string fileNameOf(const ScriptDocument& document) {
  return document.currentFileName().empty()
             ? document.defaultFileName()
             : std::filesystem::path(document.currentFileName()).filename().string();
}

// The file's bytes as last read or written, when the text is exactly what they read as: reading
// is undone by writing, byte for byte, so the text written gives them back.
std::optional<std::string> bytesShown(const ScriptDocument& document) {
  if (!document.knownFile() || findUnencodable(document.text(), document.encoding())) {
    return std::nullopt;
  }
  std::string bytes = encodeScript(document.text(), document.encoding());
  if (!document.holdsKnownBytes(bytes)) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::string detectedText(ScriptDocument& document, std::string bytes) {
  const Encoding encoding = detectEncoding(bytes);
  document.setEncoding(encoding);
  // Detection picks only an encoding that reads the bytes.
  return decodeScript(std::move(bytes), encoding).value();
}

std::optional<std::string> chooseEncoding(ScriptDocument& document, Encoding encoding,
                                          Interaction& interaction) {
  if (encoding == document.encoding()) {
    return std::nullopt;
  }
  const std::string name = fileNameOf(document);
  const std::string encodingShown(encodingName(encoding));
  std::optional<std::string> bytes = bytesShown(document);
  if (!bytes) {
    document.setEncoding(encoding);
    return name + " keeps its text as shown; the next save writes it in " + encodingShown + ".";
  }
  std::optional<std::string> text = decodeScript(std::move(*bytes), encoding);
  if (!text) {
    interaction.message(name + " cannot be read as " + encodingShown +
                            ": its bytes are not valid " + encodingShown + ".",
                        MessageIcon::Exclamation);
    return std::nullopt;
  }
  const bool saved = !document.isChanged();
  document.setText(*text);
  document.setEncoding(encoding);
  if (saved) {
    document.markSaved();
  }
  return name + " is read as " + encodingShown + ".";
}

}  // namespace vornix
