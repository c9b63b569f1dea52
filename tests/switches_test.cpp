// Bind-type switches: enabled tabs, the one key selector in use, and the clears.
#include "support/composer_fixture.h"

namespace vornix::testing {
namespace {

// "W--": only the Weapons key selector is enabled.
std::string activeKeySelectors(const ComposerState& state) {
  std::string active;
  active += state.key_select.enabled ? "W" : "-";
  active += state.key2_select.enabled ? "C" : "-";
  active += state.key3_select.enabled ? "R" : "-";
  return active;
}

using Switches = ComposerTest;

TEST_F(Switches, WeaponsWinThenChatThenRadio) {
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
    Session fresh(ui, ui);
    for (const std::string_view name : clicks) {
      ASSERT_TRUE(fresh.composer().click(name));
    }
    EXPECT_EQ(activeKeySelectors(fresh.composer().state()), expected)
        << clicks.size() << " clicks ending in " << clicks.back();
  }
}

TEST_F(Switches, TickingChatOpensOnlyTheDirectionKeyAndOptions) {
  click("Check1");
  EXPECT_TRUE(state().directed_chat.enabled && state().custom_option.enabled &&
              state().pre_option.enabled && state().Command2.enabled && state().Label23.enabled);
  EXPECT_FALSE(state().message.enabled || state().topic_select.enabled ||
               state().message_select.enabled || state().Frame1.enabled);
}

TEST_F(Switches, UntickingWeaponsDisablesAndClearsItsTab) {
  click("Check6");
  type("alias", "buy_mp5");
  choose("key_select", "F5");
  choose("weapon_select", "MP5 Navy");
  choose("item_select", "Both");
  click("Check6");
  EXPECT_EQ(state().alias.text, "");
  EXPECT_EQ(state().alerror.text, "alias \"\"");
  EXPECT_EQ(state().key_select.text, kNoneSelected);
  EXPECT_EQ(state().weapon_select.text, kNoneSelected);
  EXPECT_EQ(state().weapon_code.text, "");
  EXPECT_EQ(state().total_cost.text, "0");
  EXPECT_FALSE(state().alias.enabled || state().weapon_select.enabled || state().Command1.enabled ||
               state().kevlar_cost.enabled);
  EXPECT_EQ(activeKeySelectors(state()), "---");
}

TEST_F(Switches, WeaponsClearResetsTheTabAndShowsEveryPrice) {
  click("Check6");
  choose("weapon_select", "MP5 Navy");
  choose("clip_select", "Fill Primary Clips");
  choose("item_select", "Both");
  click("Command1");
  for (const auto selector : {&ComposerState::weapon_select, &ComposerState::clip_select,
                              &ComposerState::item_select, &ComposerState::key_select}) {
    EXPECT_EQ((state().*selector).text, kNoneSelected);
  }
  EXPECT_EQ(state().kevlar_code.text, "");
  EXPECT_EQ(state().total_cost.text, "0");
  EXPECT_TRUE(state().clip_cost.enabled && state().kevlar_cost.enabled &&
              state().total_cost.enabled && state().alias.enabled);
}

TEST_F(Switches, ChatClearLeavesTheTabOpenWithNothingChosen) {
  click("Check1");
  click("pre_option");
  choose("topic_select", "Misc");
  choose("message_select", "Nice kill!");
  choose("directed_chat", "Everyone");
  choose("key2_select", "k");
  click("Command2");
  EXPECT_FALSE(state().custom_option.checked || state().pre_option.checked);
  EXPECT_TRUE(state().message_select.entries.empty());
  EXPECT_EQ(state().directed_chat.text, kNoneSelected);
  EXPECT_EQ(state().key2_select.text, kNoneSelected);
  EXPECT_EQ(state().topic_select.text, kNoneSelected);
  EXPECT_FALSE(state().Label21.enabled || state().topic_select.enabled ||
               state().message_select.enabled || state().message.enabled ||
               state().Frame1.enabled || state().Frame2.enabled);
  EXPECT_TRUE(state().directed_chat.enabled && state().custom_option.enabled);
}

TEST_F(Switches, ClearAllFieldsResetsEveryTabWithoutSwitches) {
  click("Check6");
  click("Check1");
  click("Check5");
  type("alias", "x");
  choose("directed_chat", "Everyone");
  choose("radio", "Go");
  click("Check6");
  click("Check1");
  click("Check5");
  click("Command3");
  EXPECT_EQ(state().alias.text, "");
  EXPECT_EQ(state().directed_chat.text, kNoneSelected);
  EXPECT_EQ(state().radio.text, kNoneSelected);
  EXPECT_EQ(activeKeySelectors(state()), "---");
}

}  // namespace
}  // namespace vornix::testing
