#pragma once

#include <QString>
#include <optional>

#include "documents/interaction.h"

namespace vornix::scenario {

// Something the program showed the user, as a scenario names it.
struct Event {
  enum class Kind { Beep, Message, Prompt, OpenDialog, SaveDialog, FontDialog };
  Kind kind = Kind::Beep;
  QString text;  // the message or prompt text, or the dialog's preset file name
  MessageIcon icon = MessageIcon::None;
  int line = 0;  // the line of the scenario whose command caused it
};

// What an `expect` line asks for; a text of nullopt is the wildcard `*`.
struct EventPattern {
  Event::Kind kind = Event::Kind::Beep;
  std::optional<QString> text;
  MessageIcon icon = MessageIcon::None;
};

bool matches(const EventPattern& pattern, const Event& event);

// As a scenario writes it: `message "Bind code has been inserted into config file." information`.
QString describe(const Event& event);
QString describe(const EventPattern& pattern);

// The words of the language for event kinds and icons.
std::optional<Event::Kind> eventKindNamed(const QString& word);
bool hasText(Event::Kind kind);
bool hasIcon(Event::Kind kind);
std::optional<MessageIcon> iconNamed(const QString& word);

}  // namespace vornix::scenario
