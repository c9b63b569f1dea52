// The chat direction and message, and the radio command.
#include "composer/composer.h"
#include "game/catalogue.h"

namespace vornix {

// A direction text that matches no entry leaves sayCommand as it was.
void Composer::chatDirectionChosen() {
  if (const auto command =
          catalogue::findValue(catalogue::directions(), state_.chatDirection.text)) {
    setText(&ComposerState::sayCommand, std::string(*command));
  }
}

// The chat key's search text starts afresh whenever Insert tests the direction.
bool Composer::isDirectionReady() {
  // The search text is cleared even when the direction matches nothing.
  setText(&ComposerState::chatKeySearch, "");
  return catalogue::findValue(catalogue::directions(), state_.chatDirection.text).has_value();
}

void Composer::customOptionSelected() {
  setEnabled({&ComposerState::customMessage}, true);
  setEnabled({&ComposerState::topicSelector, &ComposerState::topicCaption,
              &ComposerState::predefinedMessages, &ComposerState::predefinedFrame},
             false);
  setEnabled({&ComposerState::customFrame}, true);
  // Copying the typed message into chatMessage restores it after Predefined had cleared it.
  setText(&ComposerState::chatMessage, state_.customMessage.text);
}

void Composer::predefinedOptionSelected() {
  setEnabled({&ComposerState::customMessage}, false);
  setEnabled({&ComposerState::topicSelector, &ComposerState::topicCaption,
              &ComposerState::predefinedMessages, &ComposerState::predefinedFrame},
             true);
  setEnabled({&ComposerState::customFrame}, false);
  // chatMessage stays empty until a predefined message is chosen, so isMessageReady fails until
  // then; the list's earlier choice is not reapplied.
  setText(&ComposerState::chatMessage, "");
}

void Composer::customMessageChanged() {
  setText(&ComposerState::chatMessage, state_.customMessage.text);
}

// Any text that is not a topic, "None Selected" among them, leaves the list empty.
void Composer::topicChosen() {
  auto& list = state_.predefinedMessages;
  // The chosen index is dropped with the entries, so it never points into a list it was not chosen
  // from; chatMessage keeps the earlier message.
  list.entries.clear();
  list.chosen.reset();
  if (const auto topic = catalogue::findTopic(state_.topicSelector.text)) {
    list.entries.assign(topic->messages.begin(), topic->messages.end());
  }
}

void Composer::predefinedMessageChosen() {
  const auto& list = state_.predefinedMessages;
  if (list.chosen) {
    setText(&ComposerState::chatMessage,
            std::string(catalogue::writtenMessage(list.entries[*list.chosen])));
  }
}

void Composer::radioMessageChosen() {
  // As with the direction, radio text that matches no entry leaves radioCommand unchanged.
  if (const auto fragment =
          catalogue::findValue(catalogue::radioCommands(), state_.radioMessage.text)) {
    setText(&ComposerState::radioCommand, std::string(*fragment));
  }
}

}  // namespace vornix
