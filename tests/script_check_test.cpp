// What the key map and the script check show: each key's use, and the lines the game misreads.
#include "game/script_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "documents/script_document.h"
#include "game/key_uses.h"

namespace vornix::console {
namespace {

// One key-map case: the two scripts that are read together, the key to look up, the state its use
// must report, and the line of the bind that wins. name becomes the test's suffix through the name
// generator.
struct KeyCase {
  std::string_view name;
  std::string autoexec;
  std::string config;
  std::string_view key;
  KeyState state;
  // Read only when state is not Free, because the test returns before it looks at the winner.
  std::size_t winnerLine;  // 0: no bind
};

class KeyUses : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyUses, SayWhereEachKeyIsBoundAndWhichLineWins) {
  const KeyCase& c = GetParam();
  // In every test here the first constructor argument is the autoexec.cfg text and the second is
  // the config.cfg text.
  const ScriptsReading reading(c.autoexec, c.config);
  const auto uses = keyUses(reading);
  const auto it = uses.find(std::string(c.key));
  // A free key must be missing from the map altogether, not present with a Free state.
  if (c.state == KeyState::Free) {
    EXPECT_EQ(it, uses.end());
    return;
  }
  // ASSERT, not EXPECT: dereferencing the end iterator of a missing key would be undefined.
  ASSERT_NE(it, uses.end());
  EXPECT_EQ(it->second.state(), c.state);
  ASSERT_NE(it->second.winner(), nullptr);
  EXPECT_EQ(it->second.winner()->line, c.winnerLine);
}

// Key names match regardless of case (f5 is F5; k and K are one key), and SEMICOLON and ";" are
// one key. Unquoted words and CRLF read like quoted ones. unbind, unbindall and an empty bind free
// a key only from the line where they run. A bind inside an alias is nested, unless a later line
// runs the alias at load; then that calling line wins. A name the game already knows runs the
// game's command, not the alias. An alias that runs itself repeats its bind.
INSTANTIATE_TEST_SUITE_P(
    Scripts, KeyUses,
    ::testing::Values(
        KeyCase{"Free", "", "bind \"a\" \"x\"\n", "F5", KeyState::Free, 0},
        KeyCase{"InConfig", "", "bind \"w\" \"+forward\"\nbind \"f5\" \"buy_mp5\"\n", "F5",
                KeyState::Config, 2},
        KeyCase{"InAutoexecUnquoted", "alias x y\r\nbind MOUSE4 x\r\n", "", "MOUSE4",
                KeyState::Autoexec, 2},
        KeyCase{"InBoth", "bind F5 x\n", "\nbind \"F5\" \"y\"\n", "F5", KeyState::Both, 2},
        KeyCase{"OnlyInsideAnAlias", "alias +z \"bind MOUSE2 -z\"\n", "", "MOUSE2",
                KeyState::NestedOnly, 1},
        KeyCase{"TwiceInOneScript", "", "bind k a\nbind K b\nbind k c\n", "k", KeyState::Repeated,
                3},
        KeyCase{"SemicolonByEitherName", "", "bind SEMICOLON a\nbind \";\" b\n", "SEMICOLON",
                KeyState::Repeated, 2},
        // A later line of the same script frees the key.
        KeyCase{"UnboundLater", "", "bind k x\nunbind k\n", "k", KeyState::Free, 0},
        KeyCase{"UnbindallFreesWhatCameBefore", "bind k x\nunbindall\nbind j y\n", "", "k",
                KeyState::Free, 0},
        KeyCase{"BoundAfterUnbindall", "", "unbindall\nbind k x\n", "k", KeyState::Config, 2},
        KeyCase{"AnEmptyBindRunsNothing", "", "bind k x\nbind k \"\"\n", "k", KeyState::Free, 0},
        KeyCase{"UnbindInsideAnAliasWaitsForIt", "", "bind k x\nalias u \"unbind k\"\n", "k",
                KeyState::Config, 1},
        // An alias that the script runs binds at load.
        KeyCase{"AnAliasRunAtLoad", "alias setup \"bind F5 buy_ak\"\nsetup\n", "", "F5",
                KeyState::Autoexec, 2},
        KeyCase{"AnAliasRunAtLoadBeforeItIsDefined", "setup\nalias setup \"bind F5 buy_ak\"\n", "",
                "F5", KeyState::NestedOnly, 2},
        KeyCase{"AGameCommandRunsBeforeAnAliasOfItsName", "alias buy \"bind F5 x\"\nbuy\n", "",
                "F5", KeyState::NestedOnly, 1},
        KeyCase{"AnAliasThatRunsItself", "alias a \"bind F5 x; a\"\na\n", "", "F5",
                KeyState::Repeated, 2}),
    [](const auto& test) { return std::string(test.param.name); });

// Both binds of MOUSE2 are kept in reading order, autoexec first. The nested one is not counted
// toward the state, which is Config alone and not Both.
TEST(KeyUses, KeepWhatEachBindRuns) {
  const ScriptsReading reading("alias +z \"bind MOUSE2 -z\"\n", "bind \"MOUSE2\" \"+attack2\"\n");
  const auto uses = keyUses(reading);
  const KeyUse& mouse2 = uses.at("MOUSE2");
  ASSERT_EQ(mouse2.binds.size(), 2U);
  EXPECT_EQ(mouse2.binds[0].script, Script::Autoexec);
  EXPECT_EQ(mouse2.binds[0].command, "-z");
  EXPECT_TRUE(mouse2.binds[0].nested);
  EXPECT_EQ(mouse2.binds[1].script, Script::Config);
  EXPECT_EQ(mouse2.binds[1].command, "+attack2");
  EXPECT_EQ(mouse2.state(), KeyState::Config);
}

// describeUse joins binds with "and to", marks the winner with "(wins)" and marks nested binds
// with "(inside another command)". In these expectations a key bound once gets no "(wins)", as the
// MOUSE2 line below shows. A null use reads "free".
TEST(KeyUses, DescribeEachBindAndTheOneThatWins) {
  const ScriptsReading reading("bind F5 \"+jump\"\n", "\nbind \"F5\" \"buy_mp5\"\n");
  const auto uses = keyUses(reading);
  EXPECT_EQ(describeUse(&uses.at("F5")),
            "bound to +jump in autoexec.cfg line 1 and to buy_mp5 in config.cfg line 2 (wins)");
  EXPECT_EQ(describeUse(nullptr), "free");
  const ScriptsReading nestedReading("alias +z \"bind MOUSE2 -z\"\n", "");
  const auto nested = keyUses(nestedReading);
  EXPECT_EQ(describeUse(&nested.at("MOUSE2")),
            "bound to -z in autoexec.cfg line 1 (inside another command)");
}

// Past the first three binds, the rest are counted and the one that wins is named.
TEST(KeyUses, DescribeAKeyBoundOverAndOverByItsFirstBindsAndTheWinner) {
  const struct {
    std::string script;
    std::string description;
  } cases[] = {
      {"bind F5 a\nbind F5 b\nbind F5 c\nbind F5 d\n",
       "bound to a in autoexec.cfg line 1 and to b in autoexec.cfg line 2 and to c in autoexec.cfg "
       "line 3 and to d in autoexec.cfg line 4 (wins)"},
      {"bind F5 a\nbind F5 b\nbind F5 c\nbind F5 d\nbind F5 e\nbind F5 f\n",
       "bound to a in autoexec.cfg line 1 and to b in autoexec.cfg line 2 and to c in autoexec.cfg "
       "line 3, 2 more and to f in autoexec.cfg line 6 (wins)"},
      {"bind F5 a\nbind F5 b\nbind F5 c\nalias x \"bind F5 d\"\nalias y \"bind F5 e\"\n",
       "bound to a in autoexec.cfg line 1 and to b in autoexec.cfg line 2 and to c in autoexec.cfg "
       "line 3 (wins), 2 more"},
  };
  // `<< script` names the failing case in the output, because all the cases run inside one test.
  for (const auto& [script, description] : cases) {
    const ScriptsReading reading(script, "");
    EXPECT_EQ(describeUse(&keyUses(reading).at("F5")), description) << script;
  }
}

TEST(KeyUses, DescribeTheWholeCommandTheGameJoins) {
  // The reading keeps the bodies it joined: the uses view them.
  const ScriptsReading reading("bind F6 say hello world\nalias duckon bind F5 +duck\nduckon\n", "");
  const auto uses = keyUses(reading);
  EXPECT_EQ(describeUse(&uses.at("F6")), "bound to say hello world in autoexec.cfg line 1");
  EXPECT_EQ(describeUse(&uses.at("F5")),
            "bound to +duck in autoexec.cfg line 2 (inside another command) and to +duck in "
            "autoexec.cfg line 3 (wins)");
}

// The key list's spelling: SEMICOLON shows as ";", function and keypad names are upper-cased, and
// a and SPACE stay as they are given.
TEST(KeyUses, NameAKeyAsTheKeyListWritesIt) {
  EXPECT_EQ(selectorTextFor("SEMICOLON"), ";");
  EXPECT_EQ(selectorTextFor("f5"), "F5");
  EXPECT_EQ(selectorTextFor("a"), "a");
  EXPECT_EQ(selectorTextFor("SPACE"), "SPACE");
  EXPECT_EQ(selectorTextFor("kp_5"), "KP_5");
}

// A finding as the player reads it.
struct Shown {
  Script script;
  std::size_t line;
  std::string message;

