// "Insert Alias/Bind": the exact lines for every combination of bind types, the refusals and
// what is left afterwards.
#include "composer/bind_kinds.h"
#include "composer/loadout.h"
#include "composer/messages.h"
#include "composer/price.h"
#include "game/buy_reading.h"
#include "support/composer_fixture.h"
#include "text/encoding.h"

namespace vornix::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The old texts of both scripts, set before each test, so every test can check what is kept or
// left untouched.
constexpr std::string_view kOldAutoexec = "echo old\r\n";
constexpr std::string_view kOldConfig = "bind \"q\" \"quit\"\r\n";
// The buy fragment for MP5 Navy with Kevlar Vest & Helmet, as it appears in the expected alias
// lines.
constexpr std::string_view kBuys =
    "buy; menuselect 3; menuselect 1; buy; menuselect 8; menuselect 2; ";

// Each test starts with kOldAutoexec in the autoexec script and kOldConfig in the config script.
class Insertion : public ComposerTest {
 protected:
  void SetUp() override {
    session.autoexec().setText(std::string(kOldAutoexec));
    session.config().setText(std::string(kOldConfig));
  }

  // Ticks the bind types and fills their tabs as a user would; the key goes into the one key
  // selector in use.
  void prepare(bool weapons, bool chat, bool radio) {
    // Check6, Check1 and Check5 are the switches ticked for weapons, chat and radio.
    for (const auto& [ticked, name] :
         {std::pair{weapons, "Check6"}, std::pair{chat, "Check1"}, std::pair{radio, "Check5"}}) {
      if (ticked) {
        click(name);
      }
    }
    if (weapons) {
      type("alias", "buy_mp5");
      leave("alias");
      choose("key_select", "F5");
      leave("key_select");
      choose("weapon_select", "MP5 Navy");
      choose("item_select", "Kevlar Vest & Helmet");
    }
    if (chat) {
      choose("directed_chat", "Team Only");
      click("custom_option");
      type("message", "hello");
      // The key goes into key_select when weapons are ticked, into key2_select when only chat and
      // perhaps radio are, and into key3_select for radio alone.
      if (!weapons) {
        choose("key2_select", "F6");
        leave("key2_select");
      }
    }
    if (radio) {
      choose("radio", "Cover Me");
      if (!weapons && !chat) {
        choose("key3_select", "F7");
        leave("key3_select");
      }
    }
  }

  // After Insert: a confirmation when `refusal` is empty, or else that refusal alone and
  // nothing inserted.
  void expectInsertedOrRefused(const std::string& refusal) {
    // takeEvents empties the list, so a later call sees only newer events.
    const auto events = ui.takeEvents();
    if (refusal.empty()) {
      // An ASSERT here returns only from this helper, not from the test.
      ASSERT_FALSE(events.empty());
      EXPECT_EQ(events.front().icon, MessageIcon::Information);
      return;
    }
    EXPECT_THAT(events, ElementsAre(messageEvent(refusal, MessageIcon::Exclamation)));
    expectNothingInserted();
  }

  void expectNothingInserted() {
    EXPECT_EQ(session.autoexec().text(), kOldAutoexec);
    EXPECT_EQ(session.config().text(), kOldConfig);
  }
};

struct Combination {
  std::string_view name;
  bool weapons, chat, radio;
  std::string_view aliasLine;  // empty: the autoexec script is not touched
  std::string_view configTail;
  std::vector<Event> events;
  std::string_view play;  // what the inserted key does, read back from the lines written
};

class Combinations : public Insertion, public ::testing::WithParamInterface<Combination> {};

Event confirmation(std::string_view text) {
  return messageEvent(std::string(text), MessageIcon::Information);
}

