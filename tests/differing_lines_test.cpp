/*
 * Tests differingLines, which returns the zero-based numbers of the lines of its first text that
 * find no partner in the second. LF, CR and CRLF all end a line, and a trailing break adds an
 * empty last line. Each line of the other text pairs with at most one line, and pairs keep their
 * order, so a moved line counts as differing.
 */
#include "text/differing_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vornix {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

TEST(DifferingLines, MarksTheLinesOfTheFirstTextThatTheSecondLacks) {
  struct Case {
    const char* name;
    std::string text;
    std::string other;
    std::vector<std::size_t> differing;
  };
  // An empty text still has one empty line, which differs unless the other text has one too.
  const Case cases[] = {
      {"the same", "bind a 1\r\nbind b 2\r\n", "bind a 1\r\nbind b 2\r\n", {}},
      {"both empty", "", "", {}},
      {"one line changed", "a\r\nb\r\nc", "a\r\nB\r\nc", {1}},
      {"a line added", "a\r\nnew\r\nb", "a\r\nb", {1}},
      {"a line removed", "a\r\nc", "a\r\nb\r\nc", {}},
      {"first and last changed", "x\r\nb\r\ny", "a\r\nb\r\nc", {0, 2}},
      {"lines moved", "c\r\na\r\nb", "a\r\nb\r\nc", {0}},
      {"a repeated line kept once", "a\r\na\r\na", "a", {1, 2}},
      {"everything new", "x\r\ny", "", {0, 1}},
      {"an emptied file", "", "a\r\nb", {0}},
      {"only line ends differ", "a\nb\rc\r\n", "a\r\nb\r\nc\r\n", {}},
      {"a break added at the end", "a\r\n", "a", {1}},
      {"a break taken from the end", "a", "a\r\n", {}},
      {"the game's rewrite",
       "unbindall\nbind \"a\" \"+moveleft\"\nbind \"w\" \"+forward\"\n",
       "unbindall\r\nbind \"w\" \"+forward\"\r\nbind \"x\" \"buy\"\r\n",
       {1}},
      {"a blank line inside", "a\r\n\r\nb", "a\r\nb", {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THAT(differingLines(c.text, c.other), ElementsAreArray(c.differing));
  }
}

// Two long scripts that share no middle are not matched pair by pair: their middle differs whole,
// and what they begin and end with still matches.
TEST(DifferingLines, LongMiddlesThatShareNothingDifferWhole) {
  std::string text = "head\n";
  std::string other = "head\n";
  constexpr std::size_t kLines = 5000;
  for (std::size_t line = 0; line < kLines; ++line) {
    text += "mine " + std::to_string(line) + "\n";
    other += "theirs " + std::to_string(line) + "\n";
  }
  text += "tail";
  other += "tail";
  // Only the head and the tail match, so all 5000 middle lines, numbered 1 to 5000, differ.
  const std::vector<std::size_t> differing = differingLines(text, other);
  ASSERT_EQ(differing.size(), kLines);
  EXPECT_EQ(differing.front(), 1U);
  EXPECT_EQ(differing.back(), kLines);
  EXPECT_THAT(differingLines(text, text), IsEmpty());
}

}  // namespace
}  // namespace vornix
