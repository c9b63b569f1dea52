// The game's own words: which group each belongs to, as the game compares names.
#include "game/vocabulary.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "game/folded_names.h"

namespace vornix::console {
namespace {

// One case: test names it for the test runner, name is the word looked up, and kind is the group
// expected, with nullopt for a word in no group.
struct Word {
  std::string_view test;
  std::string_view name;
  std::optional<WordKind> kind;
};

class Words : public ::testing::TestWithParam<Word> {};

// Each Word below runs as a test of its own, named by its test field.
TEST_P(Words, BelongToTheirGroup) {
  EXPECT_EQ(kindOfWord(GetParam().name), GetParam().kind);
}

// The cases cover every group, case-insensitive lookup (MENUSELECT, Fps_Max, +Attack) and words in
// no group: a buy with its weapon joined on, a player's alias, the empty word, a trailing blank, a
// + press of a command that has none, and a setting left out of the lists.
INSTANTIATE_TEST_SUITE_P(
    Vocabulary, Words,
    ::testing::Values(Word{"EngineBind", "bind", WordKind::EngineCommand},
                      Word{"EngineQuit", "quit", WordKind::EngineCommand},
                      Word{"EngineStatus", "status", WordKind::EngineCommand},
                      Word{"EngineMap", "map", WordKind::EngineCommand},
                      Word{"EngineNoclip", "noclip", WordKind::EngineCommand},
                      Word{"EngineSay", "say", WordKind::EngineCommand},
                      Word{"EngineVoiceRecordPress", "+voicerecord", WordKind::EngineCommand},
                      Word{"EngineSnapshot", "snapshot", WordKind::EngineCommand},
                      Word{"EngineUnbindAll", "unbindall", WordKind::EngineCommand},
                      Word{"EngineFpsMax", "fps_max", WordKind::EngineSetting},
                      Word{"EngineDeveloper", "developer", WordKind::EngineSetting},
                      Word{"EngineName", "name", WordKind::EngineSetting},
                      Word{"RefusedAutobuy", "cl_autobuy", WordKind::EngineSetting},
                      Word{"RefusedZtrick", "gl_ztrick_old", WordKind::EngineSetting},
                      Word{"RefusedFlip", "gl_d3dflip", WordKind::EngineSetting},
                      Word{"ClientAttackPress", "+attack", WordKind::ClientCommand},
                      Word{"ClientAttackRelease", "-attack", WordKind::ClientCommand},
                      Word{"ClientDuck", "+duck", WordKind::ClientCommand},
                      Word{"ClientSlot10", "slot10", WordKind::ClientCommand},
                      Word{"ClientBuyMenu", "buymenu", WordKind::ClientCommand},
                      Word{"ClientSensitivity", "sensitivity", WordKind::ClientSetting},
                      Word{"ClientFastSwitch", "hud_fastswitch", WordKind::ClientSetting},
                      Word{"BetaBuy", "buy", WordKind::GameCommand},
                      Word{"BetaBuyEquip", "buyequip", WordKind::GameCommand},
                      Word{"BetaMenuSelect", "menuselect", WordKind::GameCommand},
                      Word{"BetaRadio3", "radio3", WordKind::GameCommand},
                      Word{"LaterM4a1", "m4a1", WordKind::LaterGameCommand},
                      Word{"LaterAk47", "ak47", WordKind::LaterGameCommand},
                      Word{"LaterVestHelm", "vesthelm", WordKind::LaterGameCommand},
                      Word{"LaterPrimAmmo", "primammo", WordKind::LaterGameCommand},
                      Word{"LaterDefuser", "defuser", WordKind::LaterGameCommand},
                      Word{"LaterCoverMe", "coverme", WordKind::LaterGameCommand},
                      Word{"LaterNeedBackup", "needbackup", WordKind::LaterGameCommand},
                      Word{"LaterNightVision", "nightvision", WordKind::LaterGameCommand},
                      Word{"LaterJoinTeam", "jointeam", WordKind::LaterGameCommand},
                      Word{"LaterTimeLeft", "timeleft", WordKind::LaterGameCommand},
                      Word{"GameBuyTime", "mp_buytime", WordKind::GameSetting},
                      Word{"GameFriendlyFire", "mp_friendlyfire", WordKind::GameSetting},
                      Word{"UpperCase", "MENUSELECT", WordKind::GameCommand},
                      Word{"MixedCase", "Fps_Max", WordKind::EngineSetting},
                      Word{"MixedCasePress", "+Attack", WordKind::ClientCommand},
                      Word{"BuyAndWeapon", "buy_mp5", std::nullopt},
                      Word{"PlayersAlias", "myalias", std::nullopt},
                      Word{"Empty", "", std::nullopt}, Word{"TrailingBlank", "buy ", std::nullopt},
                      Word{"PressOfACommand", "+buy", std::nullopt},
                      Word{"OnlyTheGameAddsThis", "mp_maxmoney", std::nullopt}),
    [](const auto& test) { return std::string(test.param.test); });

// Setting and command are exclusive for each word listed, lookups ignore case (SENSITIVITY,
// Slot1), and a word in no group is neither.
TEST(Vocabulary, TellsSettingsFromCommands) {
  for (const std::string_view setting : {"fps_max", "SENSITIVITY", "cl_rebuy", "mp_startmoney"}) {
    EXPECT_TRUE(isSetting(setting)) << setting;
    EXPECT_FALSE(isCommand(setting)) << setting;
  }
  for (const std::string_view command : {"wait", "-duck", "Slot1", "radio1", "fallback", "kill"}) {
    EXPECT_TRUE(isCommand(command)) << command;
    EXPECT_FALSE(isSetting(command)) << command;
  }
  for (const std::string_view nothing : {"buy_mp5", "myalias"}) {
    EXPECT_FALSE(isCommand(nothing)) << nothing;
    EXPECT_FALSE(isSetting(nothing)) << nothing;
  }
}

// The commands the composer writes into an alias body, and the words of players' scripts that a
// check once took for undefined aliases.
TEST(Vocabulary, KnowsTheCommandsOfTheComposersLinesAndOfPlayersScripts) {
  // Every word here, mixed case included (MenuSelect), must count as a command.
  for (const std::string_view command :
       {"buy", "MenuSelect", "slot10", "wait", "say", "say_team", "radio1", "radio2", "radio3",
        "status", "map", "reload", "famas", "primammo", "autobuy", "cheer", "sizeup", "noclip"}) {
    EXPECT_TRUE(isCommand(command)) << command;
  }
}

// The game looks up its own commands before aliases, and sends a word no alias has to the server.
TEST(Vocabulary, KnowsWhichCommandsRunInPlaceOfAnAlias) {
  // Game commands and engine commands such as status or Say_Team run before any alias, whatever
  // their case.
  for (const std::string_view command : {"buy", "menuselect", "radio2", "status", "Say_Team"}) {
    EXPECT_TRUE(isCommandBeforeAliases(command)) << command;
  }
  // Later game commands fail even when they are commands: primammo counts for isCommand above but
  // not here; neither settings nor unknown words pass.
  for (const std::string_view word : {"vest", "m4a1", "primammo", "fps_max", "buy_mp5"}) {
    EXPECT_FALSE(isCommandBeforeAliases(word)) << word;
  }
}

// Each group names its source and lists at least one name, and kindOfWord must give each listed
// name its group's kind.
TEST(Vocabulary, PutsEachNameInOneGroupWithItsSource) {
  FoldedNames seen;
  for (const VocabularyGroup& group : vocabularyGroups()) {
    EXPECT_FALSE(group.source.empty());
    EXPECT_FALSE(group.names.empty()) << group.source;
    for (const std::string_view name : group.names) {
      // Passes only when add gives the index of the newest entry, so the name was new; a name
      // repeated within or across groups, as FoldedNames compares names, would give an earlier
      // number and fail.
      const std::size_t number = seen.add(name);
      EXPECT_EQ(number + 1, seen.size()) << name << " twice";
      EXPECT_EQ(kindOfWord(name), group.kind) << name;
    }
  }
}

}  // namespace
}  // namespace vornix::console
