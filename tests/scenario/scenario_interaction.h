#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <optional>
#include <variant>

#include "arguments.h"
#include "events.h"
#include "failure.h"
#include "ui/user_dialogs.h"

namespace vornix::scenario {

// One answer of an `answer`, `answer-file` or `answer-font` line: a prompt's button, a file
// dialog's chosen path (nullopt: Cancel), or a font dialog's choice (nullopt: Cancel).
struct Answer {
  struct File {
    std::optional<QString> path;
  };
  struct Font {
    std::optional<FontSpec> font;
  };
  std::variant<PromptAnswer, File, Font> content;
  int line = 0;
};

QString describe(const Answer& answer);

// The scenario's side of every dialog: it records what the program shows as events, answers
// dialogs from the queued answers, and keeps the strict account that a scenario must settle.
class ScenarioInteraction : public UserDialogs {
 public:
  // Looks at the box that the window would show for a message or prompt event: its title, icon
  // and buttons.
  using BoxCheck = std::function<std::optional<Failure>(const Event&)>;

  // `giveFocus` gives the named control of the main window the input focus.
  explicit ScenarioInteraction(std::function<void(std::string_view)> giveFocus,
                               BoxCheck checkBox = {});

  // The line of the command now running: events and unanswered dialogs are charged to it.
  void setLine(int line) { line_ = line; }
  // Queues an answer, charged to the current line.
  void queue(Answer answer) {
    answer.line = line_;
    answers_.push_back(std::move(answer));
  }

  // `expect`: takes the oldest event not yet taken and compares it with the pattern.
  std::optional<Failure> expect(const EventPattern& pattern);
  // An event that nobody took; `when` says by when it should have been ("before line 12").
  std::optional<Failure> untakenEvent(const QString& when) const;
  // An answer that no dialog took by the end of the file.
  std::optional<Failure> leftoverAnswer() const;
  // The first dialog that found no fitting answer queued.
  const std::optional<Failure>& dialogFailure() const { return dialogFailure_; }

  void beep() override;
  void message(std::string_view text, MessageIcon icon) override;
  PromptAnswer prompt(std::string_view text) override;
  std::optional<std::string> openFile(std::string_view preset) override;
  std::optional<std::string> saveFile(std::string_view preset) override;
  std::optional<FontChoice> chooseFont(const FontChoice& current) override;
  void focus(std::string_view control) override;

 private:
  void record(Event::Kind kind, std::string_view text, MessageIcon icon = MessageIcon::None);
  template <typename T>
  std::optional<T> take(const QString& wanted);
  std::optional<std::string> fileAnswer();

  std::function<void(std::string_view)> giveFocus_;
  BoxCheck checkBox_;
  int line_ = 0;
  std::deque<Event> events_;
  std::deque<Answer> answers_;
  std::optional<Failure> dialogFailure_;
};

}  // namespace vornix::scenario
