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
  Arm,         // a weapon or pistol: its price, and a fresh start for the ammunition
  Ammunition,  // priced by the arms chosen; its price display can be greyed
  Armour,      // one entry buys two pieces at no shown price; its price display can be greyed
  Purchase,    // its price, nothing more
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
    return kind == SlotKind::Ammunition || kind == SlotKind::Armour;
  }
};

// The slots in the order their fragments are bought in the alias line.
inline constexpr std::array kLoadout = {
    LoadoutSlot{
        .kind = SlotKind::Arm,
        .purchases = catalogue::weapons,
        .selector = &ComposerState::weaponSelector,
        .fragment = &ComposerState::weaponFragment,
        .price = &ComposerState::weaponPrice,
        .caption = &ComposerState::weaponCaption,
        .dollar = &ComposerState::weaponDollar,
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
        .kind = SlotKind::Arm,
        .purchases = catalogue::pistols,
        .selector = &ComposerState::pistolSelector,
        .fragment = &ComposerState::pistolFragment,
        .price = &ComposerState::pistolPrice,
        .caption = &ComposerState::pistolCaption,
        .dollar = &ComposerState::pistolDollar,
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
        .kind = SlotKind::Ammunition,
        .purchases = catalogue::ammunition,
        .selector = &ComposerState::clipSelector,
        .fragment = &ComposerState::clipFragment,
        .price = &ComposerState::clipPrice,
        .caption = &ComposerState::clipCaption,
        .dollar = &ComposerState::clipDollar,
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
        .kind = SlotKind::Armour,
        .purchases = catalogue::armour,
        .selector = &ComposerState::armourSelector,
        .fragment = &ComposerState::armourFragment,
        .price = &ComposerState::armourPrice,
        .caption = &ComposerState::armourCaption,
        .dollar = &ComposerState::armourDollar,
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
        .kind = SlotKind::Purchase,
        .purchases = catalogue::flashbangs,
        .selector = &ComposerState::flashbangSelector,
        .fragment = &ComposerState::flashbangFragment,
        .price = &ComposerState::flashbangPrice,
        .caption = &ComposerState::flashbangCaption,
        .dollar = &ComposerState::flashbangDollar,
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
        .kind = SlotKind::Purchase,
        .purchases = catalogue::grenades,
        .selector = &ComposerState::grenadeSelector,
        .fragment = &ComposerState::grenadeFragment,
        .price = &ComposerState::grenadePrice,
        .caption = &ComposerState::grenadeCaption,
        .dollar = &ComposerState::grenadeDollar,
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
        .kind = SlotKind::Purchase,
        .purchases = catalogue::kits,
        .selector = &ComposerState::kitSelector,
        .fragment = &ComposerState::kitFragment,
        .price = &ComposerState::kitPrice,
        .caption = &ComposerState::kitCaption,
        .dollar = &ComposerState::kitDollar,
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