  // Defaulted equality compares script, line and message, so EXPECT_EQ can compare whole vectors
  // of findings.
  bool operator==(const Shown&) const = default;
};

// gtest finds PrintTo by argument-dependent lookup in this namespace, so a failed comparison
// prints each finding as script:line: message.
void PrintTo(const Shown& shown, std::ostream* out) {
  *out << scriptName(shown.script) << ":" << shown.line << ": " << shown.message;
}

// findings is compared as an ordered vector, so each case also fixes the order in which
// checkScripts reports them: autoexec before config, then by line.
struct CheckCase {
  std::string_view name;
  std::string autoexec;
  std::string config;
  std::vector<Shown> findings;
};

class ScriptCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ScriptCheck, FindsWhatTheGameReadsDifferently) {
  const ScriptsReading reading(GetParam().autoexec, GetParam().config);
  std::vector<Shown> shown;
  // messageOf takes the reading as well as the finding, so each message is built from the same
  // texts the check ran on.
  for (const Finding& finding : checkScripts(reading)) {
    shown.push_back(Shown{finding.script, finding.line, messageOf(finding, reading)});
  }
  EXPECT_EQ(shown, GetParam().findings);
}

// Short names keep the tables of expected findings readable.
constexpr Script kA = Script::Autoexec;
constexpr Script kC = Script::Config;

