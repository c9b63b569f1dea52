// The bind-type switches enable their tabs and pick the one key selector in use; the clears reset
// the tabs.
#include <algorithm>

#include "composer/bind_kinds.h"
#include "composer/composer.h"

namespace vornix {

using S = ComposerState;

void Composer::switchBindKind(std::size_t kind) {
  const BindKind& switched = bindKinds()[kind];
  const bool ticked = (state_.*switched.bindSwitch).checked;
  setEnabled(switched.switched, ticked);
  if (!ticked) {
    setEnabled(switched.closedOnUntick, false);
    run(switched.clearOnUntick);
  }
  applyActiveKeySelector();
}

// The first ticked kind's key selector; with no switch ticked each has disabled its own.
void Composer::applyActiveKeySelector() {
  const auto kinds = bindKinds();
  const auto active = std::find_if(kinds.begin(), kinds.end(), [this](const BindKind& kind) {
    return (state_.*kind.bindSwitch).checked;
  });
  if (active == kinds.end()) {
    return;
  }
  for (const BindKind& kind : kinds) {
    setEnabled({kind.keySelector}, &kind == &*active);
  }
}

std::optional<std::string_view> Composer::activeKeySelector() const {
  for (const BindKind& kind : bindKinds()) {
    if ((state_.*kind.keySelector).enabled) {
      return entryOf(kind.keySelector).name;
    }
  }
  return std::nullopt;
}

void Composer::resetWeaponsTab() {
  setText(&S::alias, "");
  setSelectorText(&S::key_select, kNoneSelected);
  for (const LoadoutSlot& slot : kLoadout) {
    setSelectorText(slot.selector, kNoneSelected);
    setText(slot.price, "0");
    setText(slot.fragment, "");
  }
  setText(&S::total_cost, "0");
}

// The button also shows again the price displays that a loadout choice greyed.
void Composer::command1Click() {
  resetWeaponsTab();
  for (const LoadoutSlot& slot : kLoadout) {
    if (slot.hasGreyablePrice()) {
      setEnabled({slot.price, slot.dollar}, true);
    }
  }
  setEnabled({&S::Label14, &S::total_cost}, true);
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
  for (const BindKind& kind : bindKinds()) {
    run(kind.clear);
  }
}

}  // namespace vornix
