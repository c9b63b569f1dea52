// Loadout choices: each writes its buy fragment and price and keeps the total up to date.
#include "composer/loadout.h"

#include "composer/composer.h"
#include "composer/price.h"
#include "game/catalogue.h"

namespace vornix {
namespace {

using S = ComposerState;

}  // namespace

std::vector<std::string> startupEntries(const LoadoutSlot& slot) {
  std::vector<std::string> entries{kNoneSelected};
  for (const catalogue::Purchase& purchase : slot.purchases()) {
    entries.emplace_back(purchase.entry);
  }
  return entries;
}

std::string buyFragments(const ComposerState& state) {
  std::string fragments;
  for (const LoadoutSlot& slot : kLoadout) {
    fragments += (state.*slot.fragment).text;
  }
  return fragments;
}

int loadoutTotal(const ComposerState& state) {
  int total = 0;
  for (const LoadoutSlot& slot : kLoadout) {
    total += readPrice((state.*slot.price).text);
  }
  return total;
}

void Composer::chooseLoadout(const LoadoutSlot& slot) {
  switch (slot.kind) {
    case SlotKind::Arm:
      chooseArm(slot);
      break;
    case SlotKind::Ammunition:
      chooseAmmunition(slot);
      break;
    case SlotKind::Armour:
      chooseArmour(slot);
      break;
    case SlotKind::Purchase:
      choosePurchase(slot);
      break;
  }
}

void Composer::recomputeTotal() {
  setText(&S::totalPrice, writePrice(loadoutTotal(state_)));
}

void Composer::resetAmmunition(const LoadoutSlot& ammunition) {
  (state_.*ammunition.selector).entries = startupEntries(ammunition);
  setSelectorText(ammunition.selector, kNoneSelected);
  setText(ammunition.fragment, "");
  setText(ammunition.price, "0");
}

void Composer::setPriceShown(const LoadoutSlot& slot, bool shown) {
  setEnabled({slot.price, slot.dollar, &S::totalPrice, &S::totalDollar}, shown);
}

// After an ammunition or armour choice the total is shown only while both price displays are.
void Composer::checkTotalDisplay(const LoadoutSlot& chosen) {
  if (!(state_.*chosen.dollar).enabled) {
    return;
  }
  for (const LoadoutSlot& other : kLoadout) {
    if (&other != &chosen && other.hasGreyablePrice() && !(state_.*other.dollar).enabled) {
      setEnabled({&S::totalPrice, &S::totalDollar}, false);
    }
  }
}

void Composer::chooseAmmunition(const LoadoutSlot& slot) {
  const std::string_view choice = (state_.*slot.selector).text;
  const auto fill = catalogue::findPurchase(slot.purchases(), choice);
  if (!fill) {
    setText(slot.fragment, "");
    setText(slot.price, "0");
    recomputeTotal();
    setPriceShown(slot, true);
    return;
  }
  setText(slot.fragment, std::string(fill->fragment));
  const bool primary = choice == catalogue::kFillPrimary || choice == catalogue::kFillAll;
  const bool secondary = choice == catalogue::kFillSecondary || choice == catalogue::kFillAll;
  // The weapon's clips alone show their price; with the pistol's clips wanted as well, the price
  // is shown only once a pistol adds its part.
  const auto weapon = catalogue::findPurchase(catalogue::weapons(), state_.weaponSelector.text);
  const auto pistol = catalogue::findPurchase(catalogue::pistols(), state_.pistolSelector.text);
  int dollars = primary && weapon ? weapon->ammunitionPrice : 0;
  bool shown = primary && !secondary && weapon;
  if (secondary && pistol) {
    dollars += pistol->ammunitionPrice;
    shown = true;
  }
  setText(slot.price, writePrice(dollars));
  setPriceShown(slot, shown);
  recomputeTotal();
  checkTotalDisplay(slot);
}

// Both pieces together show no price, and the total no longer counts armour chosen before.
void Composer::chooseArmour(const LoadoutSlot& slot) {
  const std::string_view choice = (state_.*slot.selector).text;
  const auto armour = catalogue::findPurchase(slot.purchases(), choice);
  if (choice == catalogue::kArmourBoth) {
    setText(slot.price, "0");
    setPriceShown(slot, false);
    setText(slot.fragment, std::string(armour->fragment));
    recomputeTotal();
  } else {
    setPriceShown(slot, true);
    setText(slot.price, writePrice(armour ? armour->price : 0));
    recomputeTotal();
    setText(slot.fragment, std::string(armour ? armour->fragment : ""));
  }
  checkTotalDisplay(slot);
}

void Composer::choosePurchase(const LoadoutSlot& slot) {
  const auto purchase = catalogue::findPurchase(slot.purchases(), (state_.*slot.selector).text);
  setText(slot.price, writePrice(purchase ? purchase->price : 0));
  recomputeTotal();
  setText(slot.fragment, std::string(purchase ? purchase->fragment : ""));
}

// A weapon or a pistol also starts the ammunition choice afresh, since its price depends on both.
void Composer::chooseArm(const LoadoutSlot& slot) {
  const auto arm = catalogue::findPurchase(slot.purchases(), (state_.*slot.selector).text);
  setText(slot.price, writePrice(arm ? arm->price : 0));
  setText(slot.fragment, std::string(arm ? arm->fragment : ""));
  for (const LoadoutSlot& ammunition : kLoadout) {
    if (ammunition.kind == SlotKind::Ammunition) {
      if (arm) {
        setEnabled({ammunition.selector}, true);
      }
      resetAmmunition(ammunition);
    }
  }
  recomputeTotal();
}

}  // namespace vornix
