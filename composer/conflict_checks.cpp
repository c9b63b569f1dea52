// Alias names already defined and keys already bound are refused when the user leaves the box.
// In use means in use in the game: defined or bound in either script, as the game reads them.
#include "composer/composer.h"
#include "composer/messages.h"
#include "game/definitions.h"
#include "game/script_lines.h"

namespace vornix {

// Each script is scanned once for both names; the second only for what the first does not use.
// The alias and key of a binding being edited are its own to keep.
console::NamesInUse Composer::namesInUse(std::string_view alias, std::string_view key) const {
  if (isEditedAlias(alias)) {
    alias = {};
  }
  if (isEditedKey(key)) {
    key = {};
  }
  console::NamesInUse inUse = console::namesInUse(autoexec_.text(), alias, key);
  if (!inUse.alias || !inUse.key) {
    const console::NamesInUse inConfig =
        console::namesInUse(config_.text(), inUse.alias ? std::string_view() : alias,
                            inUse.key ? std::string_view() : key);
    inUse.alias = inUse.alias || inConfig.alias;
    inUse.key = inUse.key || inConfig.key;
  }
  return inUse;
}

bool Composer::isAliasInUse(std::string_view name) const {
  return namesInUse(name, {}).alias;
}

bool Composer::isKeyInUse(std::string_view key) const {
  return namesInUse({}, key).key;
}

void Composer::aliasNameChanged() {
  setText(&ComposerState::aliasSearch, aliasHead(state_.aliasName.text));
}

void Composer::aliasNameLeft() {
  if (!isAliasInUse(state_.aliasName.text)) {
    setChecked(&ComposerState::aliasRefusalStands, false);
    return;
  }
  tell(messages::kAliasInUse, MessageIcon::Exclamation);
  feedback_.focus("alias");
  setText(&ComposerState::aliasRefused, state_.aliasName.text);
  setChecked(&ComposerState::aliasRefusalStands, true);
}

// The search texts as the alias name and its key stand now.
void Composer::renewSearchTexts() {
  setText(&ComposerState::aliasSearch, aliasHead(state_.aliasName.text));
  setText(&ComposerState::keySearch, bindHead(state_.weaponsKey.text));
}

void Composer::weaponsKeyChanged() {
  setText(&ComposerState::keySearch, bindHead(state_.weaponsKey.text));
}

// No key is checked while the alias name stands refused: one refusal at a time.
void Composer::weaponsKeyLeft() {
  if (state_.aliasRefusalStands.checked) {
    return;
  }
  if (refuseKeyInUse(state_.weaponsKey.text, "key_select")) {
    setText(&ComposerState::keyRefused, state_.weaponsKey.text);
  }
}

void Composer::chatKeyChanged() {
  setText(&ComposerState::chatKeySearch, bindHead(state_.chatKey.text));
  setText(&ComposerState::chatKeyCopy, state_.chatKey.text);
}

void Composer::chatKeyLeft() {
  refuseKeyInUse(state_.chatKey.text, "key2_select");
  setText(&ComposerState::chatKeyCopy, state_.chatKey.text);
}

void Composer::radioKeyLeft() {
  refuseKeyInUse(state_.radioKey.text, "key3_select");
  setText(&ComposerState::radioKeyCopy, state_.radioKey.text);
}

bool Composer::refuseKeyInUse(std::string_view key, std::string_view control) {
  if (!isKeyInUse(key)) {
    return false;
  }
  tell(messages::kKeyInUse, MessageIcon::Exclamation);
  feedback_.focus(control);
  return true;
}

}  // namespace vornix
