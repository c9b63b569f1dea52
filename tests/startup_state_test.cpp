// The state a user finds right after start-up: lists, texts and enabled controls.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/catalogue.h"
#include "support/composer_fixture.h"

namespace vornix::testing {
namespace {

using ::testing::ElementsAre;

class StartupState : public ComposerTest {};

TEST_F(StartupState, EverySelectorShowsNoneSelectedAndHoldsItsList) {
  struct Expected {
    Selector ComposerState::*selector;
    std::size_t entries;
    bool startsWithNoneSelected;
  };
  const Expected table[] = {
      {&ComposerState::radio, 21, true},         {&ComposerState::key3_select, 78, false},
      {&ComposerState::directed_chat, 2, false}, {&ComposerState::key2_select, 78, false},
      {&ComposerState::topic_select, 8, true},   {&ComposerState::key_select, 78, false},
      {&ComposerState::weapon_select, 13, true}, {&ComposerState::pistol_select, 5, true},
      {&ComposerState::clip_select, 4, true},    {&ComposerState::item_select, 4, true},
      {&ComposerState::conc_select, 3, true},    {&ComposerState::he_select, 2, true},
      {&ComposerState::nv_select, 2, true},
  };
  for (const Expected& row : table) {
    const Selector& selector = state().*row.selector;
    EXPECT_EQ(selector.text, kNoneSelected);
    EXPECT_FALSE(selector.enabled);
    ASSERT_EQ(selector.entries.size(), row.entries);
    EXPECT_EQ(selector.entries.front() == kNoneSelected, row.startsWithNoneSelected);
  }
}

// The lists as players know them from the game's menus, written out here by hand: the program
// builds them from its catalogue.
TEST_F(StartupState, ListsEqualThePlayersLists) {
  using Entries = std::vector<std::string>;
  const std::pair<Selector ComposerState::*, Entries> lists[] = {
      {&ComposerState::radio,
       {"None Selected",
        "Cover Me",
        "You Take the Point",
        "Hold This Position",
        "Circle Around Back",
        "Follow Me",
        "Meet at the Rendezvous Point",
        "Go",
        "Fall Back",
        "Stick Together Team",
        "Get in Position",
        "Storm the Front",
        "Report In",
        "Affirmative/Roger",
        "Enemy Spotted",
        "Need Backup",
        "Sector Clear",
        "I'm in Position",
        "Reporting In",
        "She's gonna Blow!",
        "Negative"}},
      {&ComposerState::topic_select,
       {"None Selected", "Enemy Spotted", "Fallback", "Take the Lead", "Need Assistance",
        "Humorous Insults", "Questions", "Misc"}},
      {&ComposerState::directed_chat, {"Team Only", "Everyone"}},
      {&ComposerState::pistol_select,
       {"None Selected", "USP Tactical .45 ACP", "Glock 18", "Desert Eagle", "Sauer p228"}},
      {&ComposerState::weapon_select,
       {"None Selected", "M3 Super 90 Combat", "XM 1014", "MP5 Navy", "Steyr TMP", "FN P90",
        "Colt M4A1 Carbine", "Arctic Warfare Magnum", "G3/SG-1", "Sauer SSG552 Commando", "AK-47",
        "Scout", "FN M249 Para"}},
      {&ComposerState::clip_select,
       {"None Selected", "Fill Primary Clips", "Fill Secondary Clips", "Fill All Clips"}},
      {&ComposerState::item_select,
       {"None Selected", "Kevlar Vest", "Kevlar Vest & Helmet", "Both"}},
      {&ComposerState::conc_select, {"None Selected", "1", "2"}},
      {&ComposerState::he_select, {"None Selected", "1"}},
      {&ComposerState::nv_select, {"None Selected", "Yes"}},
  };
  for (const auto& [selector, entries] : lists) {
    EXPECT_EQ((state().*selector).entries, entries);
  }
  Entries keys;
  for (char c = 'a'; c <= 'z'; ++c) {
    keys.emplace_back(1, c);
  }
  for (char c = '0'; c <= '9'; ++c) {
    keys.emplace_back(1, c);
  }
  for (const char* key : {"\\", "[", "]", ";", "'", "#", ",", ".", "/", "`", "-", "="}) {
    keys.emplace_back(key);
  }
  for (int f = 1; f <= 12; ++f) {
    keys.push_back("F" + std::to_string(f));
  }
  for (const char* key :
       {"UPARROW", "DOWNARROW", "LEFTARROW", "RIGHTARROW", "ALT", "CTRL", "SHIFT", "INS", "PGDN",
        "PGUP", "HOME", "END", "MOUSE1", "MOUSE2", "MWHEELDOWN", "MWHEELUP", "PAUSE", "ENTER"}) {
    keys.emplace_back(key);
  }
  EXPECT_EQ(state().key_select.entries, keys);
}

TEST_F(StartupState, KeyListsAreEqualAndInTheGamesOrder) {
  const auto& keys = state().key_select.entries;
  EXPECT_EQ(keys, state().key2_select.entries);
  EXPECT_EQ(keys, state().key3_select.entries);
  EXPECT_EQ(keys.front(), "a");
  EXPECT_EQ(keys[26], "0");
  EXPECT_EQ(keys[36], "\\");
  EXPECT_EQ(keys[45], "`");
  EXPECT_EQ(keys[48], "F1");
  EXPECT_EQ(keys.back(), "ENTER");
  EXPECT_EQ(std::count(keys.begin(), keys.end(), kNoneSelected), 0);
}

TEST_F(StartupState, ListsKeepTheirGivenOrder) {
  EXPECT_EQ(state().weapon_select.entries[1], "M3 Super 90 Combat");
  EXPECT_EQ(state().weapon_select.entries.back(), "FN M249 Para");
  EXPECT_THAT(state().directed_chat.entries, ElementsAre("Team Only", "Everyone"));
  EXPECT_EQ(state().topic_select.entries[2], "Fallback");
  EXPECT_EQ(state().radio.entries[8], "Fall Back");
}

TEST_F(StartupState, FieldsStartEmptyOrZeroWithNoPlaceholders) {
  for (const auto code :
       {&ComposerState::weapon_code, &ComposerState::pistol_code, &ComposerState::clip_code,
        &ComposerState::kevlar_code, &ComposerState::conc_code, &ComposerState::he_code,
        &ComposerState::nv_code, &ComposerState::directed_code, &ComposerState::message2,
        &ComposerState::bind2_code, &ComposerState::bind3_code, &ComposerState::alerror,
        &ComposerState::error, &ComposerState::error2, &ComposerState::error3,
        &ComposerState::error4}) {
    EXPECT_EQ((state().*code).text, "");
  }
  for (const auto cost :
       {&ComposerState::weapon_cost, &ComposerState::pistol_cost, &ComposerState::clip_cost,
        &ComposerState::kevlar_cost, &ComposerState::conc_cost, &ComposerState::he_cost,
        &ComposerState::nv_cost, &ComposerState::total_cost}) {
    EXPECT_EQ((state().*cost).text, "0");
  }
  EXPECT_FALSE(state().Check6.checked || state().Check1.checked || state().Check5.checked);
  EXPECT_FALSE(state().custom_option.checked || state().pre_option.checked);
  EXPECT_FALSE(state().search.checked);
  EXPECT_FALSE(session.autoexec().isChanged() || session.config().isChanged());
}

TEST_F(StartupState, OnlyTheSwitchesAndTheBottomButtonsAreEnabled) {
  std::vector<std::string_view> enabled;
  for (const FieldEntry& entry : fieldTable()) {
    const bool isEnabled =
        std::visit([this](auto member) { return (state().*member).enabled; }, entry.field);
    if (isEnabled) {
      enabled.push_back(entry.name);
    }
  }
  EXPECT_THAT(enabled, ElementsAre("Check6", "Check1", "Check5", "ins", "Command3"));
}

TEST_F(StartupState, FieldNamesAreUniqueAndFound) {
  for (const FieldEntry& entry : fieldTable()) {
    EXPECT_EQ(findField(entry.name), &entry) << entry.name;
  }
  EXPECT_EQ(findField("no_such_control"), nullptr);
}

}  // namespace
}  // namespace vornix::testing