// A line of a large autoexec.cfg that the game breaks in two.
Shown brokenLine(std::size_t line) {
  return {kA, line,
          "the script is over 16384 bytes, so the game reads it line by line, where a TAB or a "
          "character beyond ASCII breaks this line in two"};
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptCheck,
    ::testing::Values(
        CheckCase{"ACleanPair",
                  "alias buyak \"buy; menuselect 4\"\r\n// notes \xc2\xa9\r\n",
                  "unbindall\nbind \"w\" \"+forward\"\nbind \"F3\" \"buyak\"\nname \"x\"\n",
                  {}},
        CheckCase{"AnUnterminatedQuote",
                  "",
                  "bind \"k\" \"say hi\n",
                  {{kC, 1,
                    "a double quote is never closed: the game reads the rest of the command as "
                    "one word"}}},
        CheckCase{"ALongAliasName",
                  "alias abcdefghijklmnopqrstuvwxyz_123456 x\n",
                  "",
                  {{kA, 1,
                    "the alias name abcdefghijklmnopqrstuvwxyz_123456 is longer than 31 "
                    "characters: the game refuses it"}}},
        CheckCase{
            "ATokenTooLong",
            "alias x \"" + std::string(520, 's') + "\"\n",
            "",
            {{kA, 1, "a word of 520 characters: the game drops it and the rest of the command"}}},
        // The character after the cut is dropped; the rest runs as a command of its own.
        CheckCase{"ACommandTooLong",
                  "echo " + std::string(400, 'a') + " " + std::string(400, 'b') + " " +
                      std::string(216, 'c') + " next\n",
                  "",
                  {{kA, 1, "the command is 1028 characters long: the game cuts it at 1023"},
                   {kA, 1, "the rest of a command cut at 1023 characters runs on its own: next"}}},
        CheckCase{"ALongCommentThatRunsItsTail",
                  "//" + std::string(1021, '-') + " bind F5 +jump\n",
                  "",
                  {{kA, 1, "the rest of a command cut at 1023 characters runs on its own: bind"}}},
        CheckCase{"AnAliasNamedLikeASetting",
                  "alias fps_max \"say hi\"\n",
                  "bind F5 fps_max\n",
                  {{kA, 1, "the alias fps_max has the name of a setting: the game refuses it"}}},
        CheckCase{"ANul",
                  std::string("alias a b\n\0bind k zz\n", 21),
                  "",
                  {{kA, 2, "a NUL byte: the game reads nothing after it"}}},
        // The game's own config.cfg starts with unbindall: where autoexec.cfg runs first, its
        // binds are gone.
        CheckCase{"ABindThatConfigsUnbindallErases",
                  "bind F5 +jump\nbind F6 +duck\nunbind F6\n",
                  "// written by the game\nunbindall\nbind \"w\" \"+forward\"\n",
                  {{kA, 1,
                    "the unbindall of config.cfg line 2 erases this bind of F5 where the game "
                    "runs autoexec.cfg first"}}},
        // Read line by line, a TAB or a character beyond ASCII ends a line; at the start or the
        // end of a line it breaks nothing.
        CheckCase{"ALargeScriptWithTabsAndAccents",
                  "alias\tbuyak b\n\tbind k +jump\t\n// caf\u00e9 au lait\nbind j \"say caf\u00e9 "
                  "au lait\"\n// \u00e9t\u00e9\n// caf\u00e9\n" +
                      std::string(20000, '/') + "\n",
                  "",
                  {brokenLine(1),
                   brokenLine(3),
                   {kA, 4,
                    "a double quote is never closed: the game reads the rest of the command as "
                    "one word"},
                   brokenLine(4),
                   brokenLine(5)}},
        // What a key does when pressed and let go.
        CheckCase{
            "AKeyWhoseReleaseNoScriptDefines",
            "alias +x +duck\nbind c +x\n",
            "",
            {{kA, 2, "c runs -x when let go, which no script defines: letting go does nothing"}}},
        CheckCase{"SeveralPlusCommandsInOneBind",
                  "",
                  "bind k \"+attack; +duck\"\n",
                  {{kC, 1,
                    "k runs +attack; +duck: letting go turns only the first + into -, and runs "
                    "the other + commands again"}}},
        CheckCase{"AnAliasThatRunsItselfEndlessly",
                  "alias a b\nalias b a\nbind k a\n",
                  "",
                  {{kA, 3,
                    "k runs an alias that runs itself endlessly, until the game's command buffer "
                    "overflows"}}},
        CheckCase{
            "BuyMenuNumbersNoMenuHas",
            "bind F4 \"buy; menuselect 9\"\nbind F5 buy\nbind F6 \"buy; menuselect 4\"\nbind F7 "
            "\"buy; menuselect 4; menuselect 1; buy; menuselect 8\"\n",
            "",
            {{kA, 1, "F4 chooses buy-menu numbers that no buy menu of the game has there"}}},
        CheckCase{"AnAliasRunAtLoadBeforeItIsDefined",
                  "setup\nalias setup \"bind F5 +jump\"\n",
                  "",
                  {{kA, 1,
                    "setup runs here at load, before the script defines it on line 2: the game "
                    "does not know it yet"}}},
        CheckCase{"ABindOfNoKey",
                  "",
                  "bind \"A\" \"+jump\"\nbind F13 \"+jump\"\n",
                  {{kC, 1, "A is no key: the game ignores this bind"},
                   {kC, 2, "F13 is no key: the game ignores this bind"}}},
        CheckCase{"TwiceInOneScript",
                  "alias s1 a\nalias S1 b\n",
                  "bind k \"+jump\"\nbind k \"+duck\"\n",
                  {{kA, 1, "alias s1 is defined again on line 2, which wins"},
                   {kC, 1, "k is bound again on line 2, which wins"}}},
        CheckCase{"InBothScripts",
                  "bind F5 \"+jump\"\n",
                  "\nbind \"F5\" \"+duck\"\n",
                  {{kA, 1,
                    "F5 is bound in config.cfg too, on line 2: whichever script the game runs "
                    "last wins"},
                   {kC, 2,
                    "F5 is bound in autoexec.cfg too, on line 1: whichever script the game runs "
                    "last wins"}}},
        CheckCase{"AnAliasInBothScripts",
                  "alias s1 a\n",
                  "bind k s1\nalias S1 b\n",
                  {{kA, 1,
                    "alias s1 is defined in config.cfg too, on line 2: whichever script the game "
                    "runs last wins"},
                   {kC, 2,
                    "alias S1 is defined in autoexec.cfg too, on line 1: whichever script the "
                    "game runs last wins"}}},
        CheckCase{
            "ABindOfAnUndefinedAlias",
            "alias +z \"bind MOUSE2 -z\"\n",
            "bind \"F3\" \"buyak;s1\"\nbind \"F4\" \"+z\"\nbind \"F6\" \"sensitivity 2\"\n",
            {{kA, 1, "MOUSE2 runs -z, which no script defines as an alias"},
             {kC, 1, "F3 runs buyak, which no script defines as an alias"},
             {kC, 1, "F3 runs s1, which no script defines as an alias"},
             {kC, 2, "F4 runs -z when let go, which no script defines: letting go does nothing"}}},
        // Commands of the game, of its server and of its client, and a setting, as players bind
        // them: none of them is an alias that a script forgot.
        CheckCase{"ABindOfTheGamesOwnWords",
                  "",
                  "bind F4 famas\nbind F5 \"primammo; autobuy\"\nbind F6 noclip\nbind F7 "
                  "fps_max\nbind F8 \"status; myalias\"\n",
                  {{kC, 5, "F8 runs myalias, which no script defines as an alias"}}},
        CheckCase{"ABindOfAnAliasThatAScriptRunByExecMayDefine",
                  "exec buys.cfg\n",
                  "bind \"F3\" \"buyak\"\nExec \"userconfig.cfg\"\n",
                  {{kC, 1,
                    "F3 runs buyak, which no script defines as an alias; buys.cfg, "
                    "userconfig.cfg, which a script runs with exec, may define it"}}},
        CheckCase{"AnAliasNamedLikeAnEngineCommand",
                  "alias status \"say hi\"\nalias vest \"buy; menuselect 8; menuselect 1\"\n",
                  "",
                  {{kA, 1,
                    "the alias status has the name of a game command: keys bound to it never run "
                    "it"}}},
        CheckCase{"AnAliasNamedLikeACommand",
                  "alias BUY \"buy; menuselect 4\"\n",
                  "",
                  {{kA, 1,
                    "the alias BUY has the name of a game command: keys bound to it never run "
                    "it"}}}),
    [](const auto& test) { return std::string(test.param.name); });

