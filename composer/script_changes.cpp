/*
 * Turns the edits worked out for both scripts into one change per ScriptDocument, and into status
 * words that name the scripts and line numbers touched.
 */
#include "composer/script_changes.h"

#include <cstddef>
#include <vector>

#include "game/scripts_reading.h"

namespace vornix {
namespace {

using console::Script;

// "line 3", "lines 3 and 7", "lines 3, 5 and 7".
std::string linesText(const std::vector<std::size_t>& lines) {
  std::string text = lines.size() == 1 ? "line " : "lines ";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) {
      // " and " goes before the last number and ", " before the others: for {3, 5, 7}, i=1 adds ",
      // " and i=2 adds " and ".
      text += i + 1 == lines.size() ? " and " : ", ";
    }
    text += std::to_string(lines[i]);
  }
  return text;
}

}  // namespace

void applyToScripts(const console::EditsOfScripts& scripts, ScriptDocument& autoexec,
                    ScriptDocument& config) {
  for (const Script script : console::kScripts) {
    // Each script's edits go to its own document in a single change call, so each script gets one
    // undo step.
    ScriptDocument& document = script == Script::Autoexec ? autoexec : config;
    document.change(scripts[static_cast<std::size_t>(script)].edits);
  }
}

std::string whereText(const console::EditsOfScripts& scripts) {
  std::vector<std::string> places;
  for (const Script script : console::kScripts) {
    const auto& lines = scripts[static_cast<std::size_t>(script)].lines;
    if (!lines.empty()) {
      places.push_back(std::string(console::scriptName(script)) + " " + linesText(lines));
    }
  }
  // With lines in one script only, that script is named alone; otherwise the first and last
  // places, in kScripts order, are both named.
  if (places.size() == 1) {
    return "in " + places.front();
  }
  return "in both scripts (" + places.front() + ", " + places.back() + "): one undo step in each";
}

}  // namespace vornix
