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
  setText(&S::aliasName, "");
  setSelectorText(&S::weaponsKey, kNoneSelected);
  for (const LoadoutSlot& slot : kLoadout) {
    setSelectorText(slot.selector, kNoneSelected);
    setText(slot.price, "0");
    setText(slot.fragment, "");
  }
  setText(&S::totalPrice, "0");
}

// The button also shows again the price displays that a loadout choice greyed.
void Composer::clearWeaponsTab() {
  resetWeaponsTab();
  for (const LoadoutSlot& slot : kLoadout) {
    if (slot.hasGreyablePrice()) {
      setEnabled({slot.price, slot.dollar}, true);
    }
  }
  setEnabled({&S::totalDollar, &S::totalPrice}, true);
}

void Composer::clearChatTab() {
  setSelectorText(&S::chatDirection, kNoneSelected);
  setSelectorText(&S::chatKey, kNoneSelected);
  setText(&S::customMessage, "");
  state_.predefinedMessages.entries.clear();
  state_.predefinedMessages.chosen.reset();
  setEnabled({&S::predefinedMessages, &S::topicSelector, &S::topicCaption, &S::predefinedFrame,
              &S::customFrame, &S::customMessage},
             false);
  setSelectorText(&S::topicSelector, kNoneSelected);
  state_.customOption.checked = false;
  state_.predefinedOption.checked = false;
}

void Composer::clearRadioTab() {
  setSelectorText(&S::radioMessage, kNoneSelected);
  setSelectorText(&S::radioKey, kNoneSelected);
}

void Composer::clearAllFields() {
  for (const BindKind& kind : bindKinds()) {
    run(kind.clear);
  }
}

}  // namespace vornix
