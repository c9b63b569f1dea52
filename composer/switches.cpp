// The bind-type switches enable their tabs and pick the one key selector in use; the clears reset
// the tabs.
#include <algorithm>
#include <array>

#include "composer/composer.h"

namespace vornix {

using S = ComposerState;

void Composer::check6Click() {
  const bool ticked = state_.Check6.checked;
  setEnabled({&S::Command1, &S::Label15, &S::Label16, &S::alias, &S::key_select, &S::Label7,
              &S::Label14, &S::total_cost},
             ticked);
  for (const LoadoutSlot& slot : kLoadout) {
    setEnabled({slot.selector, slot.caption, slot.dollar, slot.price}, ticked);
  }
  if (!ticked) {
    weaponsClear(false);
  }
  applyActiveKeySelector();
}

void Composer::check1Click() {
  const std::initializer_list<FieldRef> chatTab = {
      &S::Label18,       &S::Label23,    &S::directed_chat, &S::key2_select,
      &S::custom_option, &S::pre_option, &S::Command2};
  const bool ticked = state_.Check1.checked;
  setEnabled(chatTab, ticked);
  if (!ticked) {
    setEnabled({&S::Label21}, false);
    command2Click();
  }
  applyActiveKeySelector();
}

void Composer::check5Click() {
  const bool ticked = state_.Check5.checked;
  setEnabled({&S::radioclear, &S::Label22, &S::Label19, &S::key3_select, &S::radio}, ticked);
  if (!ticked) {
    radioclearClick();
  }
  applyActiveKeySelector();
}

// Weapons wins, then Chat, then Radio; with no switch ticked each has disabled its own.
void Composer::applyActiveKeySelector() {
  const std::array keySelectors = {&S::key_select, &S::key2_select, &S::key3_select};
  const std::array ticked = {state_.Check6.checked, state_.Check1.checked, state_.Check5.checked};
  const auto* const active = std::find(ticked.begin(), ticked.end(), true);
  if (active == ticked.end()) {
    return;
  }
  const auto activeIndex = static_cast<std::size_t>(active - ticked.begin());
  for (std::size_t i = 0; i < keySelectors.size(); ++i) {
    setEnabled({keySelectors[i]}, i == activeIndex);
  }
}

std::optional<std::string_view> Composer::activeKeySelector() const {
  for (const std::string_view name : {"key_select", "key2_select", "key3_select"}) {
    if ((state_.*std::get<Selector ComposerState::*>(findField(name)->field)).enabled) {
      return name;
    }
  }
  return std::nullopt;
}

void Composer::weaponsClear(bool enableDisplays) {
  setText(&S::alias, "");
  setSelectorText(&S::key_select, kNoneSelected);
  for (const LoadoutSlot& slot : kLoadout) {
    setSelectorText(slot.selector, kNoneSelected);
    setText(slot.price, "0");
    setText(slot.fragment, "");
    if (enableDisplays && slot.hasGreyablePrice()) {
      setEnabled({slot.price, slot.dollar}, true);
    }
  }
  setText(&S::total_cost, "0");
  if (enableDisplays) {
    setEnabled({&S::Label14, &S::total_cost}, true);
  }
}

void Composer::command1Click() {
  weaponsClear(true);
}

void Composer::command2Click() {
  setSelectorText(&S::directed_chat, kNoneSelected);
  setSelectorText(&S::key2_select, kNoneSelected);
  setText(&S::message, "");
  state_.message_select.entries.clear();
  state_.message_select.chosen.reset();
  setEnabled(
      {&S::message_select, &S::topic_select, &S::Label21, &S::Frame1, &S::Frame2, &S::message},
      false);
  setSelectorText(&S::topic_select, kNoneSelected);
  state_.custom_option.checked = false;
  state_.pre_option.checked = false;
}

void Composer::radioclearClick() {
  setSelectorText(&S::radio, kNoneSelected);
  setSelectorText(&S::key3_select, kNoneSelected);
}

void Composer::command3Click() {
  command1Click();
  command2Click();
  radioclearClick();
}

}  // namespace vornix
