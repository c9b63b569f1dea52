// Edit on a bound key: the bindings the window loads back, those it refuses, and Replace writing
// only the key's own lines.
#include <random>

#include "composer/bind_kinds.h"
#include "composer/composition.h"
#include "composer/loadout.h"
#include "composer/messages.h"
#include "game/catalogue.h"
#include "support/composer_fixture.h"

namespace vornix::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// One bit per kind of binding the window composes. A Composition ORs them into its kinds, so 1 to
// 7 covers every non-empty mix.
constexpr KindSet kWeapons = 1U << 0;
constexpr KindSet kChat = 1U << 1;
constexpr KindSet kRadio = 1U << 2;

// What the player sees of the window's fields, in one line to compare.
std::string shown(const ComposerState& state) {
  std::string text;
  // One box per bind kind in bindKinds() order, then the text fields, then each loadout selector
  // in kLoadout order: two states compare equal only if every shown field matches.
  for (const BindKind& kind : bindKinds()) {
    text += (state.*kind.bindSwitch).checked ? "[x]" : "[ ]";
  }
  text += " alias=" + state.aliasName.text + " keys=" + state.weaponsKey.text + "/" +
          state.chatKey.text + "/" + state.radioKey.text;
  for (const LoadoutSlot& slot : kLoadout) {
    text += " " + std::string(slot.selectorName) + "=" + (state.*slot.selector).text;
  }
  // The custom= and predefined= markers show which chat option is checked, ahead of the message
  // text itself.
  text += " total=" + state.totalPrice.text + " direction=" + state.chatDirection.text +
          (state.customOption.checked ? " custom=" : "") +
          (state.predefinedOption.checked ? " predefined=" : "") + state.chatMessage.text +
          " topic=" + state.topicSelector.text + " radio=" + state.radioMessage.text;
  return text;
}

// Sets every loadout slot to kNoneSelected, then overwrites only the listed slots by index; at()
// checks each index.
Composition weapons(std::string alias, std::string key,
                    std::initializer_list<std::pair<std::size_t, std::string>> loadout) {
  Composition composition{.kinds = kWeapons, .key = std::move(key), .alias = std::move(alias)};
  composition.loadout.fill(std::string(kNoneSelected));
  for (const auto& [slot, entry] : loadout) {
    composition.loadout.at(slot) = entry;
  }
  return composition;
}

// Adds the chat bit to the kinds already set, so the helpers nest: withRadio(withChat(bare(k),
// ...), ...) gives a chat-and-radio binding.
Composition withChat(Composition composition, std::string direction, std::string topic,
                     std::string message) {
  composition.kinds |= kChat;
  composition.direction = std::move(direction);
  composition.topic = std::move(topic);
  composition.message = std::move(message);
  return composition;
}

// Adds the radio bit to the kinds already set, leaving the rest of the composition as it was.
Composition withRadio(Composition composition, std::string radio) {
  composition.kinds |= kRadio;
  composition.radio = std::move(radio);
  return composition;
}

// A composition with only a key and an empty loadout; no kind bit is set until withChat or
// withRadio adds one.
Composition bare(std::string key) {
  Composition composition{.key = std::move(key)};
  composition.loadout.fill(std::string(kNoneSelected));
  return composition;
}

// The window's fields as a user who composes it by hand sees them.
std::string shownAfterComposing(const Composition& composition) {
  // Composes in a fresh session with its own interaction, so the expected fields do not depend on
  // the test's own session. If compose() rejects the composition, the test fails but the fields
  // are still returned.
  ScriptedInteraction ui;
  Session session(ui, ui);
  EXPECT_TRUE(compose(session.composer(), composition));
  return shown(session.composer().state());
}

// The binding as the window reads it for Edit, from the scripts as they stand.
console::BindingOfKey bindingIn(const Session& session, std::string_view key) {
  // Reads both scripts' current text on each call, so a binding taken after a change of the
  // scripts reflects that change.
  return console::bindingOf(session.autoexec().text(), session.config().text(), key);
}

// One row: the scripts to load, the key to edit, and either the composition the window must show
// or, when loaded is nullopt, the exact refusal text.
struct LoadBack {
  std::string name;
  std::string autoexec;
  std::string config;
  std::string key;
  std::optional<Composition> loaded;  // nullopt: refused
  std::string refusal{};
};

class EditLoadsBack : public ComposerTest, public ::testing::WithParamInterface<LoadBack> {};

