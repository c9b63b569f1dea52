// Alias names already defined and keys already bound are refused as the user leaves the box.
#include "core/messages.h"
#include "support/composer_fixture.h"

namespace vornix::testing {
namespace {

using ::testing::ElementsAre;

class ConflictChecks : public ComposerTest {
 protected:
  void SetUp() override {
    session.autoexec().setText("alias \"buy_mp5\" \"buy; menuselect 3; menuselect 1; \"\r\n");
    session.config().setText("bind \"f5\" \"buy_mp5\"\r\nbind \"x\" \"say a b c\"\r\n");
  }

  const Event aliasRefusal = messageEvent(std::string(messages::kAliasInUse),
                                          MessageIcon::Exclamation);
  const Event keyRefusal = messageEvent(std::string(messages::kKeyInUse),
                                        MessageIcon::Exclamation);
};

TEST_F(ConflictChecks, ADefinedAliasIsRefusedWhateverItsCase) {
  click("Check6");
  for (const std::string name : {"buy_mp5", "BUY_MP5"}) {
    type("alias", name);
    leave("alias");
    EXPECT_THAT(ui.takeEvents(), ElementsAre(aliasRefusal, focusEvent("alias"))) << name;
    EXPECT_EQ(state().error3.text, name);
    EXPECT_EQ(state().search.text, "1");
  }
}

TEST_F(ConflictChecks, OnlyTheWholeDefinitionHeadCounts) {
  session.autoexec().setText("alias buy_mp5 \"x\"\r\nalias \"buy_mp5x\" \"y\"\r\n");
  click("Check6");
  type("alias", "buy_mp5");
  leave("alias");
  EXPECT_THAT(ui.takeEvents(), ::testing::IsEmpty());
  EXPECT_EQ(state().search.text, "");
}

TEST_F(ConflictChecks, ABoundKeyIsRefusedAndRemembered) {
  click("Check6");
  choose("key_select", "F5");
  leave("key_select");
  EXPECT_THAT(ui.takeEvents(), ElementsAre(keyRefusal, focusEvent("key_select")));
  EXPECT_EQ(state().error4.text, "F5");
  EXPECT_EQ(state().key_select.text, "F5");
}

TEST_F(ConflictChecks, NoKeyCheckWhileTheAliasStandsRefused) {
  click("Check6");
  type("alias", "buy_mp5");
  leave("alias");
  ui.takeEvents();
  choose("key_select", "F5");
  leave("key_select");
  EXPECT_THAT(ui.takeEvents(), ::testing::IsEmpty());
  type("alias", "fresh");
  leave("alias");
  leave("key_select");
  EXPECT_THAT(ui.takeEvents(), ElementsAre(keyRefusal, focusEvent("key_select")));
}

// A key whose name only stands inside another line's command is free.
TEST_F(ConflictChecks, ChatAndRadioKeysLookForTheBindHead) {
  const std::pair<std::string_view, std::string_view> table[] = {
      {"Check1", "key2_select"}, {"Check5", "key3_select"}};
  for (const auto& [bindType, selector] : table) {
    Session fresh(ui);
    fresh.config().setText(session.config().text());
    Composer& composer = fresh.composer();
    ASSERT_TRUE(composer.click(bindType));
    ASSERT_TRUE(composer.choose(selector, "a"));
    ASSERT_TRUE(composer.leave(selector));
    EXPECT_THAT(ui.takeEvents(), ::testing::IsEmpty()) << selector;
    ASSERT_TRUE(composer.choose(selector, "x"));
    ASSERT_TRUE(composer.leave(selector));
    EXPECT_THAT(ui.takeEvents(), ElementsAre(keyRefusal, focusEvent(std::string(selector))));
  }
}

TEST_F(ConflictChecks, TheCopiesOfChatAndRadioKeysAreTakenEvenWhenRefused) {
  click("Check1");
  choose("key2_select", "x");
  leave("key2_select");
  EXPECT_EQ(state().bind2_code.text, "x");
  click("Check1");
  click("Check5");
  choose("key3_select", "x");
  leave("key3_select");
  EXPECT_EQ(state().bind3_code.text, "x");
  ui.takeEvents();
}

TEST_F(ConflictChecks, ARadioKeyDoesNotForgetTheRefusedAlias) {
  click("Check6");
  type("alias", "buy_mp5");
  leave("alias");
  ui.takeEvents();
  click("Check6");
  click("Check5");
  choose("key3_select", "F6");
  leave("key3_select");
  click("radioclear");
  EXPECT_EQ(state().error3.text, "buy_mp5");
}

TEST_F(ConflictChecks, LeavingUntouchedControlsOrEmptyDocumentsFindsNothing) {
  click("Check6");
  leave("alias");
  leave("key_select");
  session.autoexec().setText("");
  session.config().setText("");
  type("alias", "anything");
  leave("alias");
  choose("key_select", "F5");
  leave("key_select");
  EXPECT_THAT(ui.takeEvents(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace vornix::testing
