#include "game/finding_column.h"

#include <functional>

#include "game/console.h"

namespace vornix::console {
namespace {

// The byte at which what the finding is about starts.
std::size_t startOf(const Finding& finding, const ScriptsReading& reading, std::string_view text) {
  if (kindOf(finding.flaw).subject == Subject::Definition) {
    const ScriptDefinition& definition = reading.definitions(finding.script)[finding.subject];
    const std::string_view name = definition.name;
    // A name inside a body that the game joined from several words is not in the text: its line
    // is all there is to point at.
    const std::less<> before;
    if (before(name.data(), text.data()) || before(text.data() + text.size(), name.data())) {
      return lineSpan(text, definition.line).begin;
    }
    return static_cast<std::size_t>(name.data() - text.data());
  }
  return reading.flawedCommands(finding.script)[finding.subject].offset;
}

}  // namespace

std::size_t FindingColumns::columnOf(const Finding& finding) {
  const std::size_t at = startOf(finding, reading_, text_);
  const std::string_view sinceLast =
      at >= lastAt_ ? text_.substr(lastAt_, at - lastAt_) : std::string_view();
  if (at >= lastAt_ && sinceLast.find('\n') == std::string_view::npos) {
    lastColumn_ += lengthOf(sinceLast);
  } else {
    const std::size_t lineBreak = at == 0 ? std::string_view::npos : text_.rfind('\n', at - 1);
    const std::size_t lineStart = lineBreak == std::string_view::npos ? 0 : lineBreak + 1;
    lastColumn_ = lengthOf(text_.substr(lineStart, at - lineStart)) + 1;
  }
  lastAt_ = at;
  return lastColumn_;
}

}  // namespace vornix::console
