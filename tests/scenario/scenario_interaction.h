#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "events.h"
#include "failure.h"
#include "support/scripted_interaction.h"

namespace vornix::scenario {

using Answer = testing::ScriptedInteraction::Answer;

// As a scenario writes an answer: `answer-file "sub/a.cfg"`.
QString describe(const Answer& answer);

// The scenario's side of every dialog: the scripted dialogs of the tests, keeping the strict
// account that a scenario must settle. Its lines are the scenario's lines; a relative file answer
// is taken from the current folder.
class ScenarioInteraction : public testing::ScriptedInteraction {
 public:
  // Looks at the box that the window would show for a message or prompt event: its title, icon
  // and buttons.
  using BoxCheck = std::function<std::optional<Failure>(const Event&)>;

  using ShowFile = std::function<void(const FileOnDisk&)>;

  // `giveFocus` gives the named control of the main window the input focus; `showFile` shows a
  // file beside the main window.
  explicit ScenarioInteraction(std::function<void(std::string_view)> giveFocus,
                               BoxCheck checkBox = {}, ShowFile showFile = {});

  // `expect`: takes the oldest event not yet taken and compares it with the pattern.
  std::optional<Failure> expect(const EventPattern& pattern);
  // An event that nobody took; `when` says by when it should have been ("before line 12").
  [[nodiscard]] std::optional<Failure> untakenEvent(const QString& when) const;
  // An answer that no dialog took by the end of the file.
  [[nodiscard]] std::optional<Failure> leftoverAnswer() const;
  // The first dialog that found no fitting answer queued.
  [[nodiscard]] const std::optional<Failure>& dialogFailure() const { return dialogFailure_; }

  std::optional<std::string> openFile(std::string_view preset, std::string_view folder) override;
  std::optional<std::string> saveFile(std::string_view preset, std::string_view folder) override;
  void focus(std::string_view control) override;
  void showFileOnDisk(const FileOnDisk& file) override;

 protected:
  void shown(const Event& event) override;
  void unanswered(const Event& event, const Answer* next) override;

 private:
  std::function<void(std::string_view)> giveFocus_;
  BoxCheck checkBox_;
  ShowFile showFile_;
  std::optional<Failure> dialogFailure_;
};

}  // namespace vornix::scenario
