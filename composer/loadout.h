#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "composer/composer_state.h"
#include "game/catalogue.h"

namespace vornix {

// How a slot's choice is bought and priced.
enum class SlotKind {
  arm,         // a weapon or pistol: its price, and a fresh start for the ammunition
  ammunition,  // priced by the arms chosen; its price display can be greyed
  armour,      // one entry buys two pieces at no shown price; its price display can be greyed
  purchase,    // its price, nothing more
};

// One buy slot of the "Bind Weapons" tab: the selector the player chooses from, the fields that
// hold what the choice buys and costs, and how the window shows it.
struct LoadoutSlot {
  SlotKind kind;
  std::span<const catalogue::Purchase> (*purchases)();
  Selector ComposerState::*selector;
  Text ComposerState::*fragment;
  Text ComposerState::*price;
  Control ComposerState::*caption;
  Control ComposerState::*dollar;  // the "$" beside the price
  std::string_view selectorName;
  std::string_view fragmentName;
  std::string_view priceName;
  std::string_view captionName;
  std::string_view dollarName;
  std::string_view captionText;
  std::string_view toolTip;
  std::string_view priceDescription;  // what a screen reader says for the price

  // Whether the slot's own choice can grey its price display, and with it the total.
  [[nodiscard]] constexpr bool hasGreyablePrice() const {
    return kind == SlotKind::ammunition || kind == SlotKind::armour;
  }
};

// The slots in the order their fragments are bought in the alias line.
inline constexpr std::array kLoadout = {
    LoadoutSlot{
        .kind = SlotKind::arm,
        .purchases = catalogue::weapons,
        .selector = &ComposerState::weapon_select,
        .fragment = &ComposerState::weapon_code,
        .price = &ComposerState::weapon_cost,
        .caption = &ComposerState::Label1,
        .dollar = &ComposerState::Label8,
        .selectorName = "weapon_select",
        .fragmentName = "weapon_code",
        .priceName = "weapon_cost",
        .captionName = "Label1",
        .dollarName = "Label8",
        .captionText = "Sidearm:",
        .toolTip = "Selects the weapon of the alias",
        .priceDescription = "Sidearm price",
    },
    LoadoutSlot{
        .kind = SlotKind::arm,
        .purchases = catalogue::pistols,
        .selector = &ComposerState::pistol_select,
        .fragment = &ComposerState::pistol_code,
        .price = &ComposerState::pistol_cost,
        .caption = &ComposerState::Label25,
        .dollar = &ComposerState::Label24,
        .selectorName = "pistol_select",
        .fragmentName = "pistol_code",
        .priceName = "pistol_cost",
        .captionName = "Label25",
        .dollarName = "Label24",
        .captionText = "Pistol:",
        .toolTip = "Selects the amount of extra clips for the alias",
        .priceDescription = "Pistol price",
    },
    LoadoutSlot{
        .kind = SlotKind::ammunition,
        .purchases = catalogue::ammunition,
        .selector = &ComposerState::clip_select,
        .fragment = &ComposerState::clip_code,
        .price = &ComposerState::clip_cost,
        .caption = &ComposerState::Label2,
        .dollar = &ComposerState::Label9,
        .selectorName = "clip_select",
        .fragmentName = "clip_code",
        .priceName = "clip_cost",
        .captionName = "Label2",
        .dollarName = "Label9",
        .captionText = "Clips:",
        .toolTip = "Selects the amount of extra clips for the alias",
        .priceDescription = "Clips price",
    },
    LoadoutSlot{
        .kind = SlotKind::armour,
        .purchases = catalogue::armour,
        .selector = &ComposerState::item_select,
        .fragment = &ComposerState::kevlar_code,
        .price = &ComposerState::kevlar_cost,
        .caption = &ComposerState::Label3,
        .dollar = &ComposerState::Label10,
        .selectorName = "item_select",
        .fragmentName = "kevlar_code",
        .priceName = "kevlar_cost",
        .captionName = "Label3",
        .dollarName = "Label10",
        .captionText = "Kevlar:",
        .toolTip = "Selects kevlar armour for the alias",
        .priceDescription = "Kevlar price",
    },
    LoadoutSlot{
        .kind = SlotKind::purchase,
        .purchases = catalogue::flashbangs,
        .selector = &ComposerState::conc_select,
        .fragment = &ComposerState::conc_code,
        .price = &ComposerState::conc_cost,
        .caption = &ComposerState::Label4,
        .dollar = &ComposerState::Label11,
        .selectorName = "conc_select",
        .fragmentName = "conc_code",
        .priceName = "conc_cost",
        .captionName = "Label4",
        .dollarName = "Label11",
        .captionText = "Flashbang Grenades:",
        .toolTip = "Selects concussion grenades for the alias",
        .priceDescription = "Flashbang grenades price",
    },
    LoadoutSlot{
        .kind = SlotKind::purchase,
        .purchases = catalogue::grenades,
        .selector = &ComposerState::he_select,
        .fragment = &ComposerState::he_code,
        .price = &ComposerState::he_cost,
        .caption = &ComposerState::Label5,
        .dollar = &ComposerState::Label12,
        .selectorName = "he_select",
        .fragmentName = "he_code",
        .priceName = "he_cost",
        .captionName = "Label5",
        .dollarName = "Label12",
        .captionText = "High Explosion Grenades:",
        .toolTip = "Selects hig explosion grenades for hte alias",
        .priceDescription = "High explosion grenades price",
    },
    LoadoutSlot{
        .kind = SlotKind::purchase,
        .purchases = catalogue::kits,
        .selector = &ComposerState::nv_select,
        .fragment = &ComposerState::nv_code,
        .price = &ComposerState::nv_cost,
        .caption = &ComposerState::Label6,
        .dollar = &ComposerState::Label13,
        .selectorName = "nv_select",
        .fragmentName = "nv_code",
        .priceName = "nv_cost",
        .captionName = "Label6",
        .dollarName = "Label13",
        .captionText = "Diffusion Kit:",
        .toolTip = "Selects nightvision goggles for the alias",
        .priceDescription = "Diffusion kit price",
    },
};

// A slot's list as the player first sees it: "None Selected", then every purchase of its table.
std::vector<std::string> startupEntries(const LoadoutSlot& slot);

// What the loadout buys: the fragments of the slots joined in their order.
std::string buyFragments(const ComposerState& state);

// The sum of the slots' prices, each read as the price display shows it.
int loadoutTotal(const ComposerState& state);

}  // namespace vornix
