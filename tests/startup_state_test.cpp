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

// Each selector must start out showing kNoneSelected and disabled, whether or not its own list
// holds that entry.
TEST_F(StartupState, EverySelectorShowsNoneSelectedAndHoldsItsList) {
  struct Expected {
    Selector ComposerState::*selector;
    std::size_t entries;
    bool startsWithNoneSelected;
  };
  // The three key selectors hold 78 keys and chatDirection holds its two directions, and none of
  // these starts with kNoneSelected; every other list opens with it.
  const Expected table[] = {
      {&ComposerState::radioMessage, 21, true},     {&ComposerState::radioKey, 78, false},
      {&ComposerState::chatDirection, 2, false},    {&ComposerState::chatKey, 78, false},
      {&ComposerState::topicSelector, 8, true},     {&ComposerState::weaponsKey, 78, false},
      {&ComposerState::weaponSelector, 13, true},   {&ComposerState::pistolSelector, 5, true},
      {&ComposerState::clipSelector, 4, true},      {&ComposerState::armourSelector, 4, true},
      {&ComposerState::flashbangSelector, 3, true}, {&ComposerState::grenadeSelector, 2, true},
      {&ComposerState::kitSelector, 2, true},
  };
  for (const Expected& row : table) {
    const Selector& selector = state().*row.selector;
    EXPECT_EQ(selector.text, kNoneSelected);
    EXPECT_FALSE(selector.enabled);
    // ASSERT ends the test on a wrong size, so front() below only runs on a list of the expected,
    // nonzero size.
    ASSERT_EQ(selector.entries.size(), row.entries);
    EXPECT_EQ(selector.entries.front() == kNoneSelected, row.startsWithNoneSelected);
  }
}

