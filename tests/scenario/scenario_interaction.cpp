#include "scenario_interaction.h"

#include <QDir>
#include <array>

#include "text.h"

namespace vornix::scenario {
namespace {

QString replyWord(PromptAnswer answer) {
  static constexpr std::array kWords = {"yes", "no", "cancel"};
  return QString::fromLatin1(kWords[static_cast<std::size_t>(answer)]);
}

QString fontWords(const FontSpec& font) {
  QString words = quoted(font.face) + QLatin1Char(' ') + QString::number(font.size);
  const std::array<std::pair<bool, const char*>, 4> flags = {{{font.bold, "bold"},
                                                              {font.italic, "italic"},
                                                              {font.underline, "underline"},
                                                              {font.strikeout, "strikeout"}}};
  for (const auto& [set, word] : flags) {
    if (set) {
      words += QLatin1Char(' ') + QLatin1String(word);
    }
  }
  if (font.color) {
    words += QStringLiteral(" #%1").arg(*font.color, 6, 16, QLatin1Char('0')).toUpper();
  }
  return words;
}

FontChoice toChoice(const FontSpec& font) {
  return FontChoice{
      font.face.toStdString(), font.size, font.bold, font.italic, font.underline, font.strikeout,
      font.color.value_or(0)};
}

}  // namespace

QString describe(const Answer& answer) {
  struct Describe {
    QString operator()(PromptAnswer reply) const {
      return QStringLiteral("answer ") + replyWord(reply);
    }
    QString operator()(const Answer::File& file) const {
      return QStringLiteral("answer-file ") +
             (file.path ? quoted(*file.path) : QStringLiteral("cancel"));
    }
    QString operator()(const Answer::Font& font) const {
      return QStringLiteral("answer-font ") +
             (font.font ? fontWords(*font.font) : QStringLiteral("cancel"));
    }
  };
  return std::visit(Describe{}, answer.content);
}

ScenarioInteraction::ScenarioInteraction(std::function<void(std::string_view)> giveFocus,
                                         BoxCheck checkBox)
    : giveFocus_(std::move(giveFocus)), checkBox_(std::move(checkBox)) {}

std::optional<Failure> ScenarioInteraction::expect(const EventPattern& pattern) {
  if (events_.empty()) {
    return Failure{line_, describe(pattern), QStringLiteral("no event")};
  }
  const Event event = events_.front();
  events_.pop_front();
  if (!matches(pattern, event)) {
    return Failure{line_, describe(pattern), describe(event)};
  }
  return std::nullopt;
}

std::optional<Failure> ScenarioInteraction::untakenEvent(const QString& when) const {
  if (events_.empty()) {
    return std::nullopt;
  }
  const Event& event = events_.front();
  return Failure{event.line, QStringLiteral("every event taken by expect ") + when,
                 describe(event) + QStringLiteral(" not taken")};
}

std::optional<Failure> ScenarioInteraction::leftoverAnswer() const {
  if (answers_.empty()) {
    return std::nullopt;
  }
  const Answer& answer = answers_.front();
  return Failure{answer.line, QStringLiteral("a dialog to take ") + describe(answer),
                 QStringLiteral("none by the end of the file")};
}

void ScenarioInteraction::record(Event::Kind kind, std::string_view text, MessageIcon icon) {
  events_.push_back(Event{kind, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                          icon, line_});
  if ((kind == Event::Kind::Message || kind == Event::Kind::Prompt) && checkBox_ &&
      !dialogFailure_) {
    dialogFailure_ = checkBox_(events_.back());
    if (dialogFailure_) {
      dialogFailure_->line = line_;
    }
  }
}

template <typename T>
std::optional<T> ScenarioInteraction::take(const QString& wanted) {
  const Event& shown = events_.back();
  if (answers_.empty() || !std::holds_alternative<T>(answers_.front().content)) {
    if (!dialogFailure_) {
      dialogFailure_ = Failure{
          line_, wanted + QStringLiteral(" queued for ") + describe(shown),
          answers_.empty() ? QStringLiteral("no answer queued")
                           : describe(answers_.front()) + QStringLiteral(" next in the queue")};
    }
    return std::nullopt;
  }
  T answer = std::get<T>(answers_.front().content);
  answers_.pop_front();
  return answer;
}

void ScenarioInteraction::beep() {
  record(Event::Kind::Beep, {});
}

void ScenarioInteraction::message(std::string_view text, MessageIcon icon) {
  record(Event::Kind::Message, text, icon);
}

PromptAnswer ScenarioInteraction::prompt(std::string_view text) {
  record(Event::Kind::Prompt, text);
  return take<PromptAnswer>(QStringLiteral("answer yes, no or cancel"))
      .value_or(PromptAnswer::Cancel);
}

std::optional<std::string> ScenarioInteraction::fileAnswer() {
  const auto answer = take<Answer::File>(QStringLiteral("answer-file"));
  if (!answer || !answer->path) {
    return std::nullopt;
  }
  return QDir::current().absoluteFilePath(*answer->path).toStdString();
}

std::optional<std::string> ScenarioInteraction::openFile(std::string_view preset) {
  record(Event::Kind::OpenDialog, preset);
  return fileAnswer();
}

std::optional<std::string> ScenarioInteraction::saveFile(std::string_view preset) {
  record(Event::Kind::SaveDialog, preset);
  return fileAnswer();
}

std::optional<FontChoice> ScenarioInteraction::chooseFont(const FontChoice& /*current*/) {
  record(Event::Kind::FontDialog, {});
  const auto answer = take<Answer::Font>(QStringLiteral("answer-font"));
  if (!answer || !answer->font) {
    return std::nullopt;
  }
  return toChoice(*answer->font);
}

void ScenarioInteraction::focus(std::string_view control) {
  giveFocus_(control);
}

}  // namespace vornix::scenario
