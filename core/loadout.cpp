// Loadout choices: each writes its buy fragment and price and keeps the total up to date.
#include <array>

#include "core/catalogue.h"
#include "core/composer.h"
#include "core/price.h"

namespace vornix {

// Reads each of the seven price displays through its member pointer; readPrice turns text without
// leading digits into 0. For example, weapon "2500", kevlar "650" and the rest "0" give a total of
// "3150". Every choice writes its own price before calling this.
void Composer::recomputeTotal() {
  const std::array costs = {&ComposerState::weapon_cost, &ComposerState::pistol_cost,
                            &ComposerState::clip_cost,   &ComposerState::kevlar_cost,
                            &ComposerState::conc_cost,   &ComposerState::he_cost,
                            &ComposerState::nv_cost};
  int total = 0;
  for (const auto cost : costs) {
    total += readPrice((state_.*cost).text);
  }
  setText(&ComposerState::total_cost, writePrice(total));
}

void Composer::resetAmmunition() {
  // Refills the clip selector with its startup entries and sets it back to none, clearing the clip
  // code and writing a clip cost of "0". This keeps an ammunition price worked out for an earlier
  // weapon or pistol out of the total.
  const auto entries = catalogue::startupEntries("clip_select");
  state_.clip_select.entries.assign(entries.begin(), entries.end());
  setSelectorText(&ComposerState::clip_select, kNoneSelected);
  setText(&ComposerState::clip_code, "");
  setText(&ComposerState::clip_cost, "0");
}

void Composer::setAmmunitionDisplays(bool enabled) {
  // Enabling turns the total on together with the clip price; checkTotalDisplay may turn the total
  // off again afterwards.
  setEnabled({&ComposerState::clip_cost, &ComposerState::Label9, &ComposerState::total_cost,
              &ComposerState::Label14},
             enabled);
}

void Composer::setArmourDisplays(bool enabled) {
  setEnabled({&ComposerState::kevlar_cost, &ComposerState::Label10, &ComposerState::total_cost,
              &ComposerState::Label14},
             enabled);
}

// After an ammunition or armour choice the total is shown only while both price displays are.
void Composer::checkTotalDisplay(Control ComposerState::*enabledDisplay,
                                 Control ComposerState::*disabledDisplay) {
  // Only the case where this choice enabled its own display needs handling here: disabling it
  // already turned the total off as well.
  if ((state_.*enabledDisplay).enabled && !(state_.*disabledDisplay).enabled) {
    setEnabled({&ComposerState::total_cost, &ComposerState::Label14}, false);
  }
}

void Composer::clipSelectClick() {
  const std::string_view choice = state_.clip_select.text;
  // With nothing chosen, the clip price is 0 and its displays are shown.
  if (choice == kNoneSelected) {
    setText(&ComposerState::clip_code, "");
    setText(&ComposerState::clip_cost, "0");
    recomputeTotal();
    setAmmunitionDisplays(true);
    return;
  }
  // kFillAll sets both flags, and so picks the fill-all fragment.
  const bool primary = choice == catalogue::kFillPrimary || choice == catalogue::kFillAll;
  const bool secondary = choice == catalogue::kFillSecondary || choice == catalogue::kFillAll;
  setText(&ComposerState::clip_code,
          std::string(primary && secondary ? catalogue::kFillAllFragment
                      : primary            ? catalogue::kFillPrimaryFragment
                                           : catalogue::kFillSecondaryFragment));
  // The weapon's clips alone show their price; with the pistol's clips wanted as well, the price
  // is shown only once a pistol adds its part.
  const auto weapon = catalogue::findPurchase(catalogue::weapons(), state_.weapon_select.text);
  const auto pistol = catalogue::findPurchase(catalogue::pistols(), state_.pistol_select.text);
  // For example, kFillAll with a weapon whose ammunition costs 60 and a pistol whose ammunition
  // costs 40 gives 100, shown. With no pistol it gives 60, hidden.
  int dollars = primary && weapon ? weapon->ammunitionPrice : 0;
  bool shown = primary && !secondary && weapon;
  if (secondary && pistol) {
    dollars += pistol->ammunitionPrice;
    shown = true;
  }
  // The price is written even while hidden, so the total still counts it.
  setText(&ComposerState::clip_cost, writePrice(dollars));
  setAmmunitionDisplays(shown);
  recomputeTotal();
  checkTotalDisplay(&ComposerState::Label9, &ComposerState::Label10);
}

void Composer::itemSelectClick() {
  const std::string_view choice = state_.item_select.text;
  // Choosing both kinds of armour writes that choice's fragment with a cost of 0, and hides the
  // armour price and the total.
  if (choice == catalogue::kArmourBoth) {
    setText(&ComposerState::kevlar_cost, "0");
    setArmourDisplays(false);
    setText(&ComposerState::kevlar_code, std::string(catalogue::kArmourBothFragment));
    recomputeTotal();
  } else {
    // A choice that is not in the table gives a price of 0 and an empty fragment.
    const auto armour = catalogue::findPurchase(catalogue::armour(), choice);
    setArmourDisplays(true);
    setText(&ComposerState::kevlar_cost, writePrice(armour ? armour->price : 0));
    recomputeTotal();
    setText(&ComposerState::kevlar_code, std::string(armour ? armour->fragment : ""));
  }
  checkTotalDisplay(&ComposerState::Label10, &ComposerState::Label9);
}

void Composer::choosePurchase(std::span<const catalogue::Purchase> table,
                              Selector ComposerState::*selector, Text ComposerState::*code,
                              Text ComposerState::*cost) {
  // Text that names nothing in the table gives a price of 0 and an empty fragment, which clears
  // this part of the buy.
  const auto purchase = catalogue::findPurchase(table, (state_.*selector).text);
  setText(cost, writePrice(purchase ? purchase->price : 0));
  recomputeTotal();
  setText(code, std::string(purchase ? purchase->fragment : ""));
}

// A weapon or a pistol also starts the ammunition choice afresh, since its price depends on both.
void Composer::chooseArm(std::span<const catalogue::Purchase> table,
                         Selector ComposerState::*selector, Text ComposerState::*code,
                         Text ComposerState::*cost) {
  const auto arm = catalogue::findPurchase(table, (state_.*selector).text);
  setText(cost, writePrice(arm ? arm->price : 0));
  setText(code, std::string(arm ? arm->fragment : ""));
  // Only a found arm enables the clip selector; choosing nothing leaves it as it was.
  if (arm) {
    setEnabled({&ComposerState::clip_select}, true);
  }
  // The reset runs before the total, so the old clip price is already "0" when the sum is taken.
  resetAmmunition();
  recomputeTotal();
}

void Composer::weaponSelectClick() {
  chooseArm(catalogue::weapons(), &ComposerState::weapon_select, &ComposerState::weapon_code,
            &ComposerState::weapon_cost);
}

void Composer::pistolSelectClick() {
  chooseArm(catalogue::pistols(), &ComposerState::pistol_select, &ComposerState::pistol_code,
            &ComposerState::pistol_cost);
}

void Composer::concSelectClick() {
  choosePurchase(catalogue::flashbangs(), &ComposerState::conc_select, &ComposerState::conc_code,
                 &ComposerState::conc_cost);
}

void Composer::heSelectClick() {
  choosePurchase(catalogue::grenades(), &ComposerState::he_select, &ComposerState::he_code,
                 &ComposerState::he_cost);
}

void Composer::nvSelectClick() {
  choosePurchase(catalogue::kits(), &ComposerState::nv_select, &ComposerState::nv_code,
                 &ComposerState::nv_cost);
}

}  // namespace vornix