// The price is read before Insert, because after the insertion every tab is reset.
TEST_P(Combinations, WritesTheExactLinesAndResetsTheTabs) {
  const Combination& c = GetParam();
  prepare(c.weapons, c.chat, c.radio);
  // Reading the shown total and writing it back gives the form the read-back uses, such as
  // "$2,500".
  const std::string price = catalogue::writeDollars(readPrice(state().totalPrice.text));
  click("ins");
  EXPECT_EQ(ui.takeEvents(), c.events);
  EXPECT_EQ(session.composer().insertedKeyPlay(), c.play);
  EXPECT_EQ(session.composer().insertionCount(), 1U);
  // The price read back is the one the window showed.
  if (c.weapons) {
    EXPECT_THAT(c.play, ::testing::HasSubstr("(" + price + ")"));
  }
  // A fresh alias line and an empty line ("\r\n\r\n") go before the old autoexec text.
  const std::string expectedAutoexec =
      c.aliasLine.empty() ? std::string(kOldAutoexec)
                          : std::string(c.aliasLine) + "\r\n\r\n" + std::string(kOldAutoexec);
  EXPECT_EQ(session.autoexec().text(), expectedAutoexec);
  // Only the combination's tail is appended; the old config text stays as it was.
  EXPECT_EQ(session.config().text(), std::string(kOldConfig) + std::string(c.configTail));
  // After a successful insertion every switch is unticked, and the alias, chat direction and radio
  // fields are disabled and emptied.
  EXPECT_FALSE(state().weaponsSwitch.checked || state().chatSwitch.checked ||
               state().radioSwitch.checked);
  EXPECT_FALSE(state().aliasName.enabled || state().chatDirection.enabled ||
               state().radioMessage.enabled);
  EXPECT_EQ(state().aliasName.text, "");
  EXPECT_EQ(state().radioMessage.text, kNoneSelected);
  EXPECT_EQ(state().chatDirection.text, kNoneSelected);
  EXPECT_EQ(state().weaponFragment.text, "");
  EXPECT_EQ(state().armourFragment.text, "");
}

// In every alias body the buying comes first and "wait; slot10; wait; slot10" comes last. Chat
// with weapons but no radio adds "menuselect 0; " before say_team. With radio as well, say_team
// follows the buying directly. Chat and radio without weapons join into a single bind. All three
// kinds give the alias confirmation with MessageIcon::None.
INSTANTIATE_TEST_SUITE_P(
    EveryBindType, Combinations,
    ::testing::Values(
        Combination{
            "WeaponsOnly",
            true,
            false,
            false,
            R"(alias "buy_mp5" "buy; menuselect 3; menuselect 1; buy; menuselect 8; menuselect 2; wait; slot10; wait; slot10" )",
            "bind \"F5\" \"buy_mp5\"\r\n",
            {confirmation(messages::kAliasInserted), confirmation(messages::kBindInserted)},
            "F5: buys MP5 Navy, Kevlar Vest & Helmet ($2,500)"},
        Combination{"ChatOnly",
                    false,
                    true,
                    false,
                    "",
                    "\r\nbind \"F6\" \"say_team hello\" ",
                    {confirmation(messages::kChatInserted)},
                    "F6: says \"hello\" to the team"},
        Combination{"RadioOnly",
                    false,
                    false,
                    true,
                    "",
                    "\r\nbind \"F7\" \"radio1; menuselect 1\" ",
                    {confirmation(messages::kRadioInserted)},
                    "F7: radio \"Cover Me\""},
        Combination{
            "WeaponsAndChat",
            true,
            true,
            false,
            R"(alias "buy_mp5" "buy; menuselect 3; menuselect 1; buy; menuselect 8; menuselect 2; menuselect 0; say_team hello; wait; slot10; wait; slot10" )",
            "\r\nbind \"F5\" \"buy_mp5\"",
            {confirmation(messages::kAliasInserted), confirmation(messages::kBindInserted)},
            "F5: buys MP5 Navy, Kevlar Vest & Helmet ($2,500), says \"hello\" to the team"},
        Combination{
            "WeaponsAndRadio",
            true,
            false,
            true,
            R"(alias "buy_mp5" "buy; menuselect 3; menuselect 1; buy; menuselect 8; menuselect 2; radio1; menuselect 1; wait; slot10; wait; slot10")",
            "\r\nbind \"F5\" \"buy_mp5\"",
            {confirmation(messages::kAliasInserted), confirmation(messages::kBindInserted)},
            "F5: buys MP5 Navy, Kevlar Vest & Helmet ($2,500), radio \"Cover Me\""},
        Combination{
            "ChatAndRadio",
            false,
            true,
            true,
            "",
            "\r\nbind \"F6\" \"say_team hello; radio1; menuselect 1; wait; slot10; wait; slot10\"",
            {confirmation(messages::kChatRadioInserted)},
            "F6: says \"hello\" to the team, radio \"Cover Me\""},
        Combination{
            "WeaponsChatAndRadio",
            true,
            true,
            true,
            R"(alias "buy_mp5" "buy; menuselect 3; menuselect 1; buy; menuselect 8; menuselect 2; say_team hello; radio1; menuselect 1; wait; slot10; wait; slot10")",
            "\r\nbind \"F5\" \"buy_mp5\"",
            {messageEvent(std::string(messages::kAliasInserted), MessageIcon::None),
             confirmation(messages::kBindInserted)},
            "F5: buys MP5 Navy, Kevlar Vest & Helmet ($2,500), says \"hello\" to the team, radio "
            "\"Cover Me\""}),
    [](const auto& test) { return std::string(test.param.name); });

