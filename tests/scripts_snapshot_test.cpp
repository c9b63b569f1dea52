// The snapshot that the tool windows are shown from: the same tables as a reading of the texts
// at that moment, whatever becomes of the texts afterwards.
#include "game/scripts_snapshot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "game/script_check.h"

namespace vornix::console {
namespace {

// The autoexec defines one alias and the config binds F5 twice and then k once, so the reading has
// an alias, a key bound more than once and a key bound once for the tables to reflect.
constexpr std::string_view kAutoexec = "alias \"buy_ak\" \"buy; menuselect 4; menuselect 1\"\r\n";
constexpr std::string_view kConfig =
    "bind \"F5\" \"buy_ak\"\r\nbind \"F5\" \"say hi\"\r\nbind \"k\" \"+jump\"\r\n";

// The snapshot is built from copies that the test then overwrites and clears; a fresh reading of
// the unchanged constants is the reference that every table is compared against, finding by
// finding and key by key.
TEST(ScriptsSnapshot, HoldsWhatAReadingOfTheTextsGivesEvenAfterTheyChange) {
  std::string autoexec(kAutoexec);
  std::string config(kConfig);
  const ScriptsSnapshot snapshot(autoexec, config);
  autoexec = "alias \"other\" \"slot1\"\r\n";
  config.clear();

  const std::string originalAutoexec(kAutoexec);
  const std::string originalConfig(kConfig);
  const ScriptsReading reading(originalAutoexec, originalConfig);
  ASSERT_TRUE(snapshot.complete());
  EXPECT_EQ(snapshot.text(Script::Autoexec), kAutoexec);
  EXPECT_EQ(snapshot.text(Script::Config), kConfig);
  const std::vector<Finding> expected = checkScripts(reading);
  ASSERT_EQ(snapshot.findings().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(messageOf(snapshot.findings()[i], snapshot.reading()),
              messageOf(expected[i], reading));
  }
  const auto uses = keyUses(reading);
  ASSERT_EQ(snapshot.uses().size(), uses.size());
  for (const auto& [key, use] : uses) {
    const auto found = snapshot.uses().find(key);
    ASSERT_NE(found, snapshot.uses().end()) << key;
    // Each key is checked three ways: the snapshot's own use described with the snapshot's
    // aliases, the snapshot's ready description, and a description computed from the reference
    // reading.
    const KeyDescription described = describeKey(&use, AliasesInForce(reading));
    EXPECT_EQ(describeKey(&found->second, snapshot.aliases()).text, described.text) << key;
    EXPECT_EQ(snapshot.description(key).text, described.text) << key;
    EXPECT_EQ(snapshot.description(key).playHasFinding, described.playHasFinding) << key;
  }
  // A key that neither script binds is expected to be described as free.
  EXPECT_EQ(snapshot.description("F12").text, "free");
}

TEST(ScriptsSnapshot, AStopAskedForLeavesItIncomplete) {
  // The flag is already set when the constructor runs, so the snapshot must report itself
  // incomplete with no findings and no key uses.
  const std::atomic<bool> stop = true;
  const ScriptsSnapshot snapshot(std::string(kAutoexec), std::string(kConfig), &stop);
  EXPECT_FALSE(snapshot.complete());
  EXPECT_TRUE(snapshot.findings().empty());
  EXPECT_TRUE(snapshot.uses().empty());
}

}  // namespace
}  // namespace vornix::console
