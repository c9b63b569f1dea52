// Unbind: a key's binds taken out of the scripts byte for byte, the aliases only they ran, and
// the refusal of a bind inside another command.
#include "game/key_unbind.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "composer/script_changes.h"
#include "composer/unbind.h"
#include "documents/script_document.h"
#include "support/scripted_interaction.h"
#include "text/text_edit.h"

namespace vornix {
namespace {

using console::Script;

// Every removal reads an empty autoexec, so the edits all fall in config.cfg.
struct RemovalCase {
  std::string_view name;
  std::string config;
  std::string key;
  std::string left;  // config.cfg after
  std::vector<std::size_t> lines;
};

class Removals : public ::testing::TestWithParam<RemovalCase> {};

// Index 1 holds the config edits. Index 0 must stay empty, since autoexec has no bind to take out.
TEST_P(Removals, TakeTheBindsOutByteForByte) {
  const RemovalCase& c = GetParam();
  const auto unbinding = console::unbindingOf("", c.config, c.key);
  ASSERT_TRUE(unbinding.succeeded()) << unbinding.reason();
  const console::ScriptEdits& config = unbinding.value().scripts[1];
  EXPECT_EQ(editedText(c.config, config.edits), c.left);
  EXPECT_EQ(config.lines, c.lines);
  EXPECT_TRUE(unbinding.value().scripts[0].edits.empty());
}

// A bind alone on its line goes with its line break and any comment on that line. The last line
// without a break takes the break before it, so "bind a y\r\nbind F5 x" leaves "bind a y".
// Adjacent matching lines go as one run: "a\r\nbind F5 x\r\nbind F5 y" keeps "a\r\n". Among other
// commands only the bind and its separator go. Quoted, lower-case and named spellings of the key
// all match. A bind with an empty command stays.
INSTANTIATE_TEST_SUITE_P(
    Scripts, Removals,
    ::testing::Values(
        RemovalCase{"TopLineCrLf", "bind F5 x\r\nbind a y\r\n", "F5", "bind a y\r\n", {1}},
        RemovalCase{"TopLineLf", "bind F5 x\nbind a y\n", "F5", "bind a y\n", {1}},
        RemovalCase{"MiddleLineCrLf",
                    "echo a\r\nbind F5 x\r\necho b\r\n",
                    "F5",
                    "echo a\r\necho b\r\n",
                    {2}},
        RemovalCase{"LastLineWithItsBreak", "bind a y\r\nbind F5 x\r\n", "F5", "bind a y\r\n", {2}},
        RemovalCase{"LastLineWithoutABreakTakesTheOneBefore",
                    "bind a y\r\nbind F5 x",
                    "F5",
                    "bind a y",
                    {2}},
        RemovalCase{"LastLineLfWithoutABreak", "bind a y\nbind F5 x", "F5", "bind a y", {2}},
        RemovalCase{"TheOnlyLine", "bind F5 x", "F5", "", {1}},
        RemovalCase{"AmongOtherCommands",
                    "bind a x; bind F5 y; echo z\r\n",
                    "F5",
                    "bind a x; echo z\r\n",
                    {1}},
        RemovalCase{"FirstOnItsLine", "bind F5 y; echo z\n", "F5", "echo z\n", {1}},
        RemovalCase{
            "LastOnItsLine", "echo z; bind F5 y\r\necho w\r\n", "F5", "echo z\r\necho w\r\n", {1}},
        RemovalCase{
            "WithTheCommentsOfItsLine", "  bind F5 y; // buys\r\nx\r\n", "F5", "x\r\n", {1}},
        RemovalCase{"ACommentBeforeIt", "// F5; bind F5 y\nx\n", "F5", "x\n", {1}},
        RemovalCase{"AKeptCommandKeepsTheComments",
                    "bind F5 y; echo z // note\n",
                    "F5",
                    "echo z // note\n",
                    {1}},
        RemovalCase{
            "BoundTwice", "bind F5 a\r\necho z\r\nbind F5 b\r\n", "F5", "echo z\r\n", {1, 3}},
        RemovalCase{
            "TwiceOnOneLineWithOthers", "echo z; bind F5 a; bind F5 b\n", "F5", "echo z\n", {1}},
        RemovalCase{"TwiceOnTheLastTwoLines", "a\r\nbind F5 x\r\nbind F5 y", "F5", "a\r\n", {2, 3}},
        RemovalCase{
            "QuotedKey", "bind \"F5\" \"buy_ak\"\r\nbind a y\r\n", "F5", "bind a y\r\n", {1}},
        RemovalCase{"LetterCase", "BIND f5 x\r\nBind A y\r\n", "F5", "Bind A y\r\n", {1}},
        RemovalCase{"ACharacterKey", "bind \";\" y\nbind SEMICOLON z\n", ";", "", {1, 2}},
        RemovalCase{"AnEmptyBindStays", "bind F5 \"\"\nbind F5 x\n", "F5", "bind F5 \"\"\n", {2}}),
    [](const auto& test) { return std::string(test.param.name); });

// Both scripts lose their bind of F5. commandsRun lists what the removed binds ran. The bound +jt
// brings in its -jt, and config's quoted command gives "buy_ak" and "wait" split at the semicolon.
TEST(Unbinding, TakesTheKeyFromBothScriptsAndNamesWhatItsBindsRan) {
  const auto unbinding = console::unbindingOf("alias +jt \"+jump; +duck\"\nbind F5 +jt\n",
                                              "bind F5 \"buy_ak; wait\"\n", "F5");
  ASSERT_TRUE(unbinding.succeeded());
  EXPECT_EQ(unbinding.value().scripts[0].lines, std::vector<std::size_t>{2});
  EXPECT_EQ(unbinding.value().scripts[1].lines, std::vector<std::size_t>{1});
  EXPECT_EQ(unbinding.value().commandsRun,
            (std::vector<std::string>{"+jt", "-jt", "buy_ak", "wait"}));
}

// The unbind refusals always concern F5; the reason is the exact message.
struct RefusalCase {
  std::string_view name;
  std::string autoexec;
  std::string config;
  std::string reason;
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameWhereTheKeyIsBound) {
  const RefusalCase& c = GetParam();
  const auto unbinding = console::unbindingOf(c.autoexec, c.config, "F5");
  ASSERT_TRUE(unbinding.failed());
  EXPECT_EQ(unbinding.reason(), c.reason);
}

// A bind of F5 nested inside an alias defined within alias a is still reported against the outer
// alias a. An "unbind F5" line is not a bind, so Free is refused as bound in neither script.
INSTANTIATE_TEST_SUITE_P(
    Scripts, Refusals,
    ::testing::Values(
        RefusalCase{"InsideAnAlias", "alias buy_ak \"buy; bind F5 x\"\nbind F5 y\n", "",
                    "F5 is bound inside the alias buy_ak in autoexec.cfg: change it in the pane"},
        RefusalCase{"DeepInsideAnAlias", "", "alias a \"alias b \"\"bind f5 x\"\"\"\n",
                    "F5 is bound inside the alias a in config.cfg: change it in the pane"},
        RefusalCase{"InsideAnotherKeysCommand", "", "bind F6 \"bind F5 x\"\n",
                    "F5 is bound inside what F6 runs in config.cfg: change it in the pane"},
        RefusalCase{"Free", "bind F6 x\n", "unbind F5\n", "F5 is bound in neither script"}),
    [](const auto& test) { return std::string(test.param.name); });

// The unused list gives the names, from the four asked about, that nothing left in the scripts
// runs, in the order they were asked. "wait" is asked about but no case defines it, and it never
// appears.
struct AliasCase {
  std::string_view name;
  std::string autoexec;
  std::string config;
  std::vector<std::string> unused;
};

class UnusedAliases : public ::testing::TestWithParam<AliasCase> {};

TEST_P(UnusedAliases, AreThoseNothingRuns) {
  const AliasCase& c = GetParam();
  const std::vector<std::string> names{"buy_ak", "+jt", "-jt", "wait"};
  std::vector<std::string> unused;
  // Only the name of each unused alias is kept for the comparison.
  for (const auto& alias : console::unusedAliases(c.autoexec, c.config, names)) {
    unused.push_back(alias.name);
  }
  EXPECT_EQ(unused, c.unused);
}

// An alias that runs only itself still counts as unused. Being run by another key, by another
// alias (even one nothing runs), or by a bare line at load keeps it in use. A bound +jt keeps -jt
// in use, but binding -jt alone leaves +jt unused.
INSTANTIATE_TEST_SUITE_P(
    Scripts, UnusedAliases,
    ::testing::Values(
        AliasCase{"NothingRunsThem",
                  "alias buy_ak \"buy; buy_ak\"\nalias +jt +jump\nalias -jt -jump\n",
                  "",
                  {"buy_ak", "+jt", "-jt"}},
        AliasCase{"AnotherKey", "alias buy_ak buy\n", "bind F6 buy_ak\n", {}},
        AliasCase{"AnotherAlias", "alias buy_ak buy\nalias all \"buy_ak; wait\"\n", "", {}},
        AliasCase{"ALineAtLoad", "alias buy_ak buy\nbuy_ak\n", "", {}},
        AliasCase{
            "AHeldKeyRunsItsRelease", "alias +jt +jump\nalias -jt -jump\nbind SPACE +jt\n", "", {}},
        AliasCase{"TheReleaseAloneIsNoRunOfThePress",
                  "alias +jt +jump\nalias -jt -jump\n",
                  "bind SPACE -jt\n",
                  {"+jt"}}),
    [](const auto& test) { return std::string(test.param.name); });

// Every definition of the alias goes, in any letter case and in both scripts. "echo a; Alias
// BUY_AK x" keeps only "echo a". Config's last line has no break, so it takes the break before it,
// leaving "echo c".
TEST(AliasRemoval, TakesEveryDefinitionAtTheTop) {
  const std::string autoexec = "alias buy_ak \"buy\"\r\necho a; Alias BUY_AK x\r\n";
  const std::string config = "echo c\nalias buy_ak y";
  const std::vector<std::string> names{"buy_ak"};
  const auto removal = console::aliasRemoval(autoexec, config, names);
  EXPECT_EQ(editedText(autoexec, removal[0].edits), "echo a\r\n");
  EXPECT_EQ(editedText(config, removal[1].edits), "echo c");
}

// Through the documents: one change in each script the Unbind touches, and the prompt.
class UnbindCommand : public ::testing::Test {
 protected:
  // The file names given here are the ones the status and prompt quote.
  ScriptDocument autoexec{"autoexec.cfg", "autoexec"};
  ScriptDocument config{"config.cfg", "config"};
  testing::ScriptedInteraction dialogs;