// Every entry of every buy slot, bought with a weapon and a pistol whose clips it may fill: the
// inserted key reads back as buying the arms chosen, at the price the window showed.
TEST(InsertedLoadouts, ReadBackAsChosenAtTheWindowsPrice) {
  // Each purchase gets a fresh session, with AK-47 and Glock 18 chosen before the slot's entry.
  for (const LoadoutSlot& slot : kLoadout) {
    for (const catalogue::Purchase& purchase : slot.purchases()) {
      ScriptedInteraction ui;
      Session session{ui, ui};
      Composer& composer = session.composer();
      // ASSERT_TRUE inside the lambda returns only from the lambda, so a refused step is recorded
      // and the loop goes on.
      const auto act = [](bool done) { ASSERT_TRUE(done); };
      act(composer.click("Check6"));
      act(composer.type("alias", "buy_set"));
      act(composer.leave("alias"));
      act(composer.choose("key_select", "F5"));
      act(composer.leave("key_select"));
      act(composer.choose("weapon_select", "AK-47"));
      act(composer.choose("pistol_select", "Glock 18"));
      act(composer.choose(slot.selectorName, purchase.entry));
      const ComposerState& chosen = composer.state();
      // The price and the arms are read after the entry is chosen, so they match what the window
      // shows at Insert.
      const std::string price = catalogue::writeDollars(readPrice(chosen.totalPrice.text));
      const std::vector<std::string> arms = {chosen.weaponSelector.text,
                                             chosen.pistolSelector.text};
      act(composer.click("ins"));
      const std::string& play = composer.insertedKeyPlay();
      SCOPED_TRACE(std::string(slot.selectorName) + " / " + std::string(purchase.entry));
      EXPECT_THAT(play, ::testing::StartsWith("F5: buys "));
      EXPECT_THAT(play, ::testing::EndsWith("(" + price + ")"));
      for (const std::string& arm : arms) {
        EXPECT_THAT(play, ::testing::HasSubstr(arm));
      }
    }
  }
}

// With nothing ticked Insert answers as the first kind alone, whose empty tab makes it beep.
TEST(InsertionTable, EveryCombinationOfKindsHasItsRow) {
  // A mask with one bit for each bind kind; three kinds give 0b111 = 7, so rows 1 to 7 are
  // checked.
  const KindSet all = (1U << bindKinds().size()) - 1;
  for (KindSet ticked = 1; ticked <= all; ++ticked) {
    EXPECT_EQ(insertionFor(ticked).kinds, ticked);
  }
  // Zero maps to the row of the first kind alone, bit value 1.
  EXPECT_EQ(insertionFor(0).kinds, 1U);
}

