#pragma once

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "ui/user_dialogs.h"

namespace vornix::testing {

// What the logic showed or asked for, in order.
struct Event {
  enum class Kind { Beep, Message, Prompt, OpenDialog, SaveDialog, FontDialog, Focus };
  Kind kind = Kind::Beep;
  std::string text;  // message or prompt text, dialog preset, focused control
  MessageIcon icon = MessageIcon::None;

  bool operator==(const Event&) const = default;
};

// How a failed expectation shows an event: `message "Alias code has been inserted."`.
void PrintTo(const Event& event, std::ostream* out);

Event beepEvent();
Event messageEvent(std::string text, MessageIcon icon);
Event promptEvent(std::string text);
Event openDialogEvent(std::string preset);
Event saveDialogEvent(std::string preset);
Event focusEvent(std::string control);

// Answers dialogs from a queue of one-shot answers and records every event. A dialog that finds
// no answer of its kind, or an answer left over at the end, is a problem the test must see.
class ScriptedInteraction : public UserDialogs {
 public:
  struct FileAnswer {
    std::optional<std::string> path;  // nullopt: the dialog is cancelled
  };
  struct FontAnswer {
    std::optional<FontChoice> font;
  };
  using Answer = std::variant<PromptAnswer, FileAnswer, FontAnswer>;

  void queue(Answer answer) { answers_.push_back(std::move(answer)); }
  void answerPrompt(PromptAnswer answer) { queue(answer); }
  void answerFile(std::string path) { queue(FileAnswer{std::move(path)}); }
  void cancelFile() { queue(FileAnswer{std::nullopt}); }

  // The events recorded since the last call.
  std::vector<Event> takeEvents();
  // Unanswered dialogs and answers left over; empty when the script was played exactly.
  [[nodiscard]] std::vector<std::string> problems() const;

  void beep() override;
  void message(std::string_view text, MessageIcon icon) override;
  PromptAnswer prompt(std::string_view text) override;
  std::optional<std::string> openFile(std::string_view preset) override;
  std::optional<std::string> saveFile(std::string_view preset) override;
  std::optional<FontChoice> chooseFont(const FontChoice& current) override;
  void focus(std::string_view control) override;

 private:
  template <typename T>
  std::optional<T> take(std::string_view dialog);

  std::deque<Answer> answers_;
  std::vector<Event> events_;
  std::vector<std::string> unanswered_;
};

}  // namespace vornix::testing