// One script read without the other, which may define the aliases its binds run.
struct OneScriptCase {
  std::string_view name;
  Script read;
  std::string text;
  std::vector<Shown> findings;
  // The number of findings the one-script check holds back because they depend on the other
  // script. In ConfigRunningAnUnknownAlias that is the one about buyak, and in
  // AutoexecBindingInsideAnAlias the one about -z.
  std::size_t leftOut;
};

class OneScript : public ::testing::TestWithParam<OneScriptCase> {};

TEST_P(OneScript, LeavesOutWhatDependsOnTheOther) {
  const OneScriptCase& c = GetParam();
  const std::string_view text = c.text;
  // The script that is not read is passed empty, so the reading sees only the chosen text.
  const ScriptsReading reading(c.read == kA ? text : "", c.read == kC ? text : "");
  const OneScriptCheck check = checkOneScript(reading, c.read);
  std::vector<Shown> shown;
  for (const Finding& finding : check.findings) {
    shown.push_back(Shown{finding.script, finding.line, messageOf(finding, reading)});
  }
  EXPECT_EQ(shown, c.findings);
  // Checked apart from the findings, so a case that shows nothing can still require that something
  // was left out.
  EXPECT_EQ(check.leftOut, c.leftOut);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, OneScript,
    ::testing::Values(
        OneScriptCase{"ConfigRunningAnUnknownAlias",
                      kC,
                      "bind F3 buyak\nbind k +jump\nbind k +duck\n",
                      {{kC, 2, "k is bound again on line 3, which wins"}},
                      1},
        OneScriptCase{"AutoexecBindingInsideAnAlias",
                      kA,
                      "alias +z \"bind MOUSE2 -z\"\nalias abcdefghijklmnopqrstuvwxyz_123456 x\n",
                      {{kA, 2,
                        "the alias name abcdefghijklmnopqrstuvwxyz_123456 is longer than 31 "
                        "characters: the game refuses it"}},
                      1},
        OneScriptCase{"ConfigRunningItsOwnAlias",
                      kC,
                      "alias s1 \"say hi\"\nbind F3 s1\nbind F4 \"+jump\"\n",
                      {},
                      0}),
    [](const auto& test) { return std::string(test.param.name); });