TEST_F(Insertion, NothingTickedOnlyBeeps) {
  click("ins");
  EXPECT_THAT(ui.takeEvents(), ElementsAre(beepEvent()));
  expectNothingInserted();
}

struct Missing {
  std::string_view name;
  bool weapons, chat, radio;
  std::string_view control;  // typed over before the insertion
  std::string_view text;
};

class MissingInput : public Insertion, public ::testing::WithParamInterface<Missing> {};

// The events of the typing are dropped first. Insert must then only beep and change neither the
// scripts, the ticked switches nor the weapon choice and its fragment.
TEST_P(MissingInput, BeepsAndKeepsTheTabsAndTheLoadout) {
  const Missing& m = GetParam();
  prepare(m.weapons, m.chat, m.radio);
  type(m.control, std::string(m.text));
  ui.takeEvents();
  click("ins");
  EXPECT_THAT(ui.takeEvents(), ElementsAre(beepEvent()));
  expectNothingInserted();
  EXPECT_EQ(state().weaponsSwitch.checked, m.weapons);
  EXPECT_EQ(state().chatSwitch.checked, m.chat);
  EXPECT_EQ(state().radioSwitch.checked, m.radio);
  EXPECT_EQ(state().weaponSelector.text, m.weapons ? "MP5 Navy" : kNoneSelected);
  // "buy; menuselect 3; menuselect 1; " is the MP5 Navy part of kBuys.
  EXPECT_EQ(state().weaponFragment.text, m.weapons ? "buy; menuselect 3; menuselect 1; " : "");
}

// Each case empties or changes one control that the insertion needs. In the cases with radio also
// ticked, the key erased is still the first ticked kind's selector.
INSTANTIATE_TEST_SUITE_P(
    Guards, MissingInput,
    ::testing::Values(Missing{"NoAlias", true, false, false, "alias", ""},
                      Missing{"NoKey", true, false, false, "key_select", kNoneSelected},
                      Missing{"AnErasedKey", true, false, true, "key_select", ""},
                      Missing{"NoChatKey", false, true, false, "key2_select", kNoneSelected},
                      Missing{"AnErasedChatKey", false, true, true, "key2_select", ""},
                      Missing{"NoRadioKey", false, false, true, "key3_select", kNoneSelected},
                      Missing{"NoMessage", false, true, false, "message", ""},
                      Missing{"ATypedDirectionThatIsNone", true, true, false, "directed_chat",
                              "Friends"},
                      Missing{"NoRadioCommand", true, false, true, "radio", kNoneSelected}),
    [](const auto& test) { return std::string(test.param.name); });

// The chat bind ends with a blank and no line break, so the next insertion first writes "\r\n",
// and the weapons bind then ends with its own "\r\n".
TEST_F(Insertion, ABindLineNeverJoinsTheLineBeforeIt) {
  prepare(false, true, false);
  click("ins");
  prepare(true, false, false);
  click("ins");
  ui.takeEvents();
  EXPECT_EQ(session.config().text(), std::string(kOldConfig) +
                                         "\r\nbind \"F6\" \"say_team hello\" \r\n"
                                         "bind \"F5\" \"buy_mp5\"\r\n");
}

TEST_F(Insertion, AFreshAliasLineComesFirstAndTheOldTextFollowsUnchanged) {
  prepare(true, false, false);
  click("ins");
  ui.takeEvents();
  const std::string_view text = session.autoexec().text();
  EXPECT_TRUE(text.starts_with("alias \"buy_mp5\" "));
  EXPECT_TRUE(text.ends_with(std::string("\" \r\n\r\n") + std::string(kOldAutoexec)));
}

// The refused run with an empty alias keeps the loadout, so the second run writes the full buying
// under the new name.
TEST_F(Insertion, ARefusedRunKeepsTheLoadoutForTheNext) {
  prepare(true, false, false);
  type("alias", "");
  click("ins");
  type("alias", "again");
  click("ins");
  ui.takeEvents();
  EXPECT_TRUE(session.autoexec().text().starts_with("alias \"again\" \"" + std::string(kBuys) +
                                                    "wait; slot10; wait; slot10\" \r\n\r\n"));
}