// The lists as players know them from the game's menus, written out here by hand: the program
// builds them from its catalogue.
TEST_F(StartupState, ListsEqualThePlayersLists) {
  using Entries = std::vector<std::string>;
  // Pointers to members let one loop compare each hand-written list with the state field it names.
  const std::pair<Selector ComposerState::*, Entries> lists[] = {
      {&ComposerState::radioMessage,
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
      {&ComposerState::topicSelector,
       {"None Selected", "Enemy Spotted", "Fallback", "Take the Lead", "Need Assistance",
        "Humorous Insults", "Questions", "Misc"}},
      {&ComposerState::chatDirection, {"Team Only", "Everyone"}},
      {&ComposerState::pistolSelector,
       {"None Selected", "USP Tactical .45 ACP", "Glock 18", "Desert Eagle", "Sauer p228"}},
      {&ComposerState::weaponSelector,
       {"None Selected", "M3 Super 90 Combat", "XM 1014", "MP5 Navy", "Steyr TMP", "FN P90",
        "Colt M4A1 Carbine", "Arctic Warfare Magnum", "G3/SG-1", "Sauer SSG552 Commando", "AK-47",
        "Scout", "FN M249 Para"}},
      {&ComposerState::clipSelector,
       {"None Selected", "Fill Primary Clips", "Fill Secondary Clips", "Fill All Clips"}},
      {&ComposerState::armourSelector,
       {"None Selected", "Kevlar Vest", "Kevlar Vest & Helmet", "Both"}},
      {&ComposerState::flashbangSelector, {"None Selected", "1", "2"}},
      {&ComposerState::grenadeSelector, {"None Selected", "1"}},
      {&ComposerState::kitSelector, {"None Selected", "Yes"}},
  };
  for (const auto& [selector, entries] : lists) {
    EXPECT_EQ((state().*selector).entries, entries);
  }
  // The keys are built in the game's order: 26 letters, 10 digits, 12 punctuation keys, F1 to F12
  // and 18 named keys, which makes the 78 that the first test expects.
  Entries keys;
  for (char c = 'a'; c <= 'z'; ++c) {
    // std::string(1, c) makes a one-character string for each letter or digit.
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
  EXPECT_EQ(state().weaponsKey.entries, keys);
}

TEST_F(StartupState, KeyListsAreEqualAndInTheGamesOrder) {
  const auto& keys = state().weaponsKey.entries;
  EXPECT_EQ(keys, state().chatKey.entries);
  EXPECT_EQ(keys, state().radioKey.entries);
  EXPECT_EQ(keys.front(), "a");
  // These indices follow from the counts: 26 letters put "0" at 26, and ten digits put "\\" at 36.
  EXPECT_EQ(keys[26], "0");
  EXPECT_EQ(keys[36], "\\");
  // "`" is the tenth punctuation key (36 + 9 = 45), and the twelve punctuation keys put F1 at 48.
  EXPECT_EQ(keys[45], "`");
  EXPECT_EQ(keys[48], "F1");
  EXPECT_EQ(keys.back(), "ENTER");
  // Unlike most other lists, a key list has no kNoneSelected entry.
  EXPECT_EQ(std::count(keys.begin(), keys.end(), kNoneSelected), 0);
}

// An alphabetical sort would move these entries; "Fallback" among the topics and "Fall Back" among
// the radio messages are distinct spellings, and each must stay where it is.
TEST_F(StartupState, ListsKeepTheirGivenOrder) {
  EXPECT_EQ(state().weaponSelector.entries[1], "M3 Super 90 Combat");
  EXPECT_EQ(state().weaponSelector.entries.back(), "FN M249 Para");
  EXPECT_THAT(state().chatDirection.entries, ElementsAre("Team Only", "Everyone"));
  EXPECT_EQ(state().topicSelector.entries[2], "Fallback");
  EXPECT_EQ(state().radioMessage.entries[8], "Fall Back");
}

// Code, message and search fields, the refusal texts included, start empty and every price starts
// at "0"; every switch and option starts unchecked, and neither script starts out marked as
// changed.
TEST_F(StartupState, FieldsStartEmptyOrZeroWithNoPlaceholders) {
  for (const auto code :
       {&ComposerState::weaponFragment, &ComposerState::pistolFragment,
        &ComposerState::clipFragment, &ComposerState::armourFragment,
        &ComposerState::flashbangFragment, &ComposerState::grenadeFragment,
        &ComposerState::kitFragment, &ComposerState::sayCommand, &ComposerState::chatMessage,
        &ComposerState::chatKeyCopy, &ComposerState::radioKeyCopy, &ComposerState::aliasSearch,
        &ComposerState::keySearch, &ComposerState::chatKeySearch, &ComposerState::aliasRefused,
        &ComposerState::keyRefused}) {
    EXPECT_EQ((state().*code).text, "");
  }
  for (const auto cost :
       {&ComposerState::weaponPrice, &ComposerState::pistolPrice, &ComposerState::clipPrice,
        &ComposerState::armourPrice, &ComposerState::flashbangPrice, &ComposerState::grenadePrice,
        &ComposerState::kitPrice, &ComposerState::totalPrice}) {
    EXPECT_EQ((state().*cost).text, "0");
  }
  EXPECT_FALSE(state().weaponsSwitch.checked || state().chatSwitch.checked ||
               state().radioSwitch.checked);
  EXPECT_FALSE(state().customOption.checked || state().predefinedOption.checked);
  EXPECT_FALSE(state().aliasRefusalStands.checked);
  EXPECT_FALSE(session.autoexec().isChanged() || session.config().isChanged());
}

TEST_F(StartupState, OnlyTheSwitchesAndTheBottomButtonsAreEnabled) {
  std::vector<std::string_view> enabled;
  // Each entry holds a pointer to a member of one of several control types; std::visit reads
  // enabled through whichever type the entry holds, so one generic lambda covers every kind of
  // control.
  for (const FieldEntry& entry : fieldTable()) {
    const bool isEnabled =
        std::visit([this](auto member) { return (state().*member).enabled; }, entry.field);
    if (isEnabled) {
      enabled.push_back(entry.name);
    }
  }
  // The expected names appear in the order of the field table, not in the order of the window.
  EXPECT_THAT(enabled, ElementsAre("Check6", "Check1", "Check5", "ins", "Command3"));
}

TEST_F(StartupState, FieldNamesAreUniqueAndFound) {
  for (const FieldEntry& entry : fieldTable()) {
    // Getting back this very entry, not just an equal one, proves that no earlier entry in the
    // table has the same name.
    EXPECT_EQ(findField(entry.name), &entry) << entry.name;
  }
  EXPECT_EQ(findField("no_such_control"), nullptr);
}

}  // namespace
}  // namespace vornix::testing
