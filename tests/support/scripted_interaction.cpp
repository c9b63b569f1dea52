#include "support/scripted_interaction.h"

namespace vornix::testing {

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

std::vector<Event> ScriptedInteraction::takeEvents() {
  std::vector<Event> taken;
  taken.swap(events_);
  return taken;
}

std::vector<std::string> ScriptedInteraction::problems() const {
  std::vector<std::string> found = unanswered_;
  if (!answers_.empty()) {
    found.push_back(std::to_string(answers_.size()) + " answer(s) left over");
  }
  return found;
}

template <typename T>
std::optional<T> ScriptedInteraction::take(std::string_view dialog) {
  if (answers_.empty() || !std::holds_alternative<T>(answers_.front())) {
    unanswered_.push_back("no answer queued for " + std::string(dialog));
    return std::nullopt;
  }
  T answer = std::get<T>(answers_.front());
  answers_.pop_front();
  return answer;
}

void ScriptedInteraction::beep() {
  events_.push_back(beepEvent());
}

void ScriptedInteraction::message(std::string_view text, MessageIcon icon) {
  events_.push_back(messageEvent(std::string(text), icon));
}

PromptAnswer ScriptedInteraction::prompt(std::string_view text) {
  events_.push_back(promptEvent(std::string(text)));
  return take<PromptAnswer>("a prompt").value_or(PromptAnswer::Cancel);
}

std::optional<std::string> ScriptedInteraction::openFile(std::string_view preset) {
  events_.push_back(openDialogEvent(std::string(preset)));
  const auto answer = take<FileAnswer>("an open dialog");
  return answer ? answer->path : std::nullopt;
}

std::optional<std::string> ScriptedInteraction::saveFile(std::string_view preset) {
  events_.push_back(saveDialogEvent(std::string(preset)));
  const auto answer = take<FileAnswer>("a save dialog");
  return answer ? answer->path : std::nullopt;
}

std::optional<FontChoice> ScriptedInteraction::chooseFont(const FontChoice& /*current*/) {
  events_.push_back({Event::Kind::FontDialog, ""});
  const auto answer = take<FontAnswer>("a font dialog");
  return answer ? answer->font : std::nullopt;
}

void ScriptedInteraction::focus(std::string_view control) {
  events_.push_back(focusEvent(std::string(control)));
}

}  // namespace vornix::testing
