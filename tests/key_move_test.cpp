// Move to key: a key's binds rewritten for another key byte for byte, and the refusals that name
// where the keys are bound.
#include "game/key_move.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "composer/move_key.h"
#include "documents/script_document.h"
#include "support/scripted_interaction.h"
#include "text/text_edit.h"

namespace vornix {
namespace {

// One move of the key `from` to `to` across both scripts. The After strings are the whole texts
// expected once the edits are applied, and each line list holds the 1-based lines touched in that
// script, left empty when the script binds nothing. For example, FirstAndLastLineWithoutABreak
// expects {1, 3} because the key is bound on the first and third lines.
struct MoveCase {
  std::string_view name;
  std::string autoexec;
  std::string config;
  std::string from;
  std::string to;
  std::string autoexecAfter;
  std::string configAfter;
  std::vector<std::size_t> autoexecLines{};
  std::vector<std::size_t> configLines{};
};

class Moves : public ::testing::TestWithParam<MoveCase> {};

// The result holds one set of edits per script: index 0 for autoexec and index 1 for config. Each
// set is applied to its own original text. The ASSERT ends the test on a refusal and prints the
// reason, so value() is only read after success.
TEST_P(Moves, RewriteTheKeyWordByteForByte) {
  const MoveCase& c = GetParam();
  const auto moving = console::movingOf(c.autoexec, c.config, c.from, c.to);
  ASSERT_TRUE(moving.succeeded()) << moving.reason();
  EXPECT_EQ(editedText(c.autoexec, moving.value()[0].edits), c.autoexecAfter);
  EXPECT_EQ(editedText(c.config, moving.value()[1].edits), c.configAfter);
  EXPECT_EQ(moving.value()[0].lines, c.autoexecLines);
  EXPECT_EQ(moving.value()[1].lines, c.configLines);
}

// A matched key is rewritten in the game's spelling, whatever the case or quoting it had: "f5"
// becomes "F6", the target "a" stays lower case, and ";" is written SEMICOLON. "bind (x" becomes
// "bind F6 x", so the bound word stays a separate word. A bind with an empty command is left
// untouched and its line is not counted. Two binds on one line report that line once. The lambda
// turns each case name into the gtest name, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Scripts, Moves,
    ::testing::Values(
        MoveCase{"QuotedCrLf",
                 "",
                 "bind \"F5\" \"x\"\r\necho a\r\n",
                 "F5",
                 "F6",
                 "",
                 "bind \"F6\" \"x\"\r\necho a\r\n",
                 {},
                 {1}},
        MoveCase{"UnquotedLfInTheGamesSpelling",
                 "",
                 "echo a\nbind f5 x\n",
                 "F5",
                 "F6",
                 "",
                 "echo a\nbind F6 x\n",
                 {},
                 {2}},
        MoveCase{"ALetterInLowerCase", "", "BIND F5 x\n", "F5", "a", "", "BIND a x\n", {}, {1}},
        MoveCase{
            "ACharacterByItsName", "", "bind F5 x\n", "F5", ";", "", "bind SEMICOLON x\n", {}, {1}},
        MoveCase{"AmongOtherCommands",
                 "",
                 "bind a x; bind F5 y; echo z\r\n",
                 "F5",
                 "F6",
                 "",
                 "bind a x; bind F6 y; echo z\r\n",
                 {},
                 {1}},
        MoveCase{"FirstAndLastLineWithoutABreak",
                 "",
                 "bind F5 x\r\necho a\r\nbind F5 y",
                 "F5",
                 "F6",
                 "",
                 "bind F6 x\r\necho a\r\nbind F6 y",
                 {},
                 {1, 3}},
        MoveCase{"TwiceOnOneLine",
                 "",
                 "bind F5 a; bind \"f5\" b\n",
                 "F5",
                 "F6",
                 "",
                 "bind F6 a; bind \"F6\" b\n",
                 {},
                 {1}},
        MoveCase{
            "AWordWrittenCloseStaysAWord", "", "bind (x\n", "(", "F6", "", "bind F6 x\n", {}, {1}},
        MoveCase{"AnEmptyBindStays",
                 "",
                 "bind F5 \"\"\nbind F5 x\n",
                 "F5",
                 "F6",
                 "",
                 "bind F5 \"\"\nbind F6 x\n",
                 {},
                 {2}},
        MoveCase{"BothScripts",
                 "alias buy_ak buy\r\nbind F5 buy_ak\r\n",
                 "bind F5 x\n",
                 "F5",
                 "F6",
                 "alias buy_ak buy\r\nbind F6 buy_ak\r\n",
                 "bind F6 x\n",
                 {2},
                 {1}}),
    [](const auto& test) { return std::string(test.param.name); });

// Every refusal moves F5, so only the target key varies. The reason is the exact message expected.
struct RefusalCase {
  std::string_view name;
  std::string autoexec;
  std::string config;
  std::string to;
  std::string reason;
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

// The reason is compared as a whole string, including the script file name and the line number.
TEST_P(Refusals, NameWhereTheKeysAreBound) {
  const RefusalCase& c = GetParam();
  const auto moving = console::movingOf(c.autoexec, c.config, "F5", c.to);
  ASSERT_TRUE(moving.failed());
  EXPECT_EQ(moving.reason(), c.reason);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, Refusals,
    ::testing::Values(
        RefusalCase{"TheKeyBound", "bind F5 x\n", "echo a\r\necho b\r\necho c\r\nbind f6 y\r\n",
                    "F6", "F6 is already bound in config.cfg line 4"},
        RefusalCase{"TheKeyBoundInsideAnAlias", "alias a \"bind F6 y\"\nbind F5 x\n", "", "F6",
                    "F6 is already bound in autoexec.cfg line 1"},
        RefusalCase{"ItsOwnKey", "bind F5 x\n", "", "F5",
                    "F5 is already bound in autoexec.cfg line 1"},
        RefusalCase{"InsideAnAlias", "alias buy_ak \"buy; bind F5 x\"\nbind F5 y\n", "", "F6",
                    "F5 is bound inside the alias buy_ak in autoexec.cfg: change it in the pane"},
        RefusalCase{"InsideAnotherKeysCommand", "", "bind F7 \"bind F5 x\"\n", "F6",
                    "F5 is bound inside what F7 runs in config.cfg: change it in the pane"},
        RefusalCase{"NoKeyOfTheGame", "bind F5 x\n", "", "F13", "F13 names no key of the game"},
        RefusalCase{"Free", "bind F6 x\n", "unbind F5\n", "F7", "F5 is bound in neither script"}),
    [](const auto& test) { return std::string(test.param.name); });

// Through the documents: one change in each script the move touches, and its message.
class MoveCommand : public ::testing::Test {
 protected:
  // The file names given here are the ones the messages quote.
  ScriptDocument autoexec{"autoexec.cfg", "autoexec"};
  ScriptDocument config{"config.cfg", "config"};
  // Stands in for the window's dialogs: it records what the command shows.
  testing::ScriptedInteraction dialogs;

