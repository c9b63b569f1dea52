/*
 * Plays the user's side of dialogs from a queue of answers set up in advance. Each dialog call
 * records an event first and then takes the front answer, but only if it is the kind that dialog
 * needs; otherwise the miss is noted and the dialog acts as cancelled. Because the queue is
 * first-in first-out, answers must be queued in the order the dialogs will come. problems reports
 * misses and unused answers, and takeEvents hands over the record and clears it.
 */
#include "support/scripted_interaction.h"

#include <array>
#include <iterator>

namespace vornix::testing {
namespace {

// Both tables are indexed by the value of Event::Kind, so their order must match the enum's eight
// kinds.
constexpr std::array kKindWords = {"beep",        "message",     "prompt", "open-dialog",
                                   "save-dialog", "font-dialog", "focus",  "folder-dialog"};
// Beep, message and focus never wait for an answer, so their names are never used.
constexpr std::array kDialogNames = {
    "", "", "a prompt", "an open dialog", "a save dialog", "a font dialog", "", "a folder dialog"};

// Puts a newline between entries but none after the last; an empty list joins to an empty string.
std::string linesOf(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) {
    joined += (joined.empty() ? "" : "\n") + line;
  }
  return joined;
}

}  // namespace

void PrintTo(const Event& event, std::ostream* out) {
  *out << kKindWords[static_cast<std::size_t>(event.kind)] << " \"" << event.text << "\"";
}

Event beepEvent() {
  return {Event::Kind::Beep, "", MessageIcon::None};
}
Event messageEvent(std::string text, MessageIcon icon) {
  return {Event::Kind::Message, std::move(text), icon};
}
Event promptEvent(std::string text) {
  return {Event::Kind::Prompt, std::move(text)};
}
Event openDialogEvent(std::string preset) {
  return {Event::Kind::OpenDialog, std::move(preset)};
}
Event saveDialogEvent(std::string preset) {
  return {Event::Kind::SaveDialog, std::move(preset)};
}
Event focusEvent(std::string control) {
  return {Event::Kind::Focus, std::move(control)};
}
Event folderDialogEvent(const std::vector<std::string>& offered) {
  return {Event::Kind::FolderDialog, linesOf(offered)};
}

std::vector<Event> ScriptedInteraction::takeEvents() {
  std::vector<Event> taken(std::make_move_iterator(events_.begin()),
                           std::make_move_iterator(events_.end()));
  events_.clear();
  return taken;
}

std::vector<std::string> ScriptedInteraction::problems() const {
  std::vector<std::string> found = unanswered_;
  // Leftover answers count as one problem that carries their number, not as one problem each.
  if (!answers_.empty()) {
    found.push_back(std::to_string(answers_.size()) + " answer(s) left over");
  }
  return found;
}

// The base class keeps only a message; a runner that overrides this can also use the answer that
// was next in the queue.
void ScriptedInteraction::unanswered(const Event& event, const Answer* /*next*/) {
  unanswered_.push_back(std::string("no answer queued for ") +
                        kDialogNames[static_cast<std::size_t>(event.kind)]);
}

void ScriptedInteraction::record(Event::Kind kind, std::string_view text, MessageIcon icon) {
  // The event is stamped with the current step before the shown hook sees it.
  events_.push_back({kind, std::string(text), icon, line_});
  shown(events_.back());
}

// The answer for the dialog whose event was recorded last.
template <typename T>
std::optional<T> ScriptedInteraction::take() {
  // On a mismatch the wrong answer stays at the front, where a later dialog of its kind can take
  // it or it counts as left over.
  if (answers_.empty() || !std::holds_alternative<T>(answers_.front().content)) {
    // events_.back() is this dialog's event, because every caller records before it takes.
    unanswered(events_.back(), answers_.empty() ? nullptr : &answers_.front());
    return std::nullopt;
  }
  T answer = std::get<T>(answers_.front().content);
  answers_.pop_front();
  return answer;
}

std::optional<std::string> ScriptedInteraction::filePath() {
  const auto answer = take<FileAnswer>();
  return answer ? answer->path : std::nullopt;
}

void ScriptedInteraction::beep() {
  record(Event::Kind::Beep, {});
}

void ScriptedInteraction::message(std::string_view text, MessageIcon icon) {
  record(Event::Kind::Message, text, icon);
}

PromptAnswer ScriptedInteraction::prompt(std::string_view text) {
  record(Event::Kind::Prompt, text);
  // A missing answer makes the prompt act as cancelled.
  return take<PromptAnswer>().value_or(PromptAnswer::Cancel);
}

std::optional<std::string> ScriptedInteraction::openFile(std::string_view preset,
                                                         std::string_view folder) {
  // The folder is remembered before the dialog is recorded, even if no answer turns up.
  dialogFolders.emplace_back(folder);
  record(Event::Kind::OpenDialog, preset);
  return filePath();
}

std::optional<std::string> ScriptedInteraction::saveFile(std::string_view preset,
                                                         std::string_view folder) {
  dialogFolders.emplace_back(folder);
  record(Event::Kind::SaveDialog, preset);
  return filePath();
}

std::optional<std::string> ScriptedInteraction::chooseGameFolder(
    const std::vector<std::string>& found) {
  record(Event::Kind::FolderDialog, linesOf(found));
  // Choosing a folder takes the same file answers as the file dialogs, so they share one queue
  // order.
  return filePath();
}

std::optional<FontChoice> ScriptedInteraction::chooseFont(const FontChoice& /*current*/) {
  record(Event::Kind::FontDialog, {});
  const auto answer = take<FontAnswer>();
  // A missing answer and a queued cancel both give nullopt.
  return answer ? answer->font : std::nullopt;
}

void ScriptedInteraction::showFileOnDisk(const FileOnDisk& file) {
  // The file is kept in a list rather than recorded as an event, so takeEvents never returns it.
  filesOnDisk.push_back(file);
}

void ScriptedInteraction::focus(std::string_view control) {
  record(Event::Kind::Focus, control);
}

}  // namespace vornix::testing
