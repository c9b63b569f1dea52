#pragma once

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ui/user_dialogs.h"

namespace vornix::testing {

// What the logic showed or asked for, in order.
struct Event {
  enum class Kind {
    Beep,
    Message,
    Prompt,
    OpenDialog,
    SaveDialog,
    FontDialog,
    Focus,
    FolderDialog
  };
  Kind kind = Kind::Beep;
  // message or prompt text, dialog preset, focused control, the game folders offered (one a line)
  std::string text;
  MessageIcon icon = MessageIcon::None;
  int line = 0;  // the step of a scripted run that caused it, where the run counts them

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
Event folderDialogEvent(const std::vector<std::string>& offered);

// Answers dialogs from a queue of one-shot answers and records every event. A dialog that finds
// no answer of its kind, or an answer left over at the end, is a problem the test must see. A
// runner of scripted steps extends it with its own account through the protected hooks.
class ScriptedInteraction : public UserDialogs {
 public:
  struct FileAnswer {
    std::optional<std::string> path;  // nullopt: the dialog is cancelled
  };
  struct FontAnswer {
    std::optional<FontChoice> font;  // nullopt: the dialog is cancelled
  };
  using Reply = std::variant<PromptAnswer, FileAnswer, FontAnswer>;
  struct Answer {
    Reply content;
    int line = 0;  // the step that queued it
  };

  // The step now running: the events and answers that follow are charged to it.
  void setLine(int line) { line_ = line; }
  void queue(Reply reply) { answers_.push_back({std::move(reply), line_}); }
  void answerPrompt(PromptAnswer answer) { queue({answer}); }
  void answerFile(std::string path) { queue({FileAnswer{std::move(path)}}); }
  void cancelFile() { queue({FileAnswer{std::nullopt}}); }
  void answerFont(std::optional<FontChoice> font) { queue({FontAnswer{std::move(font)}}); }

  // The events recorded and not yet taken.
  std::vector<Event> takeEvents();
  // Unanswered dialogs and answers left over; empty when the script was played exactly.
  [[nodiscard]] std::vector<std::string> problems() const;

  void beep() override;
  void message(std::string_view text, MessageIcon icon) override;
  PromptAnswer prompt(std::string_view text) override;
  // Also remember the folder each file dialog started in.
  std::optional<std::string> openFile(std::string_view preset, std::string_view folder) override;
  std::optional<std::string> saveFile(std::string_view preset, std::string_view folder) override;
  // Answered with a file answer: the folder chosen, or cancel.
  std::optional<std::string> chooseGameFolder(const std::vector<std::string>& found) override;
  std::optional<FontChoice> chooseFont(const FontChoice& current) override;
  void focus(std::string_view control) override;
  // Shows nothing, and keeps the file for the test to look at.
  void showFileOnDisk(const FileOnDisk& file) override;

  // The files shown beside the main window, in order.
  std::vector<FileOnDisk> filesOnDisk;
  // The folders the file dialogs started in, in order.
  std::vector<std::string> dialogFolders;

 protected:
  // Called with each event as it is recorded.
  virtual void shown(const Event& /*event*/) {}
  // The dialog of `event` found no answer of its kind next in the queue (`next`, null when the
  // queue is empty) and is cancelled.
  virtual void unanswered(const Event& event, const Answer* next);

  [[nodiscard]] int line() const { return line_; }
  std::deque<Event>& events() { return events_; }
  [[nodiscard]] const std::deque<Event>& events() const { return events_; }
  [[nodiscard]] const std::deque<Answer>& answers() const { return answers_; }
  void record(Event::Kind kind, std::string_view text, MessageIcon icon = MessageIcon::None);

 private:
  template <typename T>
  std::optional<T> take();
  std::optional<std::string> filePath();

  int line_ = 0;
  std::deque<Answer> answers_;
  std::deque<Event> events_;
  std::vector<std::string> unanswered_;
};

}  // namespace vornix::testing
