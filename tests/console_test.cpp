// How the game reads players' scripts: commands, tokens, and what they define.
#include "game/console.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/definitions.h"
#include "game/folded_names.h"
#include "game/game_names.h"

namespace vornix::console {
namespace {

using ::testing::ElementsAre;

// Runs a CommandReader over the text and keeps only the token texts, one inner vector for each
// command that next yields, in reading order.
std::vector<std::vector<std::string>> tokensOf(std::string_view text) {
  std::vector<std::vector<std::string>> commands;
  CommandReader reader(text);
  Command command;
  while (reader.next(command)) {
    auto& tokens = commands.emplace_back();
    for (const Token& token : command.tokens) {
      tokens.emplace_back(token.text);
    }
  }
  return commands;
}

// A row holds its test name, the script, and the tokens expected for each command.
struct Reading {
  std::string_view name;
  std::string text;
  std::vector<std::vector<std::string>> commands;
};

class Readings : public ::testing::TestWithParam<Reading> {};

TEST_P(Readings, CutsCommandsAndTokensAsTheGameDoes) {
  EXPECT_EQ(tokensOf(GetParam().text), GetParam().commands);
}

// kLongWord is one character longer than a token may be. In the 1023 row, echo, three words and
// three blanks fill 908 characters, so the fourth word keeps 115 w; the 1024th character, a w, is
// dropped, and the last 184 w run as a command of their own.
const std::string kLongWord(515, 'w');
const std::string kWord300(300, 'w');

// A semicolon outside quotes and an LF end a command, but a lone CR is a blank. In the tail row,
// the quote at character 1022 opens the token a, and b is dropped as the 1024th character; the
// tail starts outside quotes, so x;y splits. In the row cut inside its quotes, two cuts end at
// 2048, leaving vv in the second command and 17 v in the tail.
INSTANTIATE_TEST_SUITE_P(
    Console, Readings,
    ::testing::Values(
        Reading{"UnquotedName",
                "alias buyak \"buy; menuselect 4\"",
                {{"alias", "buyak", "buy; menuselect 4"}}},
        Reading{"SemicolonOutsideQuotes", "bind F3 scout;s1", {{"bind", "F3", "scout"}, {"s1"}}},
        Reading{"LinesByLfCrLfAndTabs", "a\tb\r\nc \n\n d", {{"a", "b"}, {"c"}, {"d"}}},
        Reading{"ACrAloneIsABlank", "alias a b\rbind c d", {{"alias", "a", "b", "bind", "c", "d"}}},
        Reading{"CommentToTheSemicolon", "// old; bind F5 \"x\" // gone", {{"bind", "F5", "x"}}},
        Reading{"SlashesInsideAWord", "echo a//b", {{"echo", "a//b"}}},
        Reading{"QuotedSemicolonAndComment", "echo \"a; // b\"", {{"echo", "a; // b"}}},
        Reading{"SingleCharacterTokens",
                "don't buy(ak) a,b:c{}",
                {{"don", "'", "t", "buy", "(", "ak", ")", "a", ",", "b", ":", "c", "{", "}"}}},
        Reading{"QuotedTokensTouching", "\"a\"b\"c d\"", {{"a", "b\"c", "d\""}}},
        Reading{"UnterminatedQuoteRunsToTheLineEnd",
                "bind k \"say hi; x\nnext",
                {{"bind", "k", "say hi; x"}, {"next"}}},
        Reading{"BeyondAsciiSkippedOnlyAtATokenStart",
                "\u00e9cho na\u00efve \u00a0x",
                {{"cho", "na\u00efve", "x"}}},
        Reading{"ATooLongTokenEndsItsCommand",
                "alias x " + kLongWord + " y; next",
                {{"alias", "x"}, {"next"}}},
        // The 1024th character is dropped, and the rest is a command of its own.
        Reading{"ACommandIsCutAt1023AndItsTailRunsOnItsOwn",
                "echo " + kWord300 + " " + kWord300 + " " + kWord300 + " " + kWord300,
                {{"echo", kWord300, kWord300, kWord300, std::string(115, 'w')},
                 {std::string(184, 'w')}}},
        Reading{"TheTailCountsItsQuotesAfresh",
                "echo " + std::string(500, 'q') + " " + std::string(514, 'r') + " \"ab x;y\" z",
                {{"echo", std::string(500, 'q'), std::string(514, 'r'), "a"}, {"x"}, {"y\"", "z"}}},
        // Cut three times before its first quote, each rest ending where the whole command does.
        Reading{"ALongRunOfBlanksIsCutLikeAnyCommand",
                std::string(3000, ' ') + "say \"x;y\"\nnext",
                {{"say", "x;y"}, {"next"}}},
        Reading{"ALongRunOfBlanksCutInsideItsQuotes",
                std::string(2040, ' ') + "say \"" + std::string(20, 'v') + ";w\" z\nnext",
                {{"say", "vv"}, {std::string(17, 'v')}, {"w\"", "z"}, {"next"}}},
        Reading{"ANulEndsTheScript", std::string("a b\nc\0d\ne", 9), {{"a", "b"}, {"c"}}},
        Reading{"EightyTokensAtMost",
                "a" + std::string(90, ' ') + "b" +
                    [] {
                      // Builds 85 more words, so with a and b the command holds 87 tokens before
                      // the limit.
                      std::string words;
                      for (int i = 0; i < 85; ++i) {
                        words += " w";
                      }
                      return words;
                    }(),
                {[] {
                  // The expected command is a, b and 78 w: the first 80 tokens.
                  std::vector<std::string> tokens = {"a", "b"};
                  tokens.resize(80, "w");
                  return tokens;
                }()}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Console, CountsLinesByLfAndCharactersNotBytes) {
  CommandReader reader("a\r\nb;c\rd\ne");
  Command command;
  std::vector<std::size_t> lines;
  while (reader.next(command)) {
    lines.push_back(command.line);
  }
  EXPECT_THAT(lines, ElementsAre(1, 2, 2, 3));

  // 514 characters in 1023 bytes of UTF-8: not too long.
  std::string accented = "echo ";
  for (int i = 0; i < 509; ++i) {
    accented += "\u00e9";
  }
  CommandReader accentedReader(accented);
  ASSERT_TRUE(accentedReader.next(command));
  // length counts characters, so 514 is under the limit, and neither isCut nor lostTokens is set.
  EXPECT_EQ(command.length, 514U);
  EXPECT_FALSE(command.isCut());
  EXPECT_FALSE(command.lostTokens());
}

// Read line by line, as the game reads a large script, a TAB or a character beyond ASCII ends
// a line too.
TEST(Console, ReadsALargeScriptLineByLine) {
  // The TAB after bind and the é after caf end commands, but the line numbers still follow LF
  // alone.
  CommandReader reader("bind\tk x\nsay caf\u00e9 au lait\n", 1, Intake::LineByLine);
  Command command;
  std::vector<std::vector<std::string>> commands;
  std::vector<std::size_t> lines;
  while (reader.next(command)) {
    auto& tokens = commands.emplace_back();
    for (const Token& token : command.tokens) {
      tokens.emplace_back(token.text);
    }
    lines.push_back(command.line);
  }
  EXPECT_EQ(commands, (std::vector<std::vector<std::string>>{
                          {"bind"}, {"k", "x"}, {"say", "caf"}, {"au", "lait"}}));
  EXPECT_THAT(lines, ElementsAre(1, 1, 2, 2));
}

TEST(Console, TakesAScriptOverTheCommandBufferLineByLine) {
  // A script of 16384 bytes is still taken whole; one more byte switches it to line-by-line
  // reading.
  EXPECT_EQ(intakeOf(std::string(16384, 'x')), Intake::Whole);
  EXPECT_EQ(intakeOf(std::string(16385, 'x')), Intake::LineByLine);
  // Its size is the file's bytes: one for each character of the text.
  std::string accented;
  for (int i = 0; i < 10000; ++i) {
    accented += "\u00e9";
  }
  EXPECT_EQ(intakeOf(accented), Intake::Whole);
}

TEST(Console, FindsALineByItsNumber) {
  const std::string_view text = "a\r\nb\rc\nlast";
  for (const auto& [line, expected] :
       {std::pair{1U, "a"}, std::pair{2U, "b\rc"}, std::pair{3U, "last"}, std::pair{9U, ""}}) {
    const LineSpan span = lineSpan(text, line);
    EXPECT_EQ(text.substr(span.begin, span.end - span.begin), expected) << line;
  }
}

struct Defined {
  std::string_view name;
  std::string text;
  std::vector<std::string> expected;  // "alias NAME BODY @LINE", "+" before a nested one
};

// Turns each definition into one string built from its nested mark, kind head, name, body and
// line; a kind with no name or body leaves doubled blanks, as in unbindall   @1.
std::vector<std::string> describe(std::string_view text) {
  static const std::map<Kind, std::string> kHeads = {{Kind::Alias, "alias "},
                                                     {Kind::Bind, "bind "},
                                                     {Kind::Unbind, "unbind "},
                                                     {Kind::UnbindAll, "unbindall "}};
  std::vector<std::string> described;
  for (const Definition& d : definitions(text)) {
    described.push_back(std::string(d.nested ? "+" : "") + kHeads.at(d.kind) + std::string(d.name) +
                        " " + std::string(d.body) + " @" + std::to_string(d.line));
  }
  return described;
}

class Definitions : public ::testing::TestWithParam<Defined> {};

TEST_P(Definitions, FindsWhatEachScriptDefines) {
  EXPECT_EQ(describe(GetParam().text), GetParam().expected);
}

// Nested definitions keep the line of the alias or bind that holds them, and queries, comments and
// other commands define nothing. In the large row, 17000 slashes push the script past 16384 bytes,
// so it is read line by line: the TAB after alias leaves a query, and é ends the bind's quoted
// body at say caf.
INSTANTIATE_TEST_SUITE_P(
    Scripts, Definitions,
    ::testing::Values(
        Defined{"ConfigWrittenByTheGame",
                "unbindall\nbind \"TAB\" \"+showscores\"\nbind \"w\" \"+forward\"\nname \"x\"\n",
                {"unbindall   @1", "bind TAB +showscores @2", "bind w +forward @3"}},
        Defined{"HandWrittenAutoexec",
                "// buy scripts \xc2\xa9 me\r\nalias buyak \"buy; menuselect 4; menuselect 1\"\r\n"
                "\tbind F3 \"buyak;s1\"   \r\n",
                {"alias buyak buy; menuselect 4; menuselect 1 @2", "bind F3 buyak;s1 @3"}},
        Defined{"ToggleAliasesDefineAliases",
                "alias +zoom \"alias t1 z2; bind MOUSE2 -zoom\"\nalias t1 z1",
                {"alias +zoom alias t1 z2; bind MOUSE2 -zoom @1", "+alias t1 z2 @1",
                 "+bind MOUSE2 -zoom @1", "alias t1 z1 @2"}},
        Defined{
            "ABindThatBindsAnother", "bind k \"bind j x\"", {"bind k bind j x @1", "+bind j x @1"}},
        Defined{"CommentsAndQueriesDefineNothing",
                "//alias a b\n// x; alias c d\nbind f5\nalias\necho alias e f",
                {"alias c d @2"}},
        // A word too long ends the command, which runs with the words before it.
        Defined{"ANameTooLongDefinesNothingALostBodyLeavesItEmpty",
                "alias abcdefghijklmnopqrstuvwxyz123456 x\nalias y " + std::string(515, 'b') +
                    "\nalias empty\nbind F5 \"" + std::string(600, 'c') + "\"",
                {"alias y  @2", "alias empty  @3"}},
        Defined{"AnAliasNamedLikeASettingIsRefused", "alias fps_max 100\nalias Sensitivity x", {}},
        // The words after the name or the key are joined with single blanks, and the body is
        // read as joined.
        Defined{"WordsAfterTheNameOrKeyAreJoined",
                "bind F6 say hello   world\nalias duckon bind F5 +duck\nalias x \"alias y "
                "z;bind k\" j",
                {"bind F6 say hello world @1", "alias duckon bind F5 +duck @2", "+bind F5 +duck @2",
                 "alias x alias y z;bind k j @3", "+alias y z @3", "+bind k j @3"}},
        Defined{"CrLineEndsAloneMakeOneLine", "alias a b\rbind c d\r", {"alias a b bind c d @1"}},
        Defined{"UnbindFreesAKeyUnbindallEvery",
                "unbind k\nunbind\nalias u \"unbindall\"",
                {"unbind k  @1", "alias u unbindall @3", "+unbindall   @3"}},
        Defined{"ALargeScriptIsReadLineByLine",
                "alias\ta b\nbind k \"say caf\u00e9 au lait\"\n" + std::string(17000, '/'),
                {"bind k say caf @2"}}),
    [](const auto& test) { return std::string(test.param.name); });

struct InUse {
  std::string_view name;
  std::string text;
  std::string_view sought;
  bool alias;  // an alias name, or else a key
  bool expected;
};

class InUseChecks : public ::testing::TestWithParam<InUse> {};

// The alias flag picks definesAlias or bindsKey for the same text and sought name.
TEST_P(InUseChecks, AgreeWithWhatTheGameDefines) {
  const InUse& c = GetParam();
  EXPECT_EQ(c.alias ? definesAlias(c.text, c.sought) : bindsKey(c.text, c.sought), c.expected);
}

// Keys fold between a character and its name, as ; and SEMICOLON do; a capital letter is no key,
// and None Selected never matches. In the last row, alias and 1013 blanks fill 1018 characters, so
// the command keeps buyak as characters 1019 to 1023 and drops the underscore.
INSTANTIATE_TEST_SUITE_P(
    Console, InUseChecks,
    ::testing::Values(
        InUse{"UnquotedAnyCase", "alias BuyAK \"x\"", "buyak", true, true},
        InUse{"AfterAnotherMention", "echo buyak; alias buyak x", "buyak", true, true},
        InUse{"InsideABody", "alias \"+x\" \"alias y z\"", "y", true, true},
        InUse{"InAComment", "//alias buyak x", "buyak", true, false},
        InUse{"ALongerName", "alias buyak2 x", "buyak", true, false},
        // The game reads nothing after a NUL, even on its own line.
        InUse{"BeforeANul", std::string("alias buyak x\0", 14), "buyak", true, true},
        InUse{"AfterANul", std::string("echo\0 alias buyak x", 19), "buyak", true, false},
        InUse{"OnALineAfterANul", std::string("x\0\nbind F5 y", 12), "F5", false, false},
        InUse{"InAChatText", "bind k \"say buyak\"", "buyak", true, false},
        InUse{"EmptyName", "alias \"\" x", "", true, false},
        InUse{"UnquotedKeyAnyCase", "bind f1 \"+x\"", "F1", false, true},
        InUse{"KeyInsideABody", "alias t \"bind j x\"", "j", false, true},
        InUse{"SemicolonByName", "bind SEMICOLON x", ";", false, true},
        InUse{"SemicolonByCharacter", "bind \";\" x", "semicolon", false, true},
        InUse{"CapitalLetterIsNoKey", "bind A x", "a", false, false},
        InUse{"KeyInAnotherCommand", "echo bind f5 x", "F5", false, false},
        InUse{"KeyQueried", "bind f5", "F5", false, false},
        InUse{"NoKeyIsNeverInUse", "bind \"None Selected\" x", "None Selected", false, false},
        // Where a name can stand as a token: after a character beyond ASCII, which the reader
        // passes over, after a closing quote, after the `;` of a nested command.
        InUse{"KeyAfterACharacterBeyondAscii",
              "bind \xc3\xa9"
              "e x",
              "e", false, true},
        InUse{"KeyRightAfterAQuote", "\"bind\"e x", "e", false, true},
        InUse{"KeyInANestedCommand", "alias t \"x;bind e y\"", "e", false, true},
        InUse{"KeyInsideAWord", "bind k \"say e-mail; bind me x\"", "e", false, false},
        InUse{"KeyAsAOneCharacterToken", "bind (e) x", "e", false, false},
        InUse{"OneCharacterKeyTouchingAWord", "bind(mouse2 x", "(", false, true},
        // A command longer than the game keeps is cut, and a name cut with it can end anywhere.
        InUse{"AliasNameCutWithItsCommand", "alias" + std::string(1013, ' ') + "buyak_long",
              "buyak", true, true}),
    [](const auto& test) { return std::string(test.param.name); });

struct BothNames {
  std::string_view name;
  std::string_view text;
  std::string_view alias;
  std::string_view key;
  bool aliasInUse;
  bool keyInUse;
};

class BothNamesInUse : public ::testing::TestWithParam<BothNames> {};

// namesInUse reports on both the alias and the key from one reading of the text.
TEST_P(BothNamesInUse, AnswersBothInOnePass) {
  const BothNames& c = GetParam();
  const NamesInUse inUse = namesInUse(c.text, c.alias, c.key);
  EXPECT_EQ(inUse.alias, c.aliasInUse);
  EXPECT_EQ(inUse.key, c.keyInUse);
}

// In KeyAfterTheAlias the bare semicolon ends its bind and leaves a query, so only the quoted
// semicolon on the last line binds SEMICOLON; an empty alias and None Selected are never in use.
INSTANTIATE_TEST_SUITE_P(
    Console, BothNamesInUse,
    ::testing::Values(
        BothNames{"OnOneLine", "alias a \"bind e x\"", "a", "e", true, true},
        BothNames{"OnTwoLines", "bind F5 x\nalias buyak y", "buyak", "F5", true, true},
        BothNames{"AliasAlone", "alias buyak y\nbind F5", "buyak", "F5", true, false},
        BothNames{"KeyAlone", "echo buyak\nbind f5 x", "buyak", "F5", false, true},
        BothNames{"KeyAfterTheAlias", "alias buyak y\nx\nbind ; z\nbind \";\" z", "buyak",
                  "SEMICOLON", true, true},
        BothNames{"OneWordForBoth", "alias bind x\nbind e y", "bind", "e", true, true},
        BothNames{"NothingAsked", "alias a b", "", "None Selected", false, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(GameNames, KnowsTheKeysAPlayerCanPress) {
  // keyOf returns the canonical spelling: function and keypad keys in capitals, letters in lower
  // case, and SPACE for a blank.
  EXPECT_EQ(keyOf("f5"), "F5");
  EXPECT_EQ(keyOf("kp_5"), "KP_5");
  EXPECT_EQ(keyOf("AUX32"), "AUX32");
  EXPECT_EQ(keyOf("a"), "a");
  EXPECT_EQ(keyOf(" "), "SPACE");
  // A capital letter, F13, a trailing blank, an empty name, AUX33, a letter beyond ASCII and a
  // bare MOUSE are all refused.
  for (const std::string_view notAKey : {"A", "F13", "F5 ", "", "AUX33", "\u00e9", "MOUSE"}) {
    EXPECT_FALSE(keyOf(notAKey)) << notAKey;
  }
}

TEST(FoldedNames, NumberEachNameOnceWhateverItsLetterCase) {
  constexpr int kNames = 100;  // enough to outgrow the first table
  std::vector<std::string> spellings;
  spellings.reserve(kNames);
  for (int i = 0; i < kNames; ++i) {
    spellings.push_back("Name_" + std::to_string(i));
  }
  FoldedNames names;
  for (std::size_t i = 0; i < spellings.size(); ++i) {
    // add numbers the names from 0 in first-seen order.
    EXPECT_EQ(names.add(spellings[i]), i);
  }
  // A spelling that differs only in case gets the number already held and does not grow size.
  EXPECT_EQ(names.add("NAME_57"), 57U);
  EXPECT_EQ(names.size(), 100U);
  EXPECT_EQ(names.numberOf("name_99"), 99U);
  // contains is false for a name never added, and for a name sought in an empty set.
  EXPECT_FALSE(names.contains("name_100"));
  EXPECT_FALSE(FoldedNames().contains("name_1"));
}

}  // namespace
}  // namespace vornix::console
