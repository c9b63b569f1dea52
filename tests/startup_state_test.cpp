// The state a user finds right after start-up: lists, texts and enabled controls.
#include <algorithm>

#include "core/catalogue.h"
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
        &ComposerState::error4, &ComposerState::search}) {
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