  void TearDown() override { EXPECT_TRUE(dialogs.problems().empty()); }

  // Reads the unbinding from the documents' current texts and hands it to unbindKey, which changes
  // the documents and returns the status together with what the prompt needs.
  Unbound unbind(std::string_view key) {
    return unbindKey(autoexec, config, key, readUnbinding(autoexec.text(), config.text(), key),
                     dialogs);
  }
  // What the window does after Unbind: asks, then removes what the user agreed to.
  std::string removeUnused(const Unbound& unbound) {
    const AliasesToRemove chosen = askAboutUnusedAliases(unbound, dialogs);
    if (!chosen.names.empty()) {
      applyToScripts(console::aliasRemoval(autoexec.text(), config.text(), chosen.names), autoexec,
                     config);
    }
    return chosen.status;
  }
};

// Autoexec's two adjacent binds go as one replacement at byte 18, the length of "alias buy_ak
// buy\r\n". Config keeps two replacements, at offsets in the text after the change: "bind F5
// x\r\n" at 0, then "bind F5 y\r\n" at 8, just past the remaining "echo c\r\n". Answering Yes
// removes the alias, a second revision of autoexec.
TEST_F(UnbindCommand, ChangesEachScriptOnceAndSaysSo) {
  autoexec.setText("alias buy_ak buy\r\nbind F5 buy_ak\r\nbind F5 buy_ak\r\n");
  config.setText("bind F5 x\r\necho c\r\nbind F5 y\r\n");
  autoexec.markSaved();
  config.markSaved();
  const auto revisions = std::pair(autoexec.revision(), config.revision());
  const Unbound unbound = unbind("F5");
  EXPECT_EQ(
      unbound.status,
      "F5 unbound in both scripts (autoexec.cfg lines 2 and 3, config.cfg lines 1 and 3): one "
      "undo step in each");
  EXPECT_EQ(autoexec.text(), "alias buy_ak buy\r\n");
  EXPECT_EQ(config.text(), "echo c\r\n");
  EXPECT_EQ(std::pair(autoexec.revision(), config.revision()),
            std::pair(revisions.first + 1, revisions.second + 1));
  EXPECT_TRUE(autoexec.lastChangeUndoable());
  EXPECT_TRUE(autoexec.isChanged() && config.isChanged());
  ASSERT_TRUE(autoexec.lastChange().has_value());
  EXPECT_EQ(autoexec.lastChange()->replacements.size(), 1U);
  EXPECT_EQ(autoexec.lastChange()->replacements.front().at, 18U);
  EXPECT_EQ(autoexec.lastChange()->replacements.front().removed,
            "bind F5 buy_ak\r\nbind F5 buy_ak\r\n");
  // Each place as the text stands after the change, for the pane that replays it.
  ASSERT_TRUE(config.lastChange().has_value());
  const auto& replacements = config.lastChange()->replacements;
  ASSERT_EQ(replacements.size(), 2U);
  EXPECT_EQ(std::pair(replacements[0].at, replacements[0].removed),
            std::pair(std::size_t{0}, std::string("bind F5 x\r\n")));
  EXPECT_EQ(std::pair(replacements[1].at, replacements[1].removed),
            std::pair(std::size_t{8}, std::string("bind F5 y\r\n")));

  dialogs.answerPrompt(PromptAnswer::Yes);
  EXPECT_EQ(removeUnused(unbound), unbound.status + "; alias buy_ak removed from autoexec.cfg");
  EXPECT_EQ(dialogs.takeEvents(),
            std::vector{testing::promptEvent(
                "The alias buy_ak is run by nothing else now. Remove it from autoexec.cfg too?")});
  EXPECT_EQ(autoexec.text(), "");
  EXPECT_EQ(autoexec.revision(), revisions.first + 2);
}

// Answering No removes nothing and leaves the status exactly as the Unbind gave it.
TEST_F(UnbindCommand, KeepsAnAliasTheUserKeeps) {
  autoexec.setText("alias buy_ak buy\nbind F5 buy_ak\n");
  const Unbound unbound = unbind("F5");
  EXPECT_EQ(unbound.status, "F5 unbound in autoexec.cfg line 2");
  dialogs.answerPrompt(PromptAnswer::No);
  EXPECT_EQ(removeUnused(unbound), unbound.status);
  EXPECT_EQ(autoexec.text(), "alias buy_ak buy\n");
}

// F6 still runs buy_ak, so no prompt is shown and the alias stays.
TEST_F(UnbindCommand, LeavesAnAliasStillRunWithoutAsking) {
  autoexec.setText("alias buy_ak buy\nbind F5 buy_ak\nbind F6 buy_ak\n");
  const Unbound unbound = unbind("F5");
  EXPECT_EQ(removeUnused(unbound), unbound.status);
  EXPECT_EQ(autoexec.text(), "alias buy_ak buy\nbind F6 buy_ak\n");
  EXPECT_TRUE(dialogs.takeEvents().empty());
}

// The refusal changes nothing: the reason becomes the status and an exclamation message, and the
// text and revision stay as they were.
TEST_F(UnbindCommand, RefusesABindInsideAnAliasWithAMessage) {
  const std::string text = "alias buy_ak \"bind F5 x\"\nbind F5 y\n";
  autoexec.setText(text);
  const auto revision = autoexec.revision();
  const Unbound unbound = unbind("F5");
  const std::string reason =
      "F5 is bound inside the alias buy_ak in autoexec.cfg: change it in the pane";
  EXPECT_EQ(unbound.status, reason);
  EXPECT_EQ(dialogs.takeEvents(),
            std::vector{testing::messageEvent(reason, MessageIcon::Exclamation)});
  EXPECT_EQ(autoexec.text(), text);
  EXPECT_EQ(autoexec.revision(), revision);
}

}  // namespace
}  // namespace vornix
