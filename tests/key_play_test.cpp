// What a key does when pressed and let go, read from the player's scripts.
#include "game/key_play.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/buy_reading.h"
#include "game/key_uses.h"

namespace vornix::console {
namespace {

// Finds the bind that wins for the key among all its uses, then plays that bind's command under
// the aliases in force across both scripts. Each case therefore names a key its scripts bind.
KeyPlay playOfKey(const ScriptsReading& reading, const std::string& key) {
  const auto uses = keyUses(reading);
  const BindSite* bind = uses.at(key).winner();
  return playOf(bind->command, AliasesInForce(reading));
}

// The expected string is exactly what describePlay writes for the key's play.
struct PlayCase {
  std::string_view name;
  std::string autoexec;
  std::string config;
  std::string key;
  std::string described;
};

class Plays : public ::testing::TestWithParam<PlayCase> {};

TEST_P(Plays, SayWhatTheKeyDoes) {
  const PlayCase& c = GetParam();
  // Both scripts are read together, so an alias defined in one applies to a bind in the other, as
  // in ALoadout.
  const ScriptsReading reading(c.autoexec, c.config);
  EXPECT_EQ(describePlay(playOfKey(reading, c.key)), c.described);
}

// The expected texts give the items and total price the buy-menu numbers lead to, following nested
// aliases. A number no menu has leaves the commands listed as written. An alias that redefines the
// bound alias is described press by press, for two or three presses. Two aliases running each
// other are described as nothing.
INSTANTIATE_TEST_SUITE_P(
    Scripts, Plays,
    ::testing::Values(
        PlayCase{"ALoadout",
                 "alias buy_de \"buy; menuselect 1; menuselect 3; buy; menuselect 8; menuselect 2; "
                 "buy; menuselect 8; menuselect 4; wait; slot10\"\n",
                 "bind \"F5\" \"buy_de\"\n", "F5",
                 "buys Desert Eagle, Kevlar Vest & Helmet, 1 high-explosive grenade ($1,950)"},
        PlayCase{"ClipsPricedByTheArmsBoughtWithThem",
                 "bind F3 \"buy; menuselect 4; menuselect 1; buy; menuselect 6; buy; menuselect 8; "
                 "menuselect 3; menuselect 8; menuselect 3; menuselect 0\"\n",
                 "", "F3", "buys AK-47, Fill Primary Clips, 2 flashbangs ($3,140)"},
        PlayCase{"NestedAliases",
                 "alias buyak \"buy; menuselect 4; menuselect 1\"\nalias ak_set \"buyak; wait; "
                 "slot10\"\nbind F4 ak_set\n",
                 "", "F4", "buys AK-47 ($2,500)"},
        PlayCase{"NumbersNoMenuHas", "bind F4 \"buy; menuselect 9\"\n", "", "F4",
                 "buy, menuselect 9"},
        PlayCase{"AHeldCommand", "", "bind \"MOUSE2\" \"+attack2\"\n", "MOUSE2",
                 "while held, +attack2"},
        PlayCase{"AHoldAlias",
                 "alias +jd \"+jump; +duck\"\nalias -jd \"-jump; -duck\"\nbind SPACE +jd\n", "",
                 "SPACE", "while held, +jump, +duck"},
        PlayCase{"AToggle",
                 "alias duck_on \"+duck; alias v_t duck_off\"\nalias duck_off \"-duck; alias v_t "
                 "duck_on\"\nalias v_t duck_on\nbind v v_t\n",
                 "", "v", "1st press duck on, 2nd press duck off"},
        PlayCase{"ACycleOfThree",
                 "alias c1 \"say one; alias cyc c2\"\nalias c2 \"say two; alias cyc c3\"\nalias c3 "
                 "\"say three; alias cyc c1\"\nalias cyc c1\nbind n cyc\n",
                 "", "n",
                 "1st press says \"one\", 2nd press says \"two\", 3rd press says \"three\""},
        PlayCase{"ALoop", "alias a b\nalias b a\nbind k a\n", "", "k",
                 "nothing (an alias runs itself endlessly)"},
        PlayCase{"ChatQuoted", "bind F7 \"say_team Enemy spotted, need backup\"\n", "", "F7",
                 "says \"Enemy spotted, need backup\" to the team"},
        // A comma is a word of its own, and the game joins the words with single blanks.
        PlayCase{"ChatUnquoted", "", "bind F7 say_team Enemy spotted, need backup\n", "F7",
                 "says \"Enemy spotted , need backup\" to the team"},
        PlayCase{"WordsJoined", "bind F6 say hello   world\n", "", "F6", "says \"hello world\""},
        PlayCase{"ARadioCommand", "bind F8 \"radio3; menuselect 2\"\n", "", "F8",
                 "radio \"Enemy Spotted\""},
        PlayCase{"ASetting", "bind F9 \"sensitivity 2.5\"\n", "", "F9", "sets sensitivity to 2.5"},
        PlayCase{"TheLaterVersionsBuyCommands", "bind F10 \"m4a1; vesthelm; say go\"\n", "", "F10",
                 "buys m4a1, vesthelm (the later versions' buy commands), says \"go\""}),
    [](const auto& test) { return std::string(test.param.name); });

// On release, a bound +alias runs its matching -alias ("-jump", "-duck"). A bound list of commands
// turns only its first + into -. For c, bound to +x with no -x alias, the release is the bare
// "-x", and undefinedRelease names it. SPACE has its -jd, so undefinedRelease stays empty.
TEST(Plays, LetGoRunsTheFirstPlusTurnedIntoMinus) {
  const ScriptsReading reading(
      "alias +jd \"+jump; +duck\"\nalias -jd \"-jump; -duck\"\nbind SPACE +jd\nbind k \"+attack; "
      "+duck\"\nalias +x +duck\nbind c +x\n",
      "");
  // Collects the words of the commands run when the key is let go after its first press.
  const auto upOf = [&](const std::string& key) {
    std::vector<std::string> words;
    const KeyPlay play = playOfKey(reading, key);
    for (const PlayedCommand& command : play.presses.front().up) {
      words.push_back(command.words);
    }
    return words;
  };
  EXPECT_EQ(upOf("SPACE"), (std::vector<std::string>{"-jump", "-duck"}));
  // Only the first + turns: the second command is pressed again.
  EXPECT_EQ(upOf("k"), (std::vector<std::string>{"-attack", "+duck"}));
  EXPECT_EQ(upOf("c"), (std::vector<std::string>{"-x"}));
  EXPECT_EQ(playOfKey(reading, "c").undefinedRelease, "-x");
  EXPECT_EQ(playOfKey(reading, "SPACE").undefinedRelease, "");
}

// Aliases t1 to t10 each say their number and hand t on to the next, so the presses never repeat.
// The play is cut at kMaxPresses presses. The checks on presses[0] and presses[7] need kMaxPresses
// to be at least 8.
TEST(Plays, FollowAToggleUpToItsLimit) {
  // Each press hands the key on to a new alias: the presses never come back to the first.
  std::string autoexec = "bind k t\nalias t t1\n";
  for (int i = 1; i <= 10; ++i) {
    autoexec += "alias t" + std::to_string(i) + " \"say " + std::to_string(i) + "; alias t t" +
                std::to_string(i + 1) + "\"\n";
  }
  const KeyPlay play = playOfKey(ScriptsReading(autoexec, ""), "k");
  ASSERT_EQ(play.presses.size(), kMaxPresses);
  EXPECT_EQ(play.presses[0].down.front().said, "1");
  EXPECT_EQ(play.presses[7].down.front().said, "8");
}

// Groups the digits in threes with commas, counting from the right; zero is written "$0".
TEST(BuyReading, WritesDollarsAsThePlayerReadsThem) {
  EXPECT_EQ(catalogue::writeDollars(0), "$0");
  EXPECT_EQ(catalogue::writeDollars(950), "$950");
  EXPECT_EQ(catalogue::writeDollars(1950), "$1,950");
  EXPECT_EQ(catalogue::writeDollars(16000), "$16,000");
  EXPECT_EQ(catalogue::writeDollars(1234567), "$1,234,567");
}

}  // namespace
}  // namespace vornix::console
