// Loadout choices: buy fragments, prices, the total and the greyed price displays.
#include "composer/loadout.h"

#include "composer/price.h"
#include "support/composer_fixture.h"

namespace vornix::testing {
namespace {

// One pick made through choose: the selector control's name and the entry text it is set to.
struct Choice {
  std::string_view selector;
  std::string_view entry;
};

// One parameterised case: the picks in order, the expected clip and total price texts, and whether
// the ammunition, armour and total price displays should be enabled; name also becomes the test's
// instance name.
struct LoadoutCase {
  std::string_view name;
  std::vector<Choice> choices;
  std::string_view clipCost;
  std::string_view totalCost;
  bool ammunitionShown;
  bool armourShown;
  bool totalShown;
};

class Loadout : public ComposerTest, public ::testing::WithParamInterface<LoadoutCase> {
 protected:
  // Every case starts from the state left by clicking Check6, so the expected prices and displays
  // assume that click.
  void SetUp() override { click("Check6"); }
};

// Applies the choices in their listed order, since a later choice can undo an earlier one (a
// pistol chosen after clips puts the clip price back to "0"), then checks each price field
// together with its dollar sign, which must share one enabled state.
TEST_P(Loadout, PricesAndDisplays) {
  for (const Choice& choice : GetParam().choices) {
    choose(choice.selector, choice.entry);
  }
  // Only the clip and total texts are compared here; the weapon and pistol prices show up only
  // through the total.
  EXPECT_EQ(state().clipPrice.text, GetParam().clipCost);
  EXPECT_EQ(state().totalPrice.text, GetParam().totalCost);
  EXPECT_EQ(state().clipPrice.enabled, GetParam().ammunitionShown);
  EXPECT_EQ(state().clipDollar.enabled, GetParam().ammunitionShown);
  EXPECT_EQ(state().armourPrice.enabled, GetParam().armourShown);
  EXPECT_EQ(state().armourDollar.enabled, GetParam().armourShown);
  EXPECT_EQ(state().totalPrice.enabled, GetParam().totalShown);
  EXPECT_EQ(state().totalDollar.enabled, GetParam().totalShown);
}

// The cases check one another: AK-47 with all clips gives clip 240 and total 2740, so the weapon
// costs 2500; adding the Glock after the clips resets clips to 0 and gives 2900, so the pistol
// costs 400; picking the Glock before the clips gives 320 + 2500 + 400 = 3220. The last argument
// names each instance after its case's name field.
INSTANTIATE_TEST_SUITE_P(
    Choices, Loadout,
    ::testing::Values(
        LoadoutCase{"PrimaryClipsOfTheMp5",
                    {{"weapon_select", "MP5 Navy"}, {"clip_select", "Fill Primary Clips"}},
                    "80",
                    "1580",
                    true,
                    true,
                    true},
        LoadoutCase{"AllClipsWithoutAPistolAreGreyed",
                    {{"weapon_select", "AK-47"}, {"clip_select", "Fill All Clips"}},
                    "240",
                    "2740",
                    false,
                    true,
                    false},
        LoadoutCase{"APistolResetsTheClips",
                    {{"weapon_select", "AK-47"},
                     {"clip_select", "Fill All Clips"},
                     {"pistol_select", "Glock 18"}},
                    "0",
                    "2900",
                    false,
                    true,
                    false},
        LoadoutCase{"AllClipsWithAPistolAreShown",
                    {{"weapon_select", "AK-47"},
                     {"pistol_select", "Glock 18"},
                     {"clip_select", "Fill All Clips"}},
                    "320",
                    "3220",
                    true,
                    true,
                    true},
        LoadoutCase{"SecondaryClipsWithoutAPistol",
                    {{"clip_select", "Fill Secondary Clips"}},
                    "0",
                    "0",
                    false,
                    true,
                    false},
        LoadoutCase{"SecondaryClipsOfTheDesertEagle",
                    {{"pistol_select", "Desert Eagle"}, {"clip_select", "Fill Secondary Clips"}},
                    "200",
                    "850",
                    true,
                    true,
                    true},
        LoadoutCase{"PrimaryClipsWithoutAWeapon",
                    {{"clip_select", "Fill Primary Clips"}},
                    "0",
                    "0",
                    false,
                    true,
                    false},
        LoadoutCase{"NoClipsShowsTheTotalAgain",
                    {{"clip_select", "Fill Primary Clips"}, {"clip_select", "None Selected"}},
                    "0",
                    "0",
                    true,
                    true,
                    true},
        LoadoutCase{"BothArmoursRecomputeTheTotalWithoutArmour",
                    {{"item_select", "Kevlar Vest"}, {"item_select", "Both"}},
                    "0",
                    "0",
                    true,
                    false,
                    false},
        LoadoutCase{"BothArmoursThenClipsKeepTheTotalGreyed",
                    {{"weapon_select", "Scout"},
                     {"item_select", "Both"},
                     {"clip_select", "Fill Primary Clips"}},
                    "240",
                    "2990",
                    true,
                    false,
                    false},
        LoadoutCase{"BothArmoursThenNoClipsShowTheTotal",
                    {{"item_select", "Both"}, {"clip_select", "None Selected"}},
                    "0",
                    "0",
                    true,
                    false,
                    true},
        LoadoutCase{"TheLargestTotal",
                    {{"weapon_select", "FN M249 Para"},
                     {"pistol_select", "Desert Eagle"},
                     {"clip_select", "Fill All Clips"},
                     {"item_select", "Kevlar Vest & Helmet"},
                     {"conc_select", "2"},
                     {"he_select", "1"},
                     {"nv_select", "Yes"}},
                    "620",
                    "8920",
                    true,
                    true,
                    true}),
    [](const auto& test) { return std::string(test.param.name); });

// Fixture for the single-scenario fragment tests, starting from the same Check6 click as the
// parameterised cases.
class LoadoutFragments : public ComposerTest {
 protected:
  void SetUp() override { click("Check6"); }
};

// Each slot writes its own buy fragment: armour Both yields two buy sequences joined into one
// text, and a flashbang count of 2 repeats its menuselect pair twice.
TEST_F(LoadoutFragments, EachChoiceWritesItsBuyFragment) {
  choose("weapon_select", "MP5 Navy");
  choose("pistol_select", "Sauer p228");
  choose("clip_select", "Fill Primary Clips");
  choose("item_select", "Both");
  choose("conc_select", "2");
  choose("he_select", "1");
  choose("nv_select", "Yes");
  EXPECT_EQ(state().weaponFragment.text, "buy; menuselect 3; menuselect 1; ");
  EXPECT_EQ(state().pistolFragment.text, "buy; menuselect 1; menuselect 4; ");
  EXPECT_EQ(state().clipFragment.text, "buy; menuselect 6; ");
  EXPECT_EQ(state().armourFragment.text,
            "buy; menuselect 8; menuselect 2; buy; menuselect 8; menuselect 1; ");
  EXPECT_EQ(state().flashbangFragment.text,
            "buy; menuselect 8; menuselect 3; menuselect 8; menuselect 3; ");
  EXPECT_EQ(state().grenadeFragment.text, "buy; menuselect 8; menuselect 4; ");
  EXPECT_EQ(state().kitFragment.text, "buy; menuselect 8; menuselect 5; ");
}

// Going back to None Selected empties the slot's fragment and puts its price back to "0".
TEST_F(LoadoutFragments, NoneSelectedBuysNothing) {
  choose("pistol_select", "Sauer p228");
  choose("pistol_select", "None Selected");
  EXPECT_EQ(state().pistolFragment.text, "");
  EXPECT_EQ(state().pistolPrice.text, "0");
}

// Clearing the weapon rebuilds the clip selector: it returns to kNoneSelected with 4 entries, and
// the earlier clip fragment and the total are cleared with it.
TEST_F(LoadoutFragments, AWeaponChoiceRefillsTheClipList) {
  choose("weapon_select", "Scout");
  choose("clip_select", "Fill Primary Clips");
  choose("weapon_select", "None Selected");
  EXPECT_EQ(state().clipSelector.text, kNoneSelected);
  EXPECT_EQ(state().clipSelector.entries.size(), 4U);
  EXPECT_EQ(state().clipFragment.text, "");
  EXPECT_EQ(state().totalPrice.text, "0");
}

// A weapon typed rather than chosen from the list gets no clip price, so the clip price is "0" and
// greyed, but the clip fragment is still written.
TEST_F(LoadoutFragments, ATypedWeaponCountsAsNoWeapon) {
  type("weapon_select", "Laser Gun");
  choose("clip_select", "Fill Primary Clips");
  EXPECT_EQ(state().clipPrice.text, "0");
  EXPECT_FALSE(state().clipPrice.enabled);
  EXPECT_EQ(state().clipFragment.text, "buy; menuselect 6; ");
}

// Prices are shown, never typed: a typed price would let the total run past any number.
TEST_F(LoadoutFragments, PricesAndFragmentsTakeNoTypingAndTheTotalStaysTheSum) {
  // Every slot's price and fragment field, and total_cost, must refuse typing; the real choice
  // afterwards shows that nothing typed was left behind, because the total equals the weapon price
  // alone (5750).
  Composer& composer = session.composer();
  for (const LoadoutSlot& slot : kLoadout) {
    EXPECT_FALSE(composer.type(slot.priceName, "99999999999")) << slot.priceName;
    EXPECT_FALSE(composer.type(slot.fragmentName, "quit; ")) << slot.fragmentName;
  }
  EXPECT_FALSE(composer.type("total_cost", "1"));
  choose("weapon_select", "FN M249 Para");
  EXPECT_EQ(state().weaponPrice.text, "5750");
  EXPECT_EQ(state().totalPrice.text, "5750");
}

// One readPrice input text and the dollar amount expected from it.
struct PriceCase {
  std::string_view text;
  int dollars;
};

// readPrice keeps only the leading digits ("80 dollars" gives 80), gives 0 for empty or negative
// text, and caps at kHighestPrice, even for text beyond the 32-bit int range such as 2147483648.
TEST(Price, ReadsTheLeadingDigitsAndNeverRunsPastTheHighestPrice) {
  const PriceCase cases[] = {
      {"", 0},
      {"0", 0},
      {"650", 650},
      {"80 dollars", 80},
      {"-5", 0},
      {"99999999", kHighestPrice},
      {"100000000", kHighestPrice},
      {"2147483648", kHighestPrice},
      {"99999999999999999999999999", kHighestPrice},
  };
  for (const PriceCase& c : cases) {
    EXPECT_EQ(readPrice(c.text), c.dollars) << c.text;
  }
  ComposerState state;
  // slot.price is a pointer to a ComposerState member, so every slot's price is set to an
  // oversized text; the total must then be exactly the slot count times kHighestPrice.
  for (const LoadoutSlot& slot : kLoadout) {
    (state.*slot.price).text = "99999999999";
  }
  EXPECT_EQ(loadoutTotal(state), static_cast<int>(kLoadout.size()) * kHighestPrice);
}

}  // namespace
}  // namespace vornix::testing