// In every row, Edit must leave both scripts byte for byte as they were, whether it loads the
// binding or refuses it.
TEST_P(EditLoadsBack, TheBindingTheWindowCanWriteAndRefusesTheRest) {
  const LoadBack& row = GetParam();
  session.autoexec().setText(row.autoexec);
  session.config().setText(row.config);
  const auto refusal = session.composer().edit(row.key, bindingIn(session, row.key));
  if (row.loaded) {
    ASSERT_FALSE(refusal) << refusal->text;
    EXPECT_TRUE(session.composer().isEditing());
    // The loaded window is compared with what composing the same binding by hand shows, not with
    // stored field values.
    EXPECT_EQ(shown(state()), shownAfterComposing(*row.loaded));
  } else {
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->text, row.refusal);
    EXPECT_FALSE(session.composer().isEditing());
  }
  EXPECT_EQ(session.autoexec().text(), row.autoexec);
  EXPECT_EQ(session.config().text(), row.config);
}

// The buys that the rows pair with MP5 Navy and Kevlar Vest & Helmet. kTail ends each weapons body
// below; a loadout body without it is refused, as ALoadoutWithoutItsTail shows.
constexpr std::string_view kMp5Buys =
    "buy; menuselect 3; menuselect 1; buy; menuselect 8; menuselect 2; ";
constexpr std::string_view kTail = "wait; slot10; wait; slot10";

// Writes an alias line in the form the window inserts. The name and body are quoted, `end` follows
// the closing quote (a space by default), then comes a CRLF and a blank CRLF line. For go and say
// x it gives alias "go" "say x", a space, and two CRLFs.
std::string aliasLine(std::string_view name, std::string_view body, std::string_view end = " ") {
  return "alias \"" + std::string(name) + "\" \"" + std::string(body) + "\"" + std::string(end) +
         "\r\n\r\n";
}

