// The column that vornix-check gives a finding: where an editor puts the cursor.
#include "game/finding_column.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/script_check.h"

namespace vornix::console {
namespace {

// Each finding is reduced to its flaw, line and column, so that a whole run's findings are
// compared with one EXPECT_EQ, in the order checkScripts gives them.
struct Place {
  Flaw flaw;
  std::size_t line;
  std::size_t column;

  bool operator==(const Place&) const = default;
};

// gtest calls this on a mismatch, so a failure shows each place as the flaw's help text and
// line:column.
void PrintTo(const Place& place, std::ostream* out) {
  *out << kindOf(place.flaw).help << " at " << place.line << ":" << place.column;
}

struct ColumnCase {
  std::string_view name;
  std::string config;  // UTF-8, as the program holds a script
  std::vector<Place> places;
};

class FindingColumn : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(FindingColumn, IsTheFirstCharacterOfTheCommandOrOfTheDefinedName) {
  const ColumnCase& c = GetParam();
  const ScriptsReading reading("", c.config);
  std::vector<Place> places;
  // One FindingColumns serves every finding of the run, asked in the order checkScripts returns
  // them.
  FindingColumns columns(reading, c.config);
  for (const Finding& finding : checkScripts(reading)) {
    places.push_back({finding.flaw, finding.line, columns.columnOf(finding)});
  }
  EXPECT_EQ(places, c.places);
}

// Asked in any order, each column is the one counted afresh for its finding alone.
TEST(FindingColumns, CountedOnOrAfreshTheyAgree) {
  // é is two bytes, so after it on a line a byte offset and a character column part; the findings
  // lie on the first and third lines, with a quote left open between them.
  const std::string config =
      "bind \"é\" a; bind \"é\" b; bind \"é\" c\nbind x \"q\nbind é d; bind é e\n";
  const ScriptsReading reading("", config);
  const std::vector<Finding> findings = checkScripts(reading);
  ASSERT_GE(findings.size(), 3U);
  // The findings are asked in reverse and then in order, so a later line is asked before an
  // earlier one and each finding is asked twice.
  std::vector<Finding> shuffled(findings.rbegin(), findings.rend());
  shuffled.insert(shuffled.end(), findings.begin(), findings.end());
  FindingColumns counted(reading, config);
  for (const Finding& finding : shuffled) {
    // A new FindingColumns for each finding answers with nothing carried over from earlier
    // questions.
    FindingColumns afresh(reading, config);
    EXPECT_EQ(counted.columnOf(finding), afresh.columnOf(finding)) << finding.line;
  }
}

// Columns count characters from 1. In "bind k +jump; bind j", "bind k +jump;" is 13 characters and
// a blank follows, so the second bind is at 15. In "echo été; alias s1", s1 starts at character 17
// although it starts at byte 19.
INSTANTIATE_TEST_SUITE_P(
    Scripts, FindingColumn,
    ::testing::Values(
        ColumnCase{"CommandAtTheStartOfALaterLine",
                   "bind w +forward\r\n\"open\n",
                   {{Flaw::QuoteUnterminated, 2, 1}}},
        ColumnCase{
            "BlanksBeforeTheCommand", " \t bind k \"+jump\n", {{Flaw::QuoteUnterminated, 1, 4}}},
        ColumnCase{"CommandAfterASemicolon",
                   "bind k +jump; bind j \"+duck\n",
                   {{Flaw::QuoteUnterminated, 1, 15}}},
        ColumnCase{
            "QuotedKey", "bind \"k\" +jump\nbind \"k\" +duck\n", {{Flaw::KeyBoundAgain, 1, 7}}},
        // é is two bytes in memory and one character of the script.
        ColumnCase{"NameAfterACharacterBeyondAscii",
                   "echo \u00e9t\u00e9; alias s1 +jump\nalias s1 +duck\n",
                   {{Flaw::AliasDefinedAgain, 1, 17}}},
        ColumnCase{"TheNulThatEndsTheReading",
                   std::string("bind w +forward\n  ab\0cd\n", 24),
                   {{Flaw::ReadingEnds, 2, 5}}},
        ColumnCase{"NameOfADefinitionInsideAnAlias",
                   "alias +x \"bind nokey +jump\"\n",
                   {{Flaw::NoKey, 1, 16}}},
        // A body of several words is joined: only its line is known.
        ColumnCase{"NameInsideAJoinedBody", "  alias x bind nokey +jump\n", {{Flaw::NoKey, 1, 1}}},
        ColumnCase{"AnAliasRunBeforeItIsDefined",
                   "  setup\nalias setup +jump\n",
                   {{Flaw::RunBeforeDefined, 1, 3}}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vornix::console
