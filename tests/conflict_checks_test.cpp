// Alias names already defined and keys already bound are refused as the user leaves the box.
#include "composer/messages.h"
#include "support/composer_fixture.h"

namespace vornix::testing {
namespace {

using ::testing::ElementsAre;

class ConflictChecks : public ComposerTest {
 protected:
  // Every test starts with an autoexec that defines the alias buy_mp5 and a config that binds f5
  // and x; the words a, b and c stand only inside the x bind's chat command.
  void SetUp() override {
    session.autoexec().setText("alias \"buy_mp5\" \"buy; menuselect 3; menuselect 1; \"\r\n");
    session.config().setText("bind \"f5\" \"buy_mp5\"\r\nbind \"x\" \"say a b c\"\r\n");
  }

  // These are the messages a refusal raises; the tests expect each one with a focus event back to
  // the refused control, except where Insert checks the key itself.
  const Event aliasRefusal =
      messageEvent(std::string(messages::kAliasInUse), MessageIcon::Exclamation);
  const Event keyRefusal = messageEvent(std::string(messages::kKeyInUse), MessageIcon::Exclamation);
};

TEST_F(ConflictChecks, ADefinedAliasIsRefusedWhateverItsCase) {
  click("Check6");
  // The loop shows that the lookup ignores letter case: the script spells the name only in lower
  // case, yet BUY_MP5 is refused as well.
  for (const std::string name : {"buy_mp5", "BUY_MP5"}) {
    type("alias", name);
    leave("alias");
    EXPECT_THAT(ui.takeEvents(), ElementsAre(aliasRefusal, focusEvent("alias"))) << name;
    // A refusal keeps the refused text in aliasRefused and ticks aliasRefusalStands, the flag that
    // later holds back the key check.
    EXPECT_EQ(state().aliasRefused.text, name);
    EXPECT_TRUE(state().aliasRefusalStands.checked);
  }
}

TEST_F(ConflictChecks, OnlyAWholeNameThatTheGameDefinesCounts) {
  // None of these lines defines buy_mp5 as a whole name: one names a longer alias, one is a
  // comment and one only echoes the name.
  session.autoexec().setText(
      "alias \"buy_mp5x\" \"y\"\r\n// alias buy_mp5 \"x\"\r\necho buy_mp5\r\n");
  click("Check6");
  type("alias", "buy_mp5");
  leave("alias");
  EXPECT_THAT(ui.takeEvents(), ::testing::IsEmpty());
  EXPECT_FALSE(state().aliasRefusalStands.checked);
}

TEST_F(ConflictChecks, ABoundKeyIsRefusedAndRemembered) {
  click("Check6");
  // The choice F5 matches the config's lower-case bind of f5; the refused key is kept in
  // keyRefused, while weaponsKey still holds the choice.
  choose("key_select", "F5");
  leave("key_select");
  EXPECT_THAT(ui.takeEvents(), ElementsAre(keyRefusal, focusEvent("key_select")));
  EXPECT_EQ(state().keyRefused.text, "F5");
  EXPECT_EQ(state().weaponsKey.text, "F5");
}

TEST_F(ConflictChecks, NoKeyCheckWhileTheAliasStandsRefused) {
  click("Check6");
  type("alias", "buy_mp5");
  leave("alias");
  ui.takeEvents();
  choose("key_select", "F5");
  leave("key_select");
  // F5 is bound, yet nothing is raised while the alias refusal stands.
  EXPECT_THAT(ui.takeEvents(), ::testing::IsEmpty());
  // A free alias lifts that refusal, so leaving the key box again now refuses F5.
  type("alias", "fresh");
  leave("alias");
  leave("key_select");
  EXPECT_THAT(ui.takeEvents(), ElementsAre(keyRefusal, focusEvent("key_select")));
}

// A key whose name only stands inside another line's command is free.
TEST_F(ConflictChecks, ChatAndRadioKeysLookForTheBindHead) {
  const std::pair<std::string_view, std::string_view> table[] = {{"Check1", "key2_select"},
                                                                 {"Check5", "key3_select"}};
  for (const auto& [bindType, selector] : table) {
    // A new session for each row keeps one row's state from reaching the next; it shares ui, so
    // its events reach the queue read below.
    Session fresh(ui, ui);
    fresh.config().setText(session.config().text());
    Composer& composer = fresh.composer();
    ASSERT_TRUE(composer.click(bindType));
    ASSERT_TRUE(composer.choose(selector, "a"));
    ASSERT_TRUE(composer.leave(selector));
    EXPECT_THAT(ui.takeEvents(), ::testing::IsEmpty()) << selector;
    // The config has a bind line headed by x, so x is refused and the focus returns to the same
    // box.
    ASSERT_TRUE(composer.choose(selector, "x"));
    ASSERT_TRUE(composer.leave(selector));
    EXPECT_THAT(ui.takeEvents(), ElementsAre(keyRefusal, focusEvent(std::string(selector))));
  }
}

TEST_F(ConflictChecks, TheCopiesOfChatAndRadioKeysAreTakenEvenWhenRefused) {
  // Even though x is refused, each box's text is still copied into its copy field on leaving.
  click("Check1");
  choose("key2_select", "x");
  leave("key2_select");
  EXPECT_EQ(state().chatKeyCopy.text, "x");
  click("Check1");
  click("Check5");
  choose("key3_select", "x");
  leave("key3_select");
  EXPECT_EQ(state().radioKeyCopy.text, "x");
  ui.takeEvents();
}

TEST_F(ConflictChecks, ARadioKeyDoesNotForgetTheRefusedAlias) {
  click("Check6");
  type("alias", "buy_mp5");
  leave("alias");
  ui.takeEvents();
  // After the alias is refused, the test unticks the weapons switch and uses the radio box and its
  // clear button; aliasRefused must keep its text through all of it.
  click("Check6");
  click("Check5");
  choose("key3_select", "F6");
  leave("key3_select");
  click("radioclear");
  EXPECT_EQ(state().aliasRefused.text, "buy_mp5");
}

// A click on a button or switch that takes the focus from a refused key is taken whole; the key
// is then checked as left, unless the click has shown a message itself or cleared the key.
TEST_F(ConflictChecks, AClickLeavingARefusedKeyIsTakenWithOneMessageAtMost) {
  // Each case names the control clicked while the key box has focus, the events expected and the
  // weapons key's text afterwards.
  struct Case {
    std::string_view clicked;
    std::vector<Event> events;
    std::string_view keyAfter;
  };
  // Three of the clicks clear the key to None Selected with no message; ticking Check1 lets the
  // leave check refuse F5 with a focus event; Insert refuses it with its own message and no focus
  // event.
  const Case cases[] = {
      {"Command3", {}, "None Selected"},                         // Clear All Fields
      {"Command1", {}, "None Selected"},                         // the Weapons tab's Clear
      {"Check6", {}, "None Selected"},                           // Weapons unticked
      {"Check1", {keyRefusal, focusEvent("key_select")}, "F5"},  // Chat ticked
      {"ins", {keyRefusal}, "F5"},                               // Insert checks it itself
  };
  for (const Case& c : cases) {
    Session fresh(ui, ui);
    fresh.autoexec().setText(session.autoexec().text());
    fresh.config().setText(session.config().text());
    Composer& composer = fresh.composer();
    ASSERT_TRUE(composer.click("Check6"));
    // A free alias is left first, so no alias refusal stands to hold back the key check.
    ASSERT_TRUE(composer.type("alias", "fresh"));
    ASSERT_TRUE(composer.leave("alias"));
    ASSERT_TRUE(composer.choose("key_select", "F5"));
    // clickLeaving moves the focus from key_select to the clicked control as one step.
    EXPECT_TRUE(composer.clickLeaving("key_select", c.clicked)) << c.clicked;
    EXPECT_EQ(ui.takeEvents(), c.events) << c.clicked;
    EXPECT_EQ(composer.state().weaponsKey.text, c.keyAfter) << c.clicked;
  }
}

TEST_F(ConflictChecks, LeavingUntouchedControlsOrEmptyDocumentsFindsNothing) {
  click("Check6");
  leave("alias");
  leave("key_select");
  // With both scripts emptied, nothing is bound or defined for the new text to clash with.
  session.autoexec().setText("");
  session.config().setText("");
  type("alias", "anything");
  leave("alias");
  choose("key_select", "F5");
  leave("key_select");
  EXPECT_THAT(ui.takeEvents(), ::testing::IsEmpty());
}

// One row holds the two scripts, the switch to click, the control to fill and its text, and
// whether a refusal is expected.
struct Script {
  std::string_view name;
  std::string_view autoexec;
  std::string_view config;
  std::string_view bindType;
  std::string_view control;
  std::string_view text;
  bool refused;
};

class InTheGame : public ::testing::TestWithParam<Script> {};

// What counts is what the game would define or bind, in either script.
TEST_P(InTheGame, RefusesWhatEitherScriptDefines) {
  const Script& c = GetParam();
  ScriptedInteraction ui;
  Session session(ui, ui);
  session.autoexec().setText(std::string(c.autoexec));
  session.config().setText(std::string(c.config));
  Composer& composer = session.composer();
  ASSERT_TRUE(composer.click(c.bindType));
  ASSERT_TRUE(composer.type(c.control, std::string(c.text)));
  ASSERT_TRUE(composer.leave(c.control));
  const auto events = ui.takeEvents();
  // A refusal is a message plus a focus event, so a refused row expects two events and a free row
  // expects none.
  EXPECT_EQ(events.size(), c.refused ? 2U : 0U);
  EXPECT_THAT(ui.problems(), ::testing::IsEmpty());
}

// The rows show that either script counts, that names and keys match in any case and inside alias
// bodies, and that comments and chat text define nothing.
INSTANTIATE_TEST_SUITE_P(
    ConflictChecks, InTheGame,
    ::testing::Values(
        Script{"UnquotedAlias", "alias buyak \"buy\"\n", "", "Check6", "alias", "BuyAK", true},
        Script{"AliasInsideAnAlias", "alias +t \"alias t2 x\"", "", "Check6", "alias", "t2", true},
        Script{"AliasInTheConfig", "", "alias late x\n", "Check6", "alias", "late", true},
        Script{"AliasInAComment", "// alias buyak x\n", "", "Check6", "alias", "buyak", false},
        Script{"UnquotedKey", "", "bind F1 \"x\"\n", "Check6", "key_select", "f1", true},
        Script{"KeyInTheAutoexec", "bind F3 \"scout;s1\"\r\n", "", "Check1", "key2_select", "F3",
               true},
        Script{"KeyInsideAnAlias", "alias +z \"bind MOUSE2 -z\"", "", "Check5", "key3_select",
               "mouse2", true},
        Script{"KeyInAComment", "", "// bind \"F5\" \"x\"\n", "Check6", "key_select", "F5", false},
        Script{"KeyNamedInAChatText", "", "bind \"x\" \"say a b c\"\n", "Check1", "key2_select",
               "a", false}),
    [](const auto& test) { return std::string(test.param.name); });

// A guard that empties a search field does not blind the check that follows it.
TEST_F(ConflictChecks, ACheckReadsItsControlNotAFieldAGuardEmptied) {
  click("Check1");
  click("custom_option");
  type("message", "hi");
  choose("key2_select", "x");
  type("directed_chat", "nobody");
  click("ins");
  EXPECT_THAT(ui.takeEvents(), ElementsAre(beepEvent()));
  EXPECT_EQ(state().chatKeySearch.text, "");
  // Leaving the key box still refuses x, because the check reads key2_select itself rather than
  // the emptied search field.
  leave("key2_select");
  EXPECT_THAT(ui.takeEvents(), ElementsAre(keyRefusal, focusEvent("key2_select")));
}

}  // namespace
}  // namespace vornix::testing