// The AsInserted rows hold lines in the window's own form. The HandWritten rows differ in letter
// case, spacing or quoting and must load as the same window. A predefined message written with :-)
// still loads as its ;-) catalogue entry. Each nullopt row is a binding the window will not load:
// held commands, toggles, keys bound twice or inside an alias, shared aliases, foreign commands, a
// free key. Each row's name field names its test.
INSTANTIATE_TEST_SUITE_P(
    Bindings, EditLoadsBack,
    ::testing::Values(
        LoadBack{"WeaponsAsInserted",
                 aliasLine("buy_mp5", std::string(kMp5Buys) + std::string(kTail)),
                 "bind \"F5\" \"buy_mp5\"\r\n", "F5",
                 weapons("buy_mp5", "F5", {{0, "MP5 Navy"}, {3, "Kevlar Vest & Helmet"}})},
        LoadBack{"ChatAsInserted", "", "\r\nbind \"F6\" \"say_team hello\" ", "F6",
                 withChat(bare("F6"), "Team Only", "", "hello")},
        LoadBack{"RadioAsInserted", "", "\r\nbind \"F7\" \"radio1; menuselect 1\" ", "F7",
                 withRadio(bare("F7"), "Cover Me")},
        LoadBack{"WeaponsAndChatAsInserted",
                 aliasLine("go", std::string(kMp5Buys) + "menuselect 0; say gl hf; " +
                                     std::string(kTail)),
                 "\r\nbind \"F5\" \"go\"", "F5",
                 withChat(weapons("go", "F5", {{0, "MP5 Navy"}, {3, "Kevlar Vest & Helmet"}}),
                          "Everyone", "", "gl hf")},
        LoadBack{
            "WeaponsAndRadioAsInserted",
            aliasLine("go", std::string(kMp5Buys) + "radio3; menuselect 3 ; " + std::string(kTail),
                      ""),
            "\r\nbind \"F5\" \"go\"", "F5",
            withRadio(weapons("go", "F5", {{0, "MP5 Navy"}, {3, "Kevlar Vest & Helmet"}}),
                      "Need Backup")},
        LoadBack{"ChatAndRadioAsInserted", "",
                 "\r\nbind \"F6\" \"say_team hello; radio1; menuselect 1; wait; slot10; wait; "
                 "slot10\"",
                 "F6", withRadio(withChat(bare("F6"), "Team Only", "", "hello"), "Cover Me")},
        LoadBack{
            "AllThreeWithAFullLoadout",
            aliasLine("all",
                      "buy; menuselect 4; menuselect 1; buy; menuselect 1; menuselect 3; buy; "
                      "menuselect 6; buy; menuselect 7; buy; menuselect 8; menuselect 2; buy; "
                      "menuselect 8; menuselect 1; buy; menuselect 8; menuselect 3; menuselect "
                      "8; menuselect 3; buy; menuselect 8; menuselect 4; buy; menuselect 8; "
                      "menuselect 5; say_team I'm going in - watch my back!; radio2; "
                      "menuselect 1; wait; slot10; wait; slot10",
                      ""),
            "\r\nbind \"x\" \"all\"", "x",
            withRadio(withChat(weapons("all", "x",
                                       {{0, "AK-47"},
                                        {1, "Desert Eagle"},
                                        {2, "Fill All Clips"},
                                        {3, "Both"},
                                        {4, "2"},
                                        {5, "1"},
                                        {6, "Yes"}}),
                               "Team Only", "Need Assistance", "I'm going in - watch my back!"),
                      "Go")},
        LoadBack{"APredefinedMessageWrittenOtherwise", "",
                 "\r\nbind \"k\" \"say I had to do it. You understand. :-)\" ", "k",
                 withChat(bare("k"), "Everyone", "Humorous Insults",
                          "I had to do it. You understand. ;-)")},
        LoadBack{"HandWrittenInOtherCaseAndSpacing",
                 "Alias BuyAK \"BUY;MenuSelect 4;  menuselect 1 ;wait;slot10;wait;slot10\"\n",
                 "bind f5 BuyAK\n", "F5", weapons("BuyAK", "F5", {{0, "AK-47"}})},
        LoadBack{"HandWrittenChatWithoutQuotes", "", "bind f6 say_team hello there\n", "F6",
                 withChat(bare("F6"), "Team Only", "", "hello there")},
        LoadBack{"AHeldCommand", "", "bind f5 +attack\n", "F5", std::nullopt,
                 "F5 runs a command held while the key is down: edit it in the pane"},
        LoadBack{"AToggleAlias",
                 "alias on \"alias t off; say on\"\nalias off \"alias t on; say off\"\n"
                 "alias t on\n",
                 "bind f5 t\n", "F5", std::nullopt, "F5 runs a toggle alias: edit it in the pane"},
        LoadBack{"BoundTwice", "", "bind f5 \"say a\"\nbind F5 \"say b\"\n", "F5", std::nullopt,
                 "F5 is bound more than once: edit it in the pane"},
        LoadBack{"BoundInsideAnAlias", "alias setup \"bind f5 kill\"\n", "", "F5", std::nullopt,
                 "F5 is bound inside the alias setup in autoexec.cfg: change it in the pane"},
        LoadBack{"AnAliasOtherKeysRunToo",
                 aliasLine("go", std::string(kMp5Buys) + std::string(kTail)),
                 "bind f5 go\nbind f6 go\n", "F5", std::nullopt,
                 "F5 runs the alias go, which runs from elsewhere too: edit it in the pane"},
        LoadBack{"CommandsTheWindowDoesNotWrite", "", "bind f5 \"say hi; kill\"\n", "F5",
                 std::nullopt,
                 "F5 runs commands that this window does not write: edit it in the pane"},
        LoadBack{"ALoadoutWithoutItsTail", aliasLine("go", "buy; menuselect 3; menuselect 1"),
                 "bind f5 go\n", "F5", std::nullopt,
                 "F5 runs commands that this window does not write: edit it in the pane"},
        LoadBack{"AFreeKey", "", "bind q quit\n", "F5", std::nullopt, "F5 is free"}),
    [](const ::testing::TestParamInfo<LoadBack>& row) { return row.param.name; });

// edit() asserts that the key's binding loads. replace() clicks the insert button, which must end
// the edit.
class Replace : public ComposerTest {
 protected:
  void edit(std::string_view key) {
    const auto refusal = session.composer().edit(key, bindingIn(session, key));
    ASSERT_FALSE(refusal) << refusal->text;
  }
  void replace() {
    click("ins");
    EXPECT_FALSE(session.composer().isEditing());
  }
};