  // Fails any test that leaves the scripted interaction with a recorded problem.
  void TearDown() override { EXPECT_TRUE(dialogs.problems().empty()); }

  // Reads the move from the documents' current texts just before handing both to moveKey. The plan
  // and the documents it changes therefore describe the same text. Returns the status message.
  std::string move(std::string_view from, std::string_view to) {
    return moveKey(autoexec, config, from, to,
                   console::movingOf(autoexec.text(), config.text(), from, to), dialogs);
  }
};

// Both texts are marked saved first, so isChanged afterwards shows that the move alone changed
// them. Each revision rises by exactly one, whatever the number of lines touched, which matches
// the "one undo step in each" in the message. A successful move shows no dialog.
TEST_F(MoveCommand, ChangesEachScriptOnceAndSaysSo) {
  autoexec.setText("bind F5 a\r\nbind F5 b\r\n");
  config.setText("echo c\nbind F5 x\n");
  autoexec.markSaved();
  config.markSaved();
  const auto revisions = std::pair(autoexec.revision(), config.revision());
  EXPECT_EQ(move("F5", "F6"),
            "F5 moved to F6 in both scripts (autoexec.cfg lines 1 and 2, config.cfg line 2): one "
            "undo step in each");
  EXPECT_EQ(autoexec.text(), "bind F6 a\r\nbind F6 b\r\n");
  EXPECT_EQ(config.text(), "echo c\nbind F6 x\n");
  EXPECT_EQ(std::pair(autoexec.revision(), config.revision()),
            std::pair(revisions.first + 1, revisions.second + 1));
  EXPECT_TRUE(autoexec.lastChangeUndoable() && config.lastChangeUndoable());
  EXPECT_TRUE(autoexec.isChanged() && config.isChanged());
  EXPECT_TRUE(dialogs.takeEvents().empty());
}

// The refusal is returned as the status and also shown as an exclamation message. The config text
// and revision stay as they were.
TEST_F(MoveCommand, RefusesWithAMessageAndChangesNothing) {
  const std::string text = "bind F5 x\nbind F6 y\n";
  config.setText(text);
  const auto revision = config.revision();
  const std::string reason = "F6 is already bound in config.cfg line 2";
  EXPECT_EQ(move("F5", "F6"), reason);
  EXPECT_EQ(dialogs.takeEvents(),
            std::vector{testing::messageEvent(reason, MessageIcon::Exclamation)});
  EXPECT_EQ(config.text(), text);
  EXPECT_EQ(config.revision(), revision);
}

}  // namespace
}  // namespace vornix