struct TypedText {
  std::string_view name;
  std::string_view control;
  std::string_view text;
  std::string_view message;  // empty: the text is written
};

class TypedTextRefusal : public Insertion, public ::testing::WithParamInterface<TypedText> {};

// The message control ticks chat alone; every other control ticks weapons alone. After a refusal
// the weapons fragment must still be there.
TEST_P(TypedTextRefusal, RefusesWhatWouldBreakTheLine) {
  const TypedText& t = GetParam();
  const bool chat = t.control == "message";
  prepare(!chat, chat, false);
  type(t.control, std::string(t.text));
  ui.takeEvents();
  click("ins");
  expectInsertedOrRefused(std::string(t.message));
  if (t.message.empty()) {
    return;
  }
  EXPECT_EQ(state().weaponFragment.text,
            t.control == "message" ? "" : "buy; menuselect 3; menuselect 1; ");
}

// These cases show the rules: an alias name has 1 to 31 characters, and a control character counts
// as a blank. A character beyond ASCII is refused only at the start. Key names must be known to
// the game, so "A" is refused and "kp_5" is accepted. Text must fit Latin-1, the scripts' encoding
// here.
INSTANTIATE_TEST_SUITE_P(
    Mends, TypedTextRefusal,
    ::testing::Values(
        TypedText{"AliasWithABlank", "alias", "buy mp5", "The alias name cannot contain a blank."},
        TypedText{"AliasWithQuoteAndSemicolon", "alias", "a\";b",
                  "The alias name cannot contain a double quote or a semicolon."},
        TypedText{"AliasWithEverything", "alias", "a b\";\r\n",
                  "The alias name cannot contain a blank, a double quote, a semicolon or a line "
                  "break."},
        TypedText{"AliasOf32Characters", "alias", "abcdefghijklmnopqrstuvwxyz123456",
                  "The alias name must be 1 to 31 characters long; it has 32."},
        TypedText{"AliasOf31Characters", "alias", "abcdefghijklmnopqrstuvwxyz12345", ""},
        TypedText{"AliasNamedLikeAPlaceholder", "alias", "Label19", ""},
        TypedText{"KeyWithAQuote", "key_select", "F\"5", "The key cannot contain a double quote."},
        TypedText{"KeyWithALineBreak", "key_select", "F5\n",
                  "The key cannot contain a line break."},
        TypedText{"MessageWithASemicolon", "message", "hi; quit",
                  "The chat message cannot contain a semicolon."},
        TypedText{"MessageWithQuoteAndLineBreak", "message", "say \"hi\"\r\nbye",
                  "The chat message cannot contain a double quote or a line break."},
        TypedText{"MessageWithANul", "message", std::string_view("gg\0wp", 5),
                  "The chat message cannot contain a NUL character."},
        // What the game would read differently from what was typed.
        TypedText{"AliasWithGameTokens", "alias", "don't(x):y",
                  "The alias name cannot contain any of { } ( ) ' , :."},
        TypedText{"AliasWithAControlCharacter", "alias", "a\x01b",
                  "The alias name cannot contain a blank."},
        TypedText{"AliasStartingAComment", "alias", "//buy",
                  "The alias name cannot start with //: the game reads the line from there on as a "
                  "comment."},
        TypedText{"AliasStartingBeyondAscii", "alias", "\u00e9quipe",
                  "The alias name cannot start with U+00E9 (\u00e9): the game passes over such a "
                  "character at the start of a name."},
        TypedText{
            "AliasBeyondAsciiInside", "alias", "\u00e9qu\u00e9",
            "The alias name cannot start "
            "with U+00E9 (\u00e9): the game passes over such a character at the start of a name."},
        TypedText{"AliasAccentedInside", "alias", "equip\u00e9", ""},
        TypedText{"AliasNamedLikeAGameCommand", "alias", "Buy",
                  "The alias name Buy is the name of a game command: the alias would never run as "
                  "it should."},
        TypedText{"AliasNamedLikeAnEngineCommand", "alias", "status",
                  "The alias name status is the name of a game command: the alias would never run "
                  "as it should."},
        TypedText{"AliasNamedLikeASetting", "alias", "FPS_max",
                  "The game refuses an alias named like the setting FPS_max."},
        // The later versions' buy commands go to the server only when no alias has the name.
        TypedText{"AliasNamedLikeALaterBuyCommand", "alias", "vest", ""},
        TypedText{"MessageStartingAComment", "message", "//gg",
                  "The chat message cannot start with //: the game reads it as a comment and says "
                  "nothing."},
        TypedText{"MessageStartingACommentAfterBlanks", "message", "  //gg",
                  "The chat message cannot start with //: the game reads it as a comment and says "
                  "nothing."},
        TypedText{"MessageWithACommentInside", "message", "gg //wp", ""},
        TypedText{"MessageOfBlanksOnly", "message", " \t ",
                  "The chat message holds only blanks: the game would say nothing."},
        TypedText{"MessageStartingBeyondAscii", "message", "\u00a1hola",
                  "The chat message cannot start with U+00A1 (\u00a1): the game passes over such a "
                  "character at the start of a message."},
        TypedText{"MessageBeyondAsciiInside", "message", "ol\u00e9", ""},
        TypedText{"AliasAScriptCannotHold", "alias", "buy\u20ac",
                  "The alias name holds \u20ac, which Latin-1 cannot hold"},
        TypedText{"KeyWithATrailingBlank", "key_select", "F5 ",
                  "The key \"F5 \" names no key the game knows."},
        TypedText{"KeyInCapitals", "key_select", "A", "The key \"A\" names no key the game knows."},
        TypedText{"KeyNamedInLowerCase", "key_select", "kp_5", ""},
        TypedText{"KeyAScriptCannotHold", "key_select", "\u0416",
                  "The key holds \u0416, which Latin-1 cannot hold"},
        TypedText{"MessageAScriptCannotHold", "message", "5 \u20ac",
                  "The chat message holds \u20ac, which Latin-1 cannot hold"}),
    [](const auto& test) { return std::string(test.param.name); });