// Only the alias's own line changes, into the window's quoted form. The comment after it, the
// other lines and the whole config stay as they were, and the change must be undoable.
TEST_F(Replace, ChangesOnlyTheAliasBodyAndKeepsEveryOtherByte) {
  session.autoexec().setText("// mine\nalias buyak \"buy; menuselect 4; menuselect 1; " +
                             std::string(kTail) + "\" // the AK\necho hi\n");
  session.config().setText("bind q quit\nbind f5 buyak // AK\nbind w +forward");
  edit("F5");
  EXPECT_EQ(state().weaponSelector.text, "AK-47");
  choose("pistol_select", "Desert Eagle");
  replace();
  EXPECT_EQ(session.autoexec().text(),
            "// mine\nalias \"buyak\" \"buy; menuselect 4; menuselect 1; buy; menuselect 1; "
            "menuselect 3; " +
                std::string(kTail) + "\" // the AK\necho hi\n");
  EXPECT_EQ(session.config().text(), "bind q quit\nbind f5 buyak // AK\nbind w +forward");
  EXPECT_THAT(session.composer().insertedKeyPlay(), HasSubstr("replaced in autoexec.cfg line 2"));
  EXPECT_TRUE(session.autoexec().lastChangeUndoable());
}

// The alias sits on autoexec's first line and the bind on config's last line, which has no line
// break. The rewrite must keep the CRLF after the first and add none after the last. The key
// change to F6 rewrites the bind in quoted form.
TEST_F(Replace, RewritesTheFirstLineOfOneScriptAndTheLastOfTheOther) {
  session.autoexec().setText("alias go \"buy; menuselect 3; menuselect 1; " + std::string(kTail) +
                             "\"\r\necho x");
  session.config().setText("echo y\r\nbind F5 go");
  edit("F5");
  choose("item_select", "Kevlar Vest");
  type("key_select", "F6");
  replace();
  EXPECT_EQ(session.autoexec().text(),
            "alias \"go\" \"buy; menuselect 3; menuselect 1; buy; menuselect 8; menuselect 1; " +
                std::string(kTail) + "\"\r\necho x");
  EXPECT_EQ(session.config().text(), "echo y\r\nbind \"F6\" \"go\"");
  EXPECT_THAT(session.composer().insertedKeyPlay(),
              HasSubstr("replaced in both scripts (autoexec.cfg line 1, config.cfg line 2): one "
                        "undo step in each"));
}

// Only the bind's own command, in a line of three, is rewritten; the semicolons and the commands
// around it stay as they were.
TEST_F(Replace, RewritesABindAmongOtherCommandsOnItsLine) {
  session.config().setText("bind q quit; bind F6 \"say_team hi\"; echo x\r\nbind w +forward\r\n");
  edit("F6");
  type("message", "hello");
  replace();
  EXPECT_EQ(session.config().text(),
            "bind q quit; bind \"F6\" \"say_team hello\"; echo x\r\nbind w +forward\r\n");
  EXPECT_EQ(session.autoexec().text(), "");
}

// Typing a new key and leaving the field moves the bind to F8 on its own line, not to a new line.
TEST_F(Replace, MovesTheBindToAnotherKeyInPlace) {
  session.config().setText("bind \"F6\" \"radio1; menuselect 1\"\r\nbind w +forward\r\n");
  edit("F6");
  type("key3_select", "F8");
  leave("key3_select");
  replace();
  EXPECT_EQ(session.config().text(), "bind \"F8\" \"radio1; menuselect 1\"\r\nbind w +forward\r\n");
}

// Turning weapons on for a chat bind writes a new alias at the top of autoexec, and the bind then
// runs it. Turning them off again puts the chat back in the bind and removes the alias's line.
TEST_F(Replace, AnAliasAddedGoesToTheTopAndOneNoLongerRunGoes) {
  session.config().setText("bind w +forward\r\nbind \"F6\" \"say hi\"\r\n");
  edit("F6");
  click("Check6");
  type("alias", "hi_buy");
  type("key_select", "F6");
  choose("weapon_select", "MP5 Navy");
  replace();
  const std::string body =
      "buy; menuselect 3; menuselect 1; menuselect 0; say hi; " + std::string(kTail);
  EXPECT_EQ(session.autoexec().text(), aliasLine("hi_buy", body));
  EXPECT_EQ(session.config().text(), "bind w +forward\r\nbind \"F6\" \"hi_buy\"\r\n");

  edit("F6");
  click("Check6");
  type("key2_select", "F6");
  replace();
  // The alias's line goes; the blank line written below it stays.
  EXPECT_EQ(session.autoexec().text(), "\r\n");
  EXPECT_EQ(session.config().text(), "bind w +forward\r\nbind \"F6\" \"say hi\"\r\n");
}

