// Bind-type switches: enabled tabs, the one key selector in use, and the clears.
#include "support/composer_fixture.h"

namespace vornix::testing {
namespace {

// "W--": only the Weapons key selector is enabled.
std::string activeKeySelectors(const ComposerState& state) {
  // One character per key selector in the fixed order Weapons, Chat, Radio. For example, weapons
  // and radio both enabled reads "W-R".
  std::string active;
  active += state.weaponsKey.enabled ? "W" : "-";
  active += state.chatKey.enabled ? "C" : "-";
  active += state.radioKey.enabled ? "R" : "-";
  return active;
}

using Switches = ComposerTest;

TEST_F(Switches, WeaponsWinThenChatThenRadio) {
  // Each row is a sequence of switch clicks from a fresh session and the pattern it must end in.
  // Check6 wins over Check1, which wins over Check5. Clicking Check6 twice leaves "---". After
  // Check6, Check1, Check6, chat's selector is the one left enabled.
  const std::pair<std::vector<std::string_view>, std::string_view> table[] = {
      {{"Check6"}, "W--"},
      {{"Check1"}, "-C-"},
      {{"Check5"}, "--R"},
      {{"Check6", "Check1"}, "W--"},
      {{"Check6", "Check5"}, "W--"},
      {{"Check5", "Check1"}, "-C-"},
      {{"Check6", "Check1", "Check5"}, "W--"},
      {{"Check6", "Check6"}, "---"},
      {{"Check6", "Check1", "Check6"}, "-C-"},
  };
  for (const auto& [clicks, expected] : table) {
    // A new Session for every row, so one row's clicks never carry into the next. The fixture's ui
    // is passed as both constructor arguments.
    Session fresh(ui, ui);
    for (const std::string_view name : clicks) {
      ASSERT_TRUE(fresh.composer().click(name));
    }
    // The failure message names the row by its click count and last click, because the row itself
    // is not printed.
    EXPECT_EQ(activeKeySelectors(fresh.composer().state()), expected)
        << clicks.size() << " clicks ending in " << clicks.back();
  }
}

TEST_F(Switches, TickingChatOpensOnlyTheDirectionKeyAndOptions) {
  click("Check1");
  EXPECT_TRUE(state().chatDirection.enabled && state().customOption.enabled &&
              state().predefinedOption.enabled && state().clearChatButton.enabled &&
              state().chatKeyCaption.enabled);
  EXPECT_FALSE(state().customMessage.enabled || state().topicSelector.enabled ||
               state().predefinedMessages.enabled || state().predefinedFrame.enabled);
}

TEST_F(Switches, UntickingWeaponsDisablesAndClearsItsTab) {
  click("Check6");
  type("alias", "buy_mp5");
  choose("key_select", "F5");
  choose("weapon_select", "MP5 Navy");
  choose("item_select", "Both");
  // The second click unticks weapons. Everything typed and chosen before must be reset, not merely
  // disabled.
  click("Check6");
  EXPECT_EQ(state().aliasName.text, "");
  // The alias search keeps its template with an empty name, and the total falls back to "0".
  EXPECT_EQ(state().aliasSearch.text, "alias \"\"");
  EXPECT_EQ(state().weaponsKey.text, kNoneSelected);
  EXPECT_EQ(state().weaponSelector.text, kNoneSelected);
  EXPECT_EQ(state().weaponFragment.text, "");
  EXPECT_EQ(state().totalPrice.text, "0");
  EXPECT_FALSE(state().aliasName.enabled || state().weaponSelector.enabled ||
               state().clearWeaponsButton.enabled || state().armourPrice.enabled);
  EXPECT_EQ(activeKeySelectors(state()), "---");
}

TEST_F(Switches, WeaponsClearResetsTheTabAndShowsEveryPrice) {
  click("Check6");
  choose("weapon_select", "MP5 Navy");
  choose("clip_select", "Fill Primary Clips");
  choose("item_select", "Both");
  // Command1 clears the weapons tab. Unlike unticking the switch, it leaves the tab's price fields
  // and alias box enabled.
  click("Command1");
  for (const auto selector : {&ComposerState::weaponSelector, &ComposerState::clipSelector,
                              &ComposerState::armourSelector, &ComposerState::weaponsKey}) {
    EXPECT_EQ((state().*selector).text, kNoneSelected);
  }
  EXPECT_EQ(state().armourFragment.text, "");
  EXPECT_EQ(state().totalPrice.text, "0");
  EXPECT_TRUE(state().clipPrice.enabled && state().armourPrice.enabled &&
              state().totalPrice.enabled && state().aliasName.enabled);
}

TEST_F(Switches, ChatClearLeavesTheTabOpenWithNothingChosen) {
  click("Check1");
  click("pre_option");
  choose("topic_select", "Misc");
  choose("message_select", "Nice kill!");
  choose("directed_chat", "Everyone");
  choose("key2_select", "k");
  // Command2 clears the chat tab. Both option buttons end unticked, and the predefined list is
  // emptied.
  click("Command2");
  EXPECT_FALSE(state().customOption.checked || state().predefinedOption.checked);
  EXPECT_TRUE(state().predefinedMessages.entries.empty());
  EXPECT_EQ(state().chatDirection.text, kNoneSelected);
  EXPECT_EQ(state().chatKey.text, kNoneSelected);
  EXPECT_EQ(state().topicSelector.text, kNoneSelected);
  EXPECT_FALSE(state().topicCaption.enabled || state().topicSelector.enabled ||
               state().predefinedMessages.enabled || state().customMessage.enabled ||
               state().predefinedFrame.enabled || state().customFrame.enabled);
  // The tab stays open: the direction and the two options remain usable, and only what follows an
  // option choice is closed.
  EXPECT_TRUE(state().chatDirection.enabled && state().customOption.enabled);
}

TEST_F(Switches, ClearAllFieldsResetsEveryTabWithoutSwitches) {
  click("Check6");
  click("Check1");
  click("Check5");
  type("alias", "x");
  choose("directed_chat", "Everyone");
  choose("radio", "Go");
  // All three switches are unticked first, so Command3 must clear the fields even when no switch
  // is ticked.
  click("Check6");
  click("Check1");
  click("Check5");
  click("Command3");
  EXPECT_EQ(state().aliasName.text, "");
  EXPECT_EQ(state().chatDirection.text, kNoneSelected);
  EXPECT_EQ(state().radioMessage.text, kNoneSelected);
  EXPECT_EQ(activeKeySelectors(state()), "---");
}

}  // namespace
}  // namespace vornix::testing