// Each script gets its own encoding, set before the tabs are filled.
struct EncodedText {
  std::string_view name;
  bool weapons;
  std::string_view control;
  std::string_view text;
  Encoding autoexec;
  Encoding config;
  std::string_view message;  // empty: the text is written
};

class EncodingRefusal : public Insertion, public ::testing::WithParamInterface<EncodedText> {};

// Typed text must fit the encoding of each script it goes into: the alias name into both, a chat
// message into the alias when the weapons make one, else into the bind.
TEST_P(EncodingRefusal, NamesTheEncodingOfTheScriptTheTextGoesInto) {
  const EncodedText& t = GetParam();
  session.autoexec().setEncoding(t.autoexec);
  session.config().setEncoding(t.config);
  // Chat is ticked when weapons are not, or when the message itself is under test.
  prepare(t.weapons, !t.weapons || t.control == "message", false);
  type(t.control, std::string(t.text));
  ui.takeEvents();
  click("ins");
  expectInsertedOrRefused(std::string(t.message));
}

INSTANTIATE_TEST_SUITE_P(
    Mends, EncodingRefusal,
    ::testing::Values(EncodedText{"BindMessageInLatin1", false, "message", "gg привет",
                                  Encoding::Latin1, Encoding::Latin1,
                                  "The chat message holds п, which Latin-1 cannot hold"},
                      EncodedText{"BindMessageInWindows1251", false, "message", "gg привет",
                                  Encoding::Latin1, Encoding::Windows1251, ""},
                      EncodedText{"AliasMessageInLatin1", true, "message", "gg привет",
                                  Encoding::Latin1, Encoding::Windows1251,
                                  "The chat message holds п, which Latin-1 cannot hold"},
                      EncodedText{"AliasMessageInUtf8", true, "message", "gg привет √",
                                  Encoding::Utf8, Encoding::Latin1, ""},
                      EncodedText{"AliasNameInBoth", true, "alias", "buy_€", Encoding::Utf8,
                                  Encoding::Windows1251, ""},
                      EncodedText{"AliasNameNotInConfig", true, "alias", "buy_é", Encoding::Utf8,
                                  Encoding::Windows1251,
                                  "The alias name holds é, which Windows-1251 cannot hold"}),
    [](const auto& test) { return std::string(test.param.name); });