// Lines added above the binding after Edit move it; Replace must find it again and rewrite it
// where it now stands.
TEST_F(Replace, FindsTheBindingAgainAfterTheScriptsChangedAroundIt) {
  session.config().setText("bind F6 \"say hi\"\r\n");
  edit("F6");
  session.config().edit(0, 0, "// mine\r\nbind q quit\r\n");
  type("message", "hello");
  replace();
  EXPECT_EQ(session.config().text(), "// mine\r\nbind q quit\r\nbind \"F6\" \"say hello\"\r\n");
}

// Offset 13 of bind F6 "say hi" is the h, so the change turns hi into yo. Because the bound text
// itself changed, Replace must refuse with a message, end the edit and leave the script as the
// change left it.
TEST_F(Replace, EndsTheEditWhereTheBindingItselfChanged) {
  session.config().setText("bind F6 \"say hi\"\r\n");
  edit("F6");
  session.config().edit(13, 2, "yo");
  click("ins");
  EXPECT_THAT(ui.takeEvents(),
              ::testing::ElementsAre(messageEvent(
                  "F6's binding changed in the scripts since Edit was chosen: choose Edit again",
                  MessageIcon::Exclamation)));
  EXPECT_FALSE(session.composer().isEditing());
  EXPECT_EQ(session.config().text(), "bind F6 \"say yo\"\r\n");
}

// After a change of a large script, the window finds the binding again off its thread and gives
// it: Replace trusts it and reads no more. A finding of another key is left aside.
TEST_F(Replace, TakesTheBindingFoundAgainAfterAChange) {
  session.config().setText("bind F6 \"say hi\"\r\n");
  edit("F6");
  session.config().edit(0, 0, "// mine\r\n");
  // Both renewals come after changes, and the result must hold both added lines, so Replace takes
  // the last renewal and reads the script no further.
  session.composer().renewEdited("f6", bindingIn(session, "F6"));
  session.config().edit(0, 0, "// more\r\n");
  session.composer().renewEdited("F6", bindingIn(session, "F6"));
  session.composer().renewEdited("F7", console::BindingOfKey{.refusal = "F7 is free"});
  type("message", "hello");
  replace();
  EXPECT_EQ(session.config().text(), "// more\r\n// mine\r\nbind \"F6\" \"say hello\"\r\n");

  edit("F6");
  session.config().edit(0, 0, " ");
  // A renewal saying F6 is free makes Replace refuse even though the text still holds the bind:
  // the renewed binding counts, not the script. Nothing may be written.
  session.composer().renewEdited("F6", console::BindingOfKey{.refusal = "F6 is free"});
  const std::string text(session.config().text());
  click("ins");
  EXPECT_THAT(ui.takeEvents(),
              ::testing::ElementsAre(messageEvent(
                  "F6's binding changed in the scripts since Edit was chosen: choose Edit again",
                  MessageIcon::Exclamation)));
  EXPECT_EQ(session.config().text(), text);
}

// A hand-written binding replaced unchanged keeps its own case and spacing: when the composed
// lines mean the same, Replace writes no byte.
TEST_F(Replace, AnUnchangedBindingChangesNoByte) {
  const std::string autoexec =
      "Alias BuyAK \"BUY;MenuSelect 4;menuselect 1; wait;slot10;wait;slot10\"";
  const std::string config = "bind f5 BuyAK";
  session.autoexec().setText(autoexec);
  session.config().setText(config);
  edit("F5");
  replace();
  EXPECT_EQ(session.autoexec().text(), autoexec);
  EXPECT_EQ(session.config().text(), config);
  EXPECT_THAT(session.composer().insertedKeyPlay(),
              HasSubstr("the scripts hold these lines already"));
}

// While editing, the alias and the key of the edited binding do not count as in use, so leaving
// them unchanged raises no message. Another alias of the scripts still counts as in use.
TEST_F(Replace, TheEditedAliasAndKeyAreFreeButNoOtherIs) {
  session.autoexec().setText(aliasLine("go", std::string(kMp5Buys) + std::string(kTail)) +
                             "alias other \"say x\"\r\n");
  session.config().setText("bind F5 go\r\nbind F7 other\r\n");
  edit("F5");
  leave("alias");
  leave("key_select");
  EXPECT_THAT(ui.takeEvents(), ::testing::IsEmpty());
  type("alias", "other");
  leave("alias");
  EXPECT_THAT(ui.takeEvents(), ::testing::Contains(messageEvent(std::string(messages::kAliasInUse),
                                                                MessageIcon::Exclamation)));
}

