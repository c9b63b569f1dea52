#pragma once

#include <QString>
#include <optional>

#include "support/scripted_interaction.h"

namespace vornix::scenario {

// Something the program showed the user; its line is the scenario's line whose command caused it.
// A scenario never sees the focus given to a control as an event: it sees where the focus is.
using Event = testing::Event;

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
