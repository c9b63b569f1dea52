// The chat direction and message, and the radio command.
#include "composer/composer.h"
#include "game/catalogue.h"

namespace vornix {

void Composer::directedChatClick() {
  if (const auto command =
          catalogue::findValue(catalogue::directions(), state_.directed_chat.text)) {
    setText(&ComposerState::directed_code, std::string(*command));
  }
}

// The chat key's search text starts afresh whenever Insert tests the direction.
bool Composer::isDirectionReady() {
  setText(&ComposerState::error2, "");
  return catalogue::findValue(catalogue::directions(), state_.directed_chat.text).has_value();
}

void Composer::customOptionClick() {
  setEnabled({&ComposerState::message}, true);
  setEnabled({&ComposerState::topic_select, &ComposerState::Label21, &ComposerState::message_select,
              &ComposerState::Frame1},
             false);
  setEnabled({&ComposerState::Frame2}, true);
  setText(&ComposerState::message2, state_.message.text);
}

void Composer::preOptionClick() {
  setEnabled({&ComposerState::message}, false);
  setEnabled({&ComposerState::topic_select, &ComposerState::Label21, &ComposerState::message_select,
              &ComposerState::Frame1},
             true);
  setEnabled({&ComposerState::Frame2}, false);
  setText(&ComposerState::message2, "");
}

void Composer::messageChange() {
  setText(&ComposerState::message2, state_.message.text);
}

// Any text that is not a topic, "None Selected" among them, leaves the list empty.
void Composer::topicSelectClick() {
  auto& list = state_.message_select;
  list.entries.clear();
  list.chosen.reset();
  if (const auto topic = catalogue::findTopic(state_.topic_select.text)) {
    list.entries.assign(topic->messages.begin(), topic->messages.end());
  }
}

void Composer::messageSelectClick() {
  const auto& list = state_.message_select;
  if (list.chosen) {
    setText(&ComposerState::message2,
            std::string(catalogue::writtenMessage(list.entries[*list.chosen])));
  }
}

void Composer::radioClick() {
  if (const auto fragment = catalogue::findValue(catalogue::radioCommands(), state_.radio.text)) {
    setText(&ComposerState::radiocode, std::string(*fragment));
  }
}

}  // namespace vornix