// Cancelling must bring every field back to a default ComposerState's and leave the script
// untouched.
TEST_F(Replace, CancelEditClearsTheWindowAndChangesNothing) {
  session.config().setText("bind \"F6\" \"say hi\"\r\n");
  edit("F6");
  session.composer().cancelEdit();
  EXPECT_FALSE(session.composer().isEditing());
  EXPECT_EQ(shown(state()), shown(ComposerState{}));
  EXPECT_EQ(session.config().text(), "bind \"F6\" \"say hi\"\r\n");
}

// A composition picked at random from every list, composed and inserted into real-looking
// scripts, loads back as the same window and, replaced unchanged, writes the same bytes.
TEST(EditProperty, AnInsertedCompositionLoadsBackAndReplacesItselfByteForByte) {
  // A fixed seed makes every run draw the same 300 samples, so a failing sample can be run again.
  std::mt19937 random(20261214);
  // Draws one entry uniformly from any list with size() and indexing, and returns it as a string.
  const auto pick = [&random](auto entries) {
    std::uniform_int_distribution<std::size_t> index(0, entries.size() - 1);
    return std::string(entries[index(random)]);
  };
  std::size_t tried = 0;
  for (int sample = 0; sample < 300; ++sample) {
    ScriptedInteraction ui;
    Session session(ui, ui);
    // Each sample starts from scripts that already hold unrelated lines (an echo, an alias, two
    // binds), which neither the insert nor the replace may change.
    session.autoexec().setText("echo loading\r\nalias other \"say x\"\r\n");
    session.config().setText("bind q quit\r\nbind \"w\" \"+forward\"\r\n");
    Composition composition = bare(pick(std::array{"F5", "x", "KP_END", "MOUSE3", "["}));
    // 1 to 7 draws every non-empty set of the three kind bits.
    composition.kinds = std::uniform_int_distribution<KindSet>(1, 7)(random);
    if ((composition.kinds & kWeapons) != 0) {
      // The sample number gives each sample its own alias name: a0, a1, and so on.
      composition.alias = "a" + std::to_string(sample);
      for (const LoadoutSlot& slot : kLoadout) {
        composition.loadout.at(static_cast<std::size_t>(&slot - kLoadout.data())) =
            pick(startupEntries(slot));
      }
    }
    if ((composition.kinds & kChat) != 0) {
      composition.direction = pick(std::array{"Everyone", "Team Only"});
      if (random() % 2 == 0) {
        const auto topic = catalogue::topics()[random() % catalogue::topics().size()];
        composition.topic = topic.name;
        composition.message = pick(topic.messages);
      } else {
        composition.message = pick(std::array{"gg", "hi there", "rush B, now", "x (y) z"});
      }
    }
    if ((composition.kinds & kRadio) != 0) {
      composition.radio =
          catalogue::radioCommands()[random() % catalogue::radioCommands().size()].entry;
    }
    // Clips the arms chosen do not offer: no user could compose it either.
    if (!compose(session.composer(), composition)) {
      continue;
    }
    // Only samples that composed are counted: more than 200 of the 300 must, or the check below
    // fails.
    ++tried;
    const std::string composed = shown(session.composer().state());
    ASSERT_TRUE(session.composer().click("ins"));
    const std::string autoexec(session.autoexec().text());
    const std::string config(session.config().text());

    // Edit on the inserted key must load with no refusal and show the fields that composing
    // showed. Replace then must write back exactly the bytes the insert wrote.
    const auto refusal =
        session.composer().edit(composition.key, bindingIn(session, composition.key));
    ASSERT_FALSE(refusal) << refusal->text << "\n" << autoexec << "\n" << config;
    EXPECT_EQ(shown(session.composer().state()), composed) << config;
    ASSERT_TRUE(session.composer().click("ins"));
    EXPECT_EQ(session.autoexec().text(), autoexec);
    EXPECT_EQ(session.config().text(), config);
  }
  EXPECT_GT(tried, 200U);
}

}  // namespace
}  // namespace vornix::testing