struct LongMessage {
  std::string_view name;
  bool weapons;
  std::size_t length;
  std::size_t excess;  // 0: written
};

class LongMessages : public Insertion, public ::testing::WithParamInterface<LongMessage> {};

// A token over 514 characters would lose the whole alias, buying included.
TEST_P(LongMessages, AreRefusedWithHowMuchShorterTheyMustBe) {
  const LongMessage& m = GetParam();
  prepare(m.weapons, true, false);
  type("message", std::string(m.length, 'm'));
  ui.takeEvents();
  click("ins");
  // The limit is 514 characters. In an alias, 66 + 14 + 9 + 500 + 28 = 617 is 103 over. In a bind,
  // 9 + 510 = 519 is 5 over.
  expectInsertedOrRefused(m.excess == 0 ? ""
                                        : "The chat message must be " + std::to_string(m.excess) +
                                              " characters shorter: the game does not read a "
                                              "line this long.");
}

// The alias body: 66 characters of buying, "menuselect 0; " (14), "say_team " (9), the message
// and "; wait; slot10; wait; slot10" (28). The bind body: "say_team " and the message.
INSTANTIATE_TEST_SUITE_P(Mends, LongMessages,
                         ::testing::Values(LongMessage{"InAnAlias", true, 500, 103},
                                           LongMessage{"InAnAliasAtTheLimit", true, 397, 0},
                                           LongMessage{"InABind", false, 510, 5},
                                           LongMessage{"InABindAtTheLimit", false, 505, 0}),
                         [](const auto& test) { return std::string(test.param.name); });

struct InUseAtInsert {
  std::string_view name;
  bool weapons, chat, radio;
  std::string_view autoexec;
  std::string_view refusal;
};

class InUseAtInsertTime : public Insertion, public ::testing::WithParamInterface<InUseAtInsert> {};

// Whatever was refused or accepted on leaving the controls, Insert looks at the scripts again.
TEST_P(InUseAtInsertTime, RefusesANameOrKeyTheScriptsUse) {
  // The autoexec text is replaced after the controls were left, so only the check Insert makes
  // itself can find the use. Names and keys match ignoring case, and a bind inside an alias body
  // counts too.
  const InUseAtInsert& c = GetParam();
  prepare(c.weapons, c.chat, c.radio);
  session.autoexec().setText(std::string(c.autoexec));
  ui.takeEvents();
  click("ins");
  EXPECT_THAT(ui.takeEvents(),
              ElementsAre(messageEvent(std::string(c.refusal), MessageIcon::Exclamation)));
  EXPECT_EQ(session.autoexec().text(), c.autoexec);
  EXPECT_EQ(session.config().text(), kOldConfig);
}

INSTANTIATE_TEST_SUITE_P(
    Mends, InUseAtInsertTime,
    ::testing::Values(
        InUseAtInsert{"WeaponsOnly", true, false, false, "alias buy_mp5 x", messages::kAliasInUse},
        InUseAtInsert{"WeaponsAndChat", true, true, false, "bind f5 x", messages::kKeyInUse},
        InUseAtInsert{"WeaponsAndRadio", true, false, true, "alias BUY_MP5 x",
                      messages::kAliasInUse},
        InUseAtInsert{"AllThree", true, true, true, "alias t \"bind F5 x\"", messages::kKeyInUse},
        InUseAtInsert{"ChatOnly", false, true, false, "bind F6 x", messages::kKeyInUse},
        InUseAtInsert{"RadioOnly", false, false, true, "bind F7 x", messages::kKeyInUse},
        InUseAtInsert{"ChatAndRadio", false, true, true, "bind F6 x", messages::kKeyInUse}),
    [](const auto& test) { return std::string(test.param.name); });

