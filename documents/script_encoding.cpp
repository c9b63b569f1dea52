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

// The file's bytes as last read or written, when the text is exactly what they read as.
std::optional<std::string> bytesShown(const ScriptDocument& document) {
  const auto& known = document.knownFileBytes();
  if (!known || decodeScript(std::string(*known), document.encoding()) != document.text()) {
    return std::nullopt;
  }
  return *known;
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
