#include "game/finding_column.h"

#include "game/console.h"

namespace vornix::console {
namespace {

// The byte at which what the finding is about starts.
std::size_t startOf(const Finding& finding, const ScriptsReading& reading, std::string_view text) {
  if (kindOf(finding.flaw).subject == Subject::Definition) {
    const std::string_view name = reading.definitions(finding.script)[finding.subject].name;
    return static_cast<std::size_t>(name.data() - text.data());
  }
  return reading.flawedCommands(finding.script)[finding.subject].offset;
}

}  // namespace

std::size_t columnOf(const Finding& finding, const ScriptsReading& reading, std::string_view text) {
  const std::size_t at = startOf(finding, reading, text);
  const std::size_t lineBreak = at == 0 ? std::string_view::npos : text.rfind('\n', at - 1);
  const std::size_t lineStart = lineBreak == std::string_view::npos ? 0 : lineBreak + 1;
  return lengthOf(text.substr(lineStart, at - lineStart)) + 1;
}

}  // namespace vornix::console