// A row of the finding kinds, and whether its texts name exactly what it fills.
struct RowCase {
  std::string_view name;
  std::string_view message;
  // Placeholder slots that a case does not list keep their default value.
  std::array<Placeholder, kMaxPlaceholders> fills;
  Other other;
  std::string_view help;
  std::size_t limit;
  // What placeholdersMatch must return for this row.
  bool matches;
};

class FindingKindRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(FindingKindRow, NamesExactlyTheWordsItFills) {
  const RowCase& c = GetParam();
  // The flaw, severity, reads and subject fields are fixed, so each case varies only the texts,
  // fills, other and limit that the placeholder rule looks at.
  const FindingKind kind{.flaw = Flaw::RunsNoAlias,
                         .severity = Severity::Warning,
                         .reads = Reads::BothScripts,
                         .subject = Subject::Definition,
                         .other = c.other,
                         .message = c.message,
                         .fills = c.fills,
                         .help = c.help,
                         .limit = c.limit};
  EXPECT_EQ(placeholdersMatch(kind), c.matches);
}

constexpr Placeholder kName{"name", Subject::Definition};
// A fill's Other has to equal the row's other: kRuns under Other::DefinitionHere fails in
// AFillOfIndicesThatPointElsewhere.
constexpr Placeholder kRuns{"runs", Subject::Definition, Other::Run};
constexpr Placeholder kWhich{"number", Subject::Definition, Other::DefinitionHere};

