// "Insert Alias/Bind": builds the alias and bind lines for the ticked bind types and puts them
// into the scripts.
#include "composer/composer.h"
#include "composer/messages.h"
#include "game/catalogue.h"
#include "game/script_lines.h"
#include "game/typed_text.h"

namespace vornix {
namespace {

using S = ComposerState;

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kTail = "wait; slot10; wait; slot10";

bool isDirectionSet(const ComposerState& state) {
  return catalogue::findValue(catalogue::directions(), state.directed_chat.text).has_value();
}

bool isOptionSelected(const ComposerState& state) {
  return state.custom_option.checked || state.pre_option.checked;
}

// A radio text typed exactly as an entry counts as that entry; any other text is no command.
bool isRadioChosen(const ComposerState& state) {
  return catalogue::findValue(catalogue::radioCommands(), state.radio.text).has_value();
}

bool isKeyChosen(const Selector& key) {
  return !key.text.empty() && key.text != kNoneSelected;
}

// Only LF ends a line for the game: a CR alone would join the next line to this one.
bool endsInLineBreak(std::string_view text) {
  return !text.empty() && text.back() == '\n';
}

}  // namespace

void Composer::insClick() {
  const bool weapons = state_.Check6.checked;
  const bool chat = state_.Check1.checked;
  const bool radio = state_.Check5.checked;
  const bool inserted = weapons && (chat || radio) ? insertWithWeapons()
                        : chat || radio            ? insertWithoutWeapons()
                                                   : insertWeaponsOnly();
  commonEnding(inserted);
}

// A name or key that the scripts use at this moment is refused, as on leaving its control.
bool Composer::refuseInUse(std::string_view alias, std::string_view key) {
  const console::NamesInUse inUse = namesInUse(alias, key);
  if (inUse.alias) {
    feedback_.message(messages::kAliasInUse, MessageIcon::Exclamation);
    return true;
  }
  if (inUse.key) {
    feedback_.message(messages::kKeyInUse, MessageIcon::Exclamation);
    return true;
  }
  return false;
}

// Refuses, with a message, typed text that would break the line it goes into.
bool Composer::refuseTypedText(bool checkAlias, std::string_view key, bool checkMessage) {
  Result<void> check = checkAlias ? checkAliasName(state_.alias.text) : Result<void>::success();
  if (check.succeeded()) {
    check = checkKeyText(key);
  }
  if (check.succeeded() && checkMessage && state_.custom_option.checked) {
    check = checkChatMessage(state_.message2.text);
  }
  return refuse(check);
}

bool Composer::refuseLongLine(std::string_view line) {
  return refuse(checkLineLength(line));
}

bool Composer::refuse(const Result<void>& check) {
  if (check.failed()) {
    feedback_.message(check.reason(), MessageIcon::Exclamation);
  }
  return check.failed();
}

void Composer::insertAliasLine(const std::string& line) {
  autoexec_.insert(0, line + std::string(kLineBreak) + std::string(kLineBreak));
}

void Composer::appendBindLine(const std::string& line, bool lineBreakAfter) {
  const std::string_view previous = config_.text();
  std::string added;
  // A line appended to an unfinished last line would make one command of the two.
  if (!lineBreakAfter || (!previous.empty() && !endsInLineBreak(previous))) {
    added += kLineBreak;
  }
  added += line;
  if (lineBreakAfter) {
    added += kLineBreak;
  }
  config_.insert(previous.size(), added);
}

bool Composer::insertWeaponsOnly() {
  const std::string& alias = state_.alias.text;
  const std::string& key = state_.key_select.text;
  if (refuseInUse(alias, key)) {
    return false;
  }
  setText(&S::alerror, aliasHead(alias));
  setText(&S::error, bindHead(key));
  if (alias.empty() || !isKeyChosen(state_.key_select)) {
    feedback_.beep();
    return false;
  }
  if (refuseTypedText(true, key, false)) {
    return false;
  }
  insertAliasLine(aliasHead(alias) + " \"" + buyFragments(state_) + std::string(kTail) + "\" ");
  feedback_.message(messages::kAliasInserted, MessageIcon::Information);
  appendBindLine(bindHead(key) + " \"" + alias + "\"", true);
  feedback_.message(messages::kBindInserted, MessageIcon::Information);
  command1Click();
  untick();
  return true;
}

bool Composer::insertWithWeapons() {
  const bool chat = state_.Check1.checked;
  const bool radio = state_.Check5.checked;
  const bool missing = [&] {
    if (chat && !radio && state_.message2.text.empty()) {
      return true;
    }
    if (state_.alias.text.empty() || !isKeyChosen(state_.key_select)) {
      return true;
    }
    if (radio && !isRadioChosen(state_)) {
      return true;
    }
    if (chat && (!isOptionSelected(state_) || state_.message2.text.empty())) {
      return true;
    }
    if (chat) {
      setText(&S::error2, "");
      return !isDirectionSet(state_);
    }
    return false;
  }();
  if (missing) {
    feedback_.beep();
    return false;
  }
  const std::string& alias = state_.alias.text;
  const std::string& key = state_.key_select.text;
  if (refuseInUse(alias, key) || refuseTypedText(true, key, chat)) {
    return false;
  }
  std::string line = aliasHead(alias) + " \"" + buyFragments(state_);
  if (chat) {
    directedChatClick();
    if (!radio) {
      setText(&S::error2, bindHead(state_.key2_select.text));
      line += "menuselect 0; ";
    }
    line += state_.directed_code.text + state_.message2.text;
  }
  if (chat && radio) {
    line += "; ";
  }
  if (radio) {
    radioClick();
    line += state_.radiocode.text;
  }
  line += "; " + std::string(kTail) + (radio ? "\"" : "\" ");
  if (chat && refuseLongLine(line)) {
    return false;
  }
  insertAliasLine(line);
  feedback_.message(messages::kAliasInserted,
                    chat && radio ? MessageIcon::None : MessageIcon::Information);
  appendBindLine(bindHead(key) + " \"" + alias + "\"", false);
  feedback_.message(messages::kBindInserted, MessageIcon::Information);
  untick();
  return true;
}

bool Composer::insertWithoutWeapons() {
  const bool chat = state_.Check1.checked;
  const bool radio = state_.Check5.checked;
  const Selector& keySelector = chat ? state_.key2_select : state_.key3_select;
  const bool missing = [&] {
    if (chat && radio && !isRadioChosen(state_)) {
      return true;
    }
    if (!isKeyChosen(keySelector)) {
      return true;
    }
    if (!chat) {
      return !isRadioChosen(state_);
    }
    if (!isOptionSelected(state_) || state_.message2.text.empty()) {
      return true;
    }
    setText(&S::error2, "");
    return !isDirectionSet(state_);
  }();
  if (missing) {
    feedback_.beep();
    return false;
  }
  // The key goes into the line through its copy, taken as the user left the selector.
  const std::string& key =
      chat && radio ? state_.key2_select.text : (chat ? state_.bind2_code : state_.bind3_code).text;
  if (key.empty()) {
    feedback_.beep();
    return false;
  }
  if (refuseInUse("", key) || refuseTypedText(false, key, chat)) {
    return false;
  }
  if (radio) {
    radioClick();
  }
  std::string line = bindHead(key) + " \"";
  if (chat) {
    directedChatClick();
    if (!radio) {
      setText(&S::error2, bindHead(state_.key2_select.text));
    }
    line += state_.directed_code.text + state_.message2.text;
  }
  if (chat && radio) {
    line += "; " + state_.radiocode.text + "; " + std::string(kTail) + "\"";
  } else if (radio) {
    line += state_.radiocode.text + "\" ";
  } else {
    line += "\" ";
  }
  if (chat && refuseLongLine(line)) {
    return false;
  }
  appendBindLine(line, false);
  feedback_.message(chat && radio ? messages::kChatRadioInserted
                    : chat        ? messages::kChatInserted
                                  : messages::kRadioInserted,
                    MessageIcon::Information);
  untick();
  return true;
}

void Composer::untick() {
  setChecked(&S::Check6, false);
  setChecked(&S::Check1, false);
  setChecked(&S::Check5, false);
}

// A refused run keeps the loadout, so that the next Insert buys what the selectors show.
void Composer::commonEnding(bool inserted) {
  if (!inserted) {
    return;
  }
  for (const LoadoutSlot& slot : kLoadout) {
    setText(slot.fragment, "");
  }
}

}  // namespace vornix