// "Go" picks the radio entry written as "radio2; menuselect 1". A text matching no entry, "Go on",
// only beeps and stays as typed.
TEST_F(Insertion, ARadioCommandIsTheEntryItsTextShows) {
  prepare(false, false, true);
  type("radio", "Go");
  click("ins");
  ui.takeEvents();
  EXPECT_TRUE(session.config().text().ends_with("bind \"F7\" \"radio2; menuselect 1\" "));

  session.config().setText(std::string(kOldConfig));
  prepare(false, false, true);
  type("radio", "Go on");
  click("ins");
  EXPECT_THAT(ui.takeEvents(), ElementsAre(beepEvent()));
  EXPECT_EQ(state().radioMessage.text, "Go on");
}

// Only LF ends a line for the game: a CR alone would join the bind to the comment before it.
TEST_F(Insertion, ABindLineFollowsALoneCrOnALineOfItsOwn) {
  // The config ends with a lone CR, so Insert writes "\r\n" before the bind line.
  session.config().setText("// old\r");
  prepare(true, false, false);
  click("ins");
  ui.takeEvents();
  EXPECT_EQ(session.config().text(), "// old\r\r\nbind \"F5\" \"buy_mp5\"\r\n");
}

// The game would cut the message at ";" and run "-)" as a command.
TEST_F(Insertion, APredefinedMessageIsWrittenSoThatTheGameSaysItWhole) {
  click("Check1");
  choose("directed_chat", "Everyone");
  click("pre_option");
  choose("topic_select", "Humorous Insults");
  choose("message_select", "I had to do it. You understand. ;-)");
  EXPECT_THAT(state().predefinedMessages.entries,
              ::testing::Contains("I had to do it. You understand. ;-)"));
  choose("key2_select", "k");
  leave("key2_select");
  click("ins");
  EXPECT_THAT(ui.takeEvents(), ElementsAre(confirmation(messages::kChatInserted)));
  // The semicolon of ";-)" is written as ":-)".
  EXPECT_TRUE(
      session.config().text().ends_with("bind \"k\" \"say I had to do it. You understand. :-)\" "));
}

TEST_F(Insertion, ATypedDirectionNamesTheChatCommand) {
  click("Check1");
  type("directed_chat", "Everyone");
  click("custom_option");
  type("message", "hi");
  choose("key2_select", "k");
  click("ins");
  ui.takeEvents();
  // Typing "Everyone" into the direction gives "say", the same as choosing it.
  EXPECT_TRUE(session.config().text().ends_with("bind \"k\" \"say hi\" "));
}

// Weapons alone searches the scripts again as it inserts: what is in use now is refused, what
// was removed since a refusal is accepted.
TEST_F(Insertion, WeaponsAloneRechecksTheScriptsAsTheyAreNow) {
  // The alias is refused on leaving its control, and the focus goes back to it. The scripts then
  // change under the filled tabs, and each Insert checks them as they are at that moment.
  session.autoexec().setText("alias \"buy_mp5\" \"x\"\r\n");
  prepare(true, false, false);
  EXPECT_THAT(ui.takeEvents(), ElementsAre(messageEvent(std::string(messages::kAliasInUse),
                                                        MessageIcon::Exclamation),
                                           focusEvent("alias")));
  session.autoexec().setText("");
  session.config().setText("bind \"F5\" \"other\"\r\n");
  click("ins");
  EXPECT_THAT(ui.takeEvents(), ElementsAre(messageEvent(std::string(messages::kKeyInUse),
                                                        MessageIcon::Exclamation)));
  session.config().setText("");
  click("ins");
  EXPECT_THAT(ui.takeEvents(), ElementsAre(confirmation(messages::kAliasInserted),
                                           confirmation(messages::kBindInserted)));
  // The config was empty, so the bind is written with no leading line break.
  EXPECT_EQ(session.config().text(), "bind \"F5\" \"buy_mp5\"\r\n");
}

}  // namespace
}  // namespace vornix::testing