// The cases set these rules. Every {word} in the message has a fill, and a word may appear twice.
// Every fill is named in the texts. No fill name occurs twice. {limit} needs a nonzero limit, and
// a nonzero limit must be named in the message or the help. The help may name {limit} but no fill.
// Braces must pair up.
INSTANTIATE_TEST_SUITE_P(
    Rows, FindingKindRow,
    ::testing::Values(
        RowCase{"EachWordNamed", "{name} runs {runs}", {kName, kRuns}, Other::Run, "", 0, true},
        RowCase{"AWordNamedTwice", "{name} runs {name}", {kName}, Other::Run, "", 0, true},
        RowCase{"TheLimitInTheHelpAlone", "{name}", {kName}, Other::None, "over {limit}", 31, true},
        RowCase{"AWordNotFilled", "{name} runs {runs}", {kName}, Other::Run, "", 0, false},
        RowCase{"AFillNotNamed", "{name} runs it", {kName, kRuns}, Other::Run, "", 0, false},
        RowCase{"AFillOfIndicesThatPointElsewhere",
                "{name} runs {runs}",
                {kName, kRuns},
                Other::DefinitionHere,
                "",
                0,
                false},
        RowCase{"TwoFillsOfOneName", "{name} is {name}", {kName, kName}, Other::None, "", 0, false},
        RowCase{"ALimitTheRowLacks", "{name} over {limit}", {kName}, Other::None, "", 0, false},
        RowCase{"ALimitNotNamed", "{name}", {kName}, Other::None, "", 31, false},
        RowCase{"AFindingsWordInTheHelp",
                "{name} on line {number}",
                {kName, kWhich},
                Other::DefinitionHere,
                "{name} twice",
                0,
                false},
        RowCase{"ABraceNeverClosed", "{name runs", {kName}, Other::None, "", 0, false},
        RowCase{"ABraceNeverOpened", "{name} runs}", {kName}, Other::None, "", 0, false}),
    [](const auto& test) { return std::string(test.param.name); });

// Each way a script changes: each leaves it binding F6.
struct Change {
  std::string_view name;
  // Changes a document that already holds "bind F4 a\n" so that it ends up binding F6.
  void (*apply)(ScriptDocument& config);
};

// The snapshot that the tool windows show knows it is out of date by the scripts' counts of
// changes: every way of changing a script moves its count.
class ChangeCount : public ::testing::TestWithParam<Change> {};

TEST_P(ChangeCount, MovesWithEveryChangeOfAScript) {
  ScriptDocument config("config.cfg", "config");
  config.setText("bind F4 a\n");
  // Taken after setText, so the test measures only the change that apply makes.
  const std::uint64_t before = config.changes();
  GetParam().apply(config);
  EXPECT_NE(config.changes(), before);
  // Confirms that the change really reached the text, not only the count.
  EXPECT_TRUE(keyUses(ScriptsReading("", config.text())).contains("F6"));
}

// Typed: edit(6, 1, "6") replaces the character at offset 6 of "bind F4 a\n", which is the 4,
// giving "bind F6 a". Inserted puts a whole line before the old one, so both F4 and F6 end up
// bound.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeCount,
    ::testing::Values(
        Change{"Typed", [](ScriptDocument& config) { config.edit(6, 1, "6"); }},
        Change{"PastedAsAWhole",
               [](ScriptDocument& config) { config.setTextFromPane("bind F6 a\n"); }},
        Change{"Opened", [](ScriptDocument& config) { config.setText("bind F6 a\n"); }},
        Change{"Inserted", [](ScriptDocument& config) { config.insert(0, "bind F6 a\n"); }}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vornix::console
