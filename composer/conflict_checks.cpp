// Alias names already defined and keys already bound are refused when the user leaves the box.
// In use means in use in the game: defined or bound in either script, as the game reads them.
#include "composer/composer.h"
#include "composer/messages.h"
#include "game/definitions.h"
#include "game/script_lines.h"

namespace vornix {

// Each script is scanned once for both names; the second only for what the first does not use.
console::NamesInUse Composer::namesInUse(std::string_view alias, std::string_view key) const {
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

void Composer::aliasChange() {
  setText(&ComposerState::alerror, aliasHead(state_.alias.text));
}

void Composer::aliasLostFocus() {
  if (!isAliasInUse(state_.alias.text)) {
    setChecked(&ComposerState::search, false);
    return;
  }
  feedback_.message(messages::kAliasInUse, MessageIcon::Exclamation);
  feedback_.focus("alias");
  setText(&ComposerState::error3, state_.alias.text);
  setChecked(&ComposerState::search, true);
}

// The search texts as the alias name and its key stand now.
void Composer::renewSearchTexts() {
  setText(&ComposerState::alerror, aliasHead(state_.alias.text));
  setText(&ComposerState::error, bindHead(state_.key_select.text));
}

void Composer::keySelectChange() {
  setText(&ComposerState::error, bindHead(state_.key_select.text));
}

// No key is checked while the alias name stands refused: one refusal at a time.
void Composer::keySelectLostFocus() {
  if (state_.search.checked) {
    return;
  }
  if (refuseKeyInUse(state_.key_select.text, "key_select")) {
    setText(&ComposerState::error4, state_.key_select.text);
  }
}

void Composer::key2SelectChange() {
  setText(&ComposerState::error2, bindHead(state_.key2_select.text));
  setText(&ComposerState::bind2_code, state_.key2_select.text);
}

void Composer::key2SelectLostFocus() {
  refuseKeyInUse(state_.key2_select.text, "key2_select");
  setText(&ComposerState::bind2_code, state_.key2_select.text);
}

void Composer::key3SelectLostFocus() {
  refuseKeyInUse(state_.key3_select.text, "key3_select");
  setText(&ComposerState::bind3_code, state_.key3_select.text);
}

bool Composer::refuseKeyInUse(std::string_view key, std::string_view control) {
  if (!isKeyInUse(key)) {
    return false;
  }
  feedback_.message(messages::kKeyInUse, MessageIcon::Exclamation);
  feedback_.focus(control);
  return true;
}

}  // namespace vornix
