/*
 * Tests the pieces of the scenario language one at a time. lexLine splits a line into word and
 * string tokens, and quoted, toBytes and firstNonByte convert text. parseArguments turns tokens
 * into typed values by a list of ArgKind, while matches and describe compare and print events.
 * ScenarioInteraction records events and answers dialogs in queue order. Parser tests check either
 * the values or the exact error text, which names what was expected and what was seen; interaction
 * tests call setLine before acting, so each failure carries the line it is charged to.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <array>

#include "arguments.h"
#include "events.h"
#include "lexer.h"
#include "scenario_interaction.h"
#include "text.h"

namespace vornix::scenario {
namespace {

// Builds an expected bare-word token from UTF-8 source text.
Token word(const char* text) {
  return {Token::Kind::Word, QString::fromUtf8(text)};
}
// Builds an expected string token from a QString, so a case can hold characters such as NUL that a
// C string literal would end at.
Token str(const QString& text) {
  return {Token::Kind::String, text};
}

// One lexing case: a raw UTF-8 line and the tokens it must produce, in order.
struct LexCase {
  const char* line;
  std::vector<Token> tokens;
};

class LexTest : public ::testing::TestWithParam<LexCase> {};

// The streamed error text is evaluated only when the expectation fails, which is exactly when
// error holds a value.
TEST_P(LexTest, SplitsWordsAndStrings) {
  const LexedLine lexed = lexLine(QString::fromUtf8(GetParam().line));
  EXPECT_FALSE(lexed.error) << lexed.error->text().toStdString();
  EXPECT_EQ(lexed.tokens, GetParam().tokens);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LexTest,
    ::testing::Values(LexCase{"", {}}, LexCase{"   # a comment \"unclosed", {}},
                      LexCase{"\tclick   ins  ", {word("click"), word("ins")}},
                      LexCase{R"(type alias "x y")", {word("type"), word("alias"), str("x y")}},
                      LexCase{R"(expect-doc config "bind \"F5\" \"x\"\r\n")",
                              {word("expect-doc"), word("config"), str("bind \"F5\" \"x\"\r\n")}},
                      LexCase{R"(x "a\\b\tc\n")", {word("x"), str("a\\b\tc\n")}},
                      LexCase{R"(x "\x00\xe9\xFF")",
                              {word("x"), str(QString(QChar(0)) + QChar(0xE9) + QChar(0xFF))}},
                      LexCase{"x \"\xC3\xA9\xE2\x82\xAC\"",
                              {word("x"), str(QString::fromUtf8("\u00e9\u20ac"))}},
                      LexCase{R"(x "" #123456)", {word("x"), str(""), word("#123456")}},
                      LexCase{R"(expect message * exclamation)",
                              {word("expect"), word("message"), word("*"), word("exclamation")}}));

// Pairs a line that must fail to lex with the exact error text it must give.
class LexErrorTest : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

// On an error the lexer returns no tokens at all, not the ones read before the fault.
TEST_P(LexErrorTest, NamesWhatItExpectedAndSaw) {
  const LexedLine lexed = lexLine(QString::fromUtf8(GetParam().first));
  ASSERT_TRUE(lexed.error);
  EXPECT_EQ(lexed.error->text().toStdString(), GetParam().second);
  EXPECT_TRUE(lexed.tokens.empty());
}

// Cases: a string running to the end of the line; an unknown escape; \x without two hex digits,
// shown as written; a string and a word each followed directly by another character. The last two
// show that tokens need a blank between them.
INSTANTIATE_TEST_SUITE_P(
    Lines, LexErrorTest,
    ::testing::Values(
        std::pair{R"(type alias "x)", "expected a closing double quote; saw the end of the line"},
        std::pair{R"(type alias "a\q")", R"(expected \" \\ \r \n \t or \xHH; saw \q)"},
        std::pair{R"(type alias "a\xZ1")", R"(expected \" \\ \r \n \t or \xHH; saw \xZ1)"},
        std::pair{R"(type alias "a"b)", R"(expected a blank after the string "a"; saw "b")"},
        std::pair{R"(type alias"a")", R"(expected a blank after the word alias; saw "\"")"}));

// quoted escapes quote, backslash, CR, LF and tab by name and control characters, 0x7F and 0x85
// included, as \xHH in capital hex. A printable character above 0x7F, such as 0xE9, stays as
// itself.
TEST(QuotedTest, EscapesLineBreaksAndNonPrintingCharacters) {
  const QString text =
      QStringLiteral("a\"\\\r\n\t") + QChar(0x01) + QChar(0x7F) + QChar(0x85) + QChar(0xE9);
  EXPECT_EQ(quoted(text),
            QStringLiteral(R"("a\"\\\r\n\t\x01\x7F\x85)") + QChar(0xE9) + QLatin1Char('"'));
}

// toBytes maps each character up to 0xFF to one byte, NUL included, which is why the expected
// array gives its length 2. firstNonByte returns nothing when every character fits in a byte, else
// the first character above 0xFF.
TEST(BytesTest, CharactersUpToFfAreBytes) {
  EXPECT_EQ(toBytes(QString(QChar(0xE9)) + QChar(0)), QByteArray("\xE9\0", 2));
  EXPECT_FALSE(firstNonByte(QStringLiteral("abc") + QChar(0xFF)));
  EXPECT_EQ(firstNonByte(QStringLiteral("a") + QChar(0x20AC)), U'\u20AC');
}

// Lex errors are not checked here; a line that fails to lex reaches parseArguments as an empty
// token list.
ParsedArguments parse(std::initializer_list<ArgKind> kinds, const char* line) {
  const LexedLine lexed = lexLine(QString::fromUtf8(line));
  const std::vector<ArgKind> wanted(kinds);
  return parseArguments(wanted, lexed.tokens);
}

// Each kind yields its own variant alternative. Name gives a QString, Count and Mode an int64 and
// Truth a bool. TextOrNone and TextOrCancel give an optional QString, which the words none and
// cancel leave empty, and Reply gives a PromptAnswer. Mode reads octal, so the text 0444 equals
// the C++ octal literal 0444.
TEST(ArgumentsTest, ReadsEachKind) {
  const auto parsed = parse({ArgKind::Name, ArgKind::Count, ArgKind::Truth, ArgKind::TextOrNone,
                             ArgKind::TextOrCancel, ArgKind::Reply, ArgKind::Mode},
                            R"(howtouse.openauto 2000 no none "a.cfg" cancel 0444)");
  ASSERT_FALSE(parsed.error) << parsed.error->text().toStdString();
  EXPECT_EQ(std::get<QString>(parsed.values[0]), QStringLiteral("howtouse.openauto"));
  EXPECT_EQ(std::get<std::int64_t>(parsed.values[1]), 2000);
  EXPECT_EQ(std::get<bool>(parsed.values[2]), false);
  EXPECT_EQ(std::get<std::optional<QString>>(parsed.values[3]), std::nullopt);
  EXPECT_EQ(std::get<std::optional<QString>>(parsed.values[4]), QStringLiteral("a.cfg"));
  EXPECT_EQ(std::get<PromptAnswer>(parsed.values[5]), PromptAnswer::Cancel);
  EXPECT_EQ(std::get<std::int64_t>(parsed.values[6]), 0444);
}

// A Font is a quoted face and a point size, then effects and a #RRGGBB colour in any order; here
// the colour follows underline and precedes bold. FontOrCancel turns the word cancel into an empty
// optional.
TEST(ArgumentsTest, ReadsAFontWithItsEffectsAndColour) {
  const auto parsed =
      parse({ArgKind::Pane, ArgKind::Font}, R"(check "Courier New" 12.5 underline #FF0080 bold)");
  ASSERT_FALSE(parsed.error) << parsed.error->text().toStdString();
  const auto& font = std::get<testing::FontRecord>(parsed.values[1]);
  EXPECT_EQ(font.face, "Courier New");
  EXPECT_DOUBLE_EQ(font.size, 12.5);
  EXPECT_TRUE(font.bold && font.underline);
  EXPECT_FALSE(font.italic || font.strikeout);
  EXPECT_EQ(font.color, 0xFF0080U);
  EXPECT_EQ(std::get<std::optional<testing::FontRecord>>(
                parse({ArgKind::FontOrCancel}, "cancel").values[0]),
            std::nullopt);
}

// A * in place of the text leaves pattern.text empty, meaning any text, while the icon word after
// it is still read.
TEST(ArgumentsTest, ReadsEventPatternsWithWildcards) {
  const auto parsed = parse({ArgKind::Pattern}, "message * exclamation");
  ASSERT_FALSE(parsed.error);
  const auto& pattern = std::get<EventPattern>(parsed.values[0]);
  EXPECT_EQ(pattern.kind, Event::Kind::Message);
  EXPECT_FALSE(pattern.text);
  EXPECT_EQ(pattern.icon, MessageIcon::Exclamation);
}

// A line, the argument kinds it is parsed against and the exact error it must give.
struct ArgumentErrorCase {
  std::vector<ArgKind> kinds;
  const char* line;
  const char* error;
};

class ArgumentErrorTest : public ::testing::TestWithParam<ArgumentErrorCase> {};

TEST_P(ArgumentErrorTest, NamesWhatItExpectedAndSaw) {
  const LexedLine lexed = lexLine(QString::fromUtf8(GetParam().line));
  const auto parsed = parseArguments(GetParam().kinds, lexed.tokens);
  ASSERT_TRUE(parsed.error);
  EXPECT_EQ(parsed.error->text().toStdString(), GetParam().error);
}

// Cases: a bare word where a quoted string is needed; an empty line; a token left after the last
// kind; a truth other than yes or no; a negative count; a mode with a non-octal digit; a message
// pattern without its icon; an unknown event kind; a repeated effect; a colour with five hex
// digits.
INSTANTIATE_TEST_SUITE_P(
    Lines, ArgumentErrorTest,
    ::testing::Values(
        ArgumentErrorCase{
            {ArgKind::Name, ArgKind::Text}, "alias x", "expected a string in double quotes; saw x"},
        ArgumentErrorCase{
            {ArgKind::Name}, "", "expected a control's name; saw the end of the line"},
        ArgumentErrorCase{{ArgKind::Name}, "ins now", "expected the end of the line; saw now"},
        ArgumentErrorCase{{ArgKind::Truth}, "maybe", "expected yes or no; saw maybe"},
        ArgumentErrorCase{{ArgKind::Count}, "-5", "expected a whole number; saw -5"},
        ArgumentErrorCase{{ArgKind::Mode}, "999", "expected permission bits in octal; saw 999"},
        ArgumentErrorCase{{ArgKind::Pattern},
                          "message \"x\"",
                          "expected information, exclamation or none; saw the end of the line"},
        ArgumentErrorCase{{ArgKind::Pattern},
                          "toast",
                          "expected beep, message, prompt, open-dialog, save-dialog or "
                          "font-dialog; saw toast"},
        ArgumentErrorCase{{ArgKind::Font},
                          "\"Arial\" 10 italic bold italic",
                          "expected bold, italic, underline, strikeout or #RRGGBB, once each; "
                          "saw italic"},
        ArgumentErrorCase{{ArgKind::Font},
                          "\"Arial\" 10 #12345",
                          "expected bold, italic, underline, strikeout or #RRGGBB, once each; "
                          "saw #12345"}));

// A nullopt text matches any text, while a given text must match exactly, case included; kind and
// icon must match in every case. describe prints the event in the same form a scenario writes a
// pattern.
TEST(MatchTest, WildcardMatchesAnyTextButNotAnotherKindOrIcon) {
  const Event shown{Event::Kind::Message, "Saved.", MessageIcon::Information, 3};
  EXPECT_TRUE(matches({Event::Kind::Message, std::nullopt, MessageIcon::Information}, shown));
  EXPECT_TRUE(
      matches({Event::Kind::Message, QStringLiteral("Saved."), MessageIcon::Information}, shown));
  EXPECT_FALSE(
      matches({Event::Kind::Message, QStringLiteral("saved."), MessageIcon::Information}, shown));
  EXPECT_FALSE(matches({Event::Kind::Message, std::nullopt, MessageIcon::None}, shown));
  EXPECT_FALSE(matches({Event::Kind::Prompt, std::nullopt, MessageIcon::None}, shown));
  EXPECT_EQ(describe(shown), QStringLiteral(R"(message "Saved." information)"));
}

// The focus callback records each control name it receives, so tests can see where focus was sent.
class InteractionTest : public ::testing::Test {
 protected:
  std::vector<std::string> focused;
  ScenarioInteraction interaction{
      [this](std::string_view control) { focused.emplace_back(control); }};
};

// Events queue in the order they happen and expect takes the oldest each time. A mismatching
// expect still consumes its event, so the third expect finds the queue empty and reports no event.
// The failure carries the line current at expect (5), not the line of the event (4).
TEST_F(InteractionTest, RecordsEventsInOrderAndTakesThemOneByOne) {
  interaction.setLine(4);
  interaction.beep();
  interaction.message("Done.", MessageIcon::None);
  interaction.setLine(5);
  EXPECT_FALSE(interaction.expect({Event::Kind::Beep, std::nullopt, MessageIcon::None}));
  const auto wrong =
      interaction.expect({Event::Kind::Message, std::nullopt, MessageIcon::Exclamation});
  ASSERT_TRUE(wrong);
  EXPECT_EQ(wrong->line, 5);
  EXPECT_EQ(wrong->text(),
            QStringLiteral(R"(expected message * exclamation; saw message "Done." none)"));
  const auto none = interaction.expect({Event::Kind::Beep, std::nullopt, MessageIcon::None});
  ASSERT_TRUE(none);
  EXPECT_EQ(none->saw, QStringLiteral("no event"));
}

// An untaken event is charged to the line set when it happened (7), while the when text names the
// point of the check.
TEST_F(InteractionTest, AnEventNotTakenIsChargedToTheLineThatCausedIt) {
  interaction.setLine(7);
  interaction.message("Hello", MessageIcon::Information);
  interaction.setLine(9);
  const auto failure = interaction.untakenEvent(QStringLiteral("before line 9"));
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->line, 7);
  EXPECT_EQ(
      failure->text(),
      QStringLiteral(
          R"(expected every event taken by expect before line 9; saw message "Hello" information not taken)"));
}

// Dialogs take queued answers front first, and a relative file answer is resolved against the
// current folder; cancelFile makes openFile return nullopt. Each dialog also records an event for
// expect: the prompt with its text, the save dialog with its preset, the open dialog with its
// empty preset.
TEST_F(InteractionTest, AnswersDialogsInOrder) {
  interaction.setLine(1);
  interaction.answerPrompt(PromptAnswer::No);
  interaction.answerFile("sub/a.cfg");
  interaction.cancelFile();
  interaction.answerFont(FontChoice{"Arial", 10, true, false, false, true, 0x112233U});
  EXPECT_EQ(interaction.prompt("Save?"), PromptAnswer::No);
  EXPECT_EQ(interaction.saveFile("config.cfg", ""),
            QDir::current().absoluteFilePath(QStringLiteral("sub/a.cfg")).toStdString());
  EXPECT_EQ(interaction.openFile("", ""), std::nullopt);
  const auto font = interaction.chooseFont({});
  ASSERT_TRUE(font);
  EXPECT_EQ(*font, (FontChoice{"Arial", 10, true, false, false, true, 0x112233U}));
  EXPECT_FALSE(interaction.dialogFailure());
  EXPECT_FALSE(interaction.leftoverAnswer());
  EXPECT_FALSE(
      interaction.expect({Event::Kind::Prompt, QStringLiteral("Save?"), MessageIcon::None}));
  EXPECT_FALSE(interaction.expect(
      {Event::Kind::SaveDialog, QStringLiteral("config.cfg"), MessageIcon::None}));
  EXPECT_FALSE(interaction.expect({Event::Kind::OpenDialog, QString(), MessageIcon::None}));
  EXPECT_FALSE(interaction.expect({Event::Kind::FontDialog, std::nullopt, MessageIcon::None}));
}

// When the front answer does not fit, the prompt records a failure at the line current when it
// opened (3) and returns Cancel. The answer stays queued, so leftoverAnswer charges it to the line
// that queued it (2).
TEST_F(InteractionTest, ADialogWithoutItsAnswerFailsAndCancels) {
  interaction.setLine(2);
  interaction.answerFile("a.cfg");
  interaction.setLine(3);
  EXPECT_EQ(interaction.prompt("Save?"), PromptAnswer::Cancel);
  const auto failure = interaction.dialogFailure();
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->line, 3);
  EXPECT_EQ(
      failure->text(),
      QStringLiteral(
          R"(expected answer yes, no or cancel queued for prompt "Save?"; saw answer-file "a.cfg" next in the queue)"));
  const auto leftover = interaction.leftoverAnswer();
  ASSERT_TRUE(leftover);
  EXPECT_EQ(leftover->line, 2);
  EXPECT_EQ(
      leftover->text(),
      QStringLiteral(
          R"(expected a dialog to take answer-file "a.cfg"; saw none by the end of the file)"));
}

// The box check runs for each shown message or prompt. Here it fails only prompts, so the message
// passes, and the prompt still returns its queued Yes but records a failure. That failure takes
// the current line (6), not the 0 the check wrote.
TEST(BoxCheckTest, AWrongBoxFailsTheLineThatShowedIt) {
  ScenarioInteraction checked(
      [](std::string_view) {},
      [](const Event& event) {
        return event.kind == Event::Kind::Prompt
                   ? std::optional<Failure>(Failure{0, QStringLiteral("a box titled \"Vornix\""),
                                                    QStringLiteral("one titled \"x\"")})
                   : std::nullopt;
      });
  checked.setLine(6);
  checked.message("Fine.", MessageIcon::Information);
  EXPECT_FALSE(checked.dialogFailure());
  checked.answerPrompt(PromptAnswer::Yes);
  EXPECT_EQ(checked.prompt("Sure?"), PromptAnswer::Yes);
  ASSERT_TRUE(checked.dialogFailure());
  EXPECT_EQ(checked.dialogFailure()->line, 6);
}

// focus hands the control name unchanged to the giveFocus callback.
TEST_F(InteractionTest, FocusGoesToTheNamedControl) {
  interaction.focus("alias");
  EXPECT_EQ(focused, std::vector<std::string>{"alias"});
}

}  // namespace
}  // namespace vornix::scenario
