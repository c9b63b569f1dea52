/*
 * ScenarioInteraction extends the scripted interaction: events the program shows queue up for
 * expect lines to take in order, and queued answers feed its dialogs. The first failed box check
 * or dialog left unanswered is kept as dialogFailure for the runner to report after each step.
 * File answers are made absolute against the current folder, and focus changes and file display go
 * to callbacks given at construction.
 */
#include "scenario_interaction.h"

#include <QDir>
#include <array>

#include "text.h"

namespace vornix::scenario {
namespace {

// Indexes kWords by the enum's value, so PromptAnswer's values 0, 1 and 2 must stand for yes, no
// and cancel.
QString replyWord(PromptAnswer answer) {
  static constexpr std::array kWords = {"yes", "no", "cancel"};
  return QString::fromLatin1(kWords[static_cast<std::size_t>(answer)]);
}

// The line that would have answered a dialog of each kind of event.
constexpr std::array kAnswerLines = {
    "", "",           "answer yes, no or cancel", "answer-file", "answer-file", "answer-font",
    "", "answer-file"};

// A relative answer such as out.txt becomes an absolute path under QDir::current(); an absolute
// path stays as it is, and nullopt (a cancel) passes through.
std::optional<std::string> fromCurrentFolder(const std::optional<std::string>& path) {
  if (!path) {
    return std::nullopt;
  }
  return QDir::current().absoluteFilePath(QString::fromStdString(*path)).toStdString();
}

}  // namespace

QString describe(const Answer& answer) {
  struct Describe {
    QString operator()(PromptAnswer reply) const {
      return QStringLiteral("answer ") + replyWord(reply);
    }
    QString operator()(const testing::ScriptedInteraction::FileAnswer& file) const {
      return QStringLiteral("answer-file ") +
             (file.path ? quoted(QString::fromStdString(*file.path)) : QStringLiteral("cancel"));
    }
    QString operator()(const testing::ScriptedInteraction::FontAnswer& font) const {
      return QStringLiteral("answer-font ") +
             (font.font ? describe(testing::recordOf(*font.font)) : QStringLiteral("cancel"));
    }
  };
  return std::visit(Describe{}, answer.content);
}

ScenarioInteraction::ScenarioInteraction(std::function<void(std::string_view)> giveFocus,
                                         BoxCheck checkBox, ShowFile showFile)
    : giveFocus_(std::move(giveFocus)),
      checkBox_(std::move(checkBox)),
      showFile_(std::move(showFile)) {}

// The front event is consumed even when it does not match, and the failure takes the current
// scenario line.
std::optional<Failure> ScenarioInteraction::expect(const EventPattern& pattern) {
  if (events().empty()) {
    return Failure{line(), describe(pattern), QStringLiteral("no event")};
  }
  const Event event = events().front();
  events().pop_front();
  if (!matches(pattern, event)) {
    return Failure{line(), describe(pattern), describe(event)};
  }
  return std::nullopt;
}

// Reports the event's own line, the line whose command caused it, not the line being played.
std::optional<Failure> ScenarioInteraction::untakenEvent(const QString& when) const {
  if (events().empty()) {
    return std::nullopt;
  }
  const Event& event = events().front();
  return Failure{event.line, QStringLiteral("every event taken by expect ") + when,
                 describe(event) + QStringLiteral(" not taken")};
}

std::optional<Failure> ScenarioInteraction::leftoverAnswer() const {
  if (answers().empty()) {
    return std::nullopt;
  }
  const Answer& answer = answers().front();
  return Failure{answer.line, QStringLiteral("a dialog to take ") + describe(answer),
                 QStringLiteral("none by the end of the file")};
}

// Only messages and prompts are checked, and only while no dialog failure is held, so the first
// bad box is kept with the current line; an empty checkBox_ turns the check off.
void ScenarioInteraction::shown(const Event& event) {
  if ((event.kind == Event::Kind::Message || event.kind == Event::Kind::Prompt) && checkBox_ &&
      !dialogFailure_) {
    dialogFailure_ = checkBox_(event);
    if (dialogFailure_) {
      dialogFailure_->line = line();
    }
  }
}

// The first dialog failure is kept. The expected text comes from kAnswerLines by kind: an
// open-dialog with nothing queued gives "answer-file queued for" its description, and the saw part
// is "no answer queued".
void ScenarioInteraction::unanswered(const Event& event, const Answer* next) {
  if (dialogFailure_) {
    return;
  }
  dialogFailure_ =
      Failure{line(),
              QLatin1String(kAnswerLines[static_cast<std::size_t>(event.kind)]) +
                  QStringLiteral(" queued for ") + describe(event),
              next == nullptr ? QStringLiteral("no answer queued")
                              : describe(*next) + QStringLiteral(" next in the queue")};
}

// The base class picks the queued answer; only the path it gives is made absolute here.
std::optional<std::string> ScenarioInteraction::openFile(std::string_view preset,
                                                         std::string_view folder) {
  return fromCurrentFolder(ScriptedInteraction::openFile(preset, folder));
}

std::optional<std::string> ScenarioInteraction::saveFile(std::string_view preset,
                                                         std::string_view folder) {
  return fromCurrentFolder(ScriptedInteraction::saveFile(preset, folder));
}

void ScenarioInteraction::focus(std::string_view control) {
  giveFocus_(control);
}

// With no callback given, showing a file does nothing.
void ScenarioInteraction::showFileOnDisk(const FileOnDisk& file) {
  if (showFile_) {
    showFile_(file);
  }
}

}  // namespace vornix::scenario
