/*
 * Tests the case-insensitive search in both scan widths, and a document's change tracking.
 * findWholeWord gives the byte offset of the first whole-word match, while CaseInsensitiveFinder
 * reports every match of either of two words from a given start, whole or not. ScriptDocument
 * compares its text with the last saved snapshot, counts a revision only when setText really
 * changes the text, and words its unsaved-changes prompt by its kind.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "documents/script_document.h"
#include "text/whole_word.h"

namespace vornix {
namespace {

// at is the byte offset of the match, or nullopt when there is none.
struct WordCase {
  std::string_view text;
  std::string_view word;
  std::optional<std::size_t> at;
};

class WholeWordFind : public ::testing::TestWithParam<WordCase> {};

// The scans of wide and of sixteen-byte blocks must find the same.
constexpr std::array kEveryScan{ScanBlocks::Widest, ScanBlocks::Sixteen};

TEST_P(WholeWordFind, FindsOnlyWholeWordsIgnoringCase) {
  const WordCase& c = GetParam();
  for (const ScanBlocks blocks : kEveryScan) {
    EXPECT_EQ(findWholeWord(c.text, c.word, blocks), c.at)
        << "text: " << c.text << "\nword: " << c.word
        << "\nwide: " << (blocks == ScanBlocks::Widest);
  }
}

// Offsets count bytes: × and µ take two bytes and 日本 six, so buy stands at 2, 6 and 10. µ and 日本
// join buy into one word, while × and ÷ do not, and é after caf makes café a longer word.
INSTANTIATE_TEST_SUITE_P(
    Cases, WholeWordFind,
    ::testing::Values(WordCase{"alias buy \"buy; menuselect 1\"", "buy", 6},
                      WordCase{"alias Buy x", "buy", 6}, WordCase{"alias buy x", "BUY", 6},
                      WordCase{"rebuy; buying; buy_x; buy2; xbuy", "buy", std::nullopt},
                      WordCase{"rebuy buy", "buy", 6}, WordCase{"buy", "buy", 0},
                      WordCase{"\"buy\";", "buy", 1},
                      WordCase{"alias a b\r\nalias buy c", "buy", 17},
                      WordCase{"bind \"a\" \"say hi\"", "a", 6}, WordCase{"bind 1 x", "1", 5},
                      WordCase{"bind 10 x", "1", std::nullopt},
                      WordCase{"anything", "", std::nullopt}, WordCase{"", "buy", std::nullopt},
                      WordCase{"bu", "buy", std::nullopt}, WordCase{"ÉTÉ été", "été", 0},
                      WordCase{"alias Ärger x", "ärger", 6}, WordCase{"café", "caf", std::nullopt},
                      WordCase{"×buy÷", "buy", 2}, WordCase{"µbuy buy", "buy", 6},
                      WordCase{"日本buy buy", "buy", 10}));

struct TwoWordsCase {
  std::string_view name;
  std::string text;
  std::string_view word;
  std::string_view otherWord;
  std::vector<std::size_t> hits;
};

// Every match of either word, each found from just past the one before: a stretch of the text
// longer than the scan's blocks, with matches inside the blocks and in the bytes after them.
class TwoWordsFind : public ::testing::TestWithParam<TwoWordsCase> {};

TEST_P(TwoWordsFind, FindsEitherWordWhereverItStands) {
  const TwoWordsCase& c = GetParam();
  for (const ScanBlocks blocks : kEveryScan) {
    CaseInsensitiveFinder finder(c.text, c.word, c.otherWord, blocks);
    std::vector<std::size_t> hits;
    // Each search restarts one byte past the last hit, so overlapping matches are found, as bind
    // at 0 and 4 with dbi at 3.
    for (auto at = finder.next(0); at; at = finder.next(*at + 1)) {
      hits.push_back(*at);
    }
    EXPECT_EQ(hits, c.hits) << "wide: " << (blocks == ScanBlocks::Widest);
  }
}

// In InAndAfterTheBlocks, 70 dots put Buy_Mp5 at 70, and its 7 letters and 60 dashes put bind at
// 137 and buy_mp5 at 141. In SignsAreNotLetters, 40 blanks and the 8 bytes of buy, DEL, mp5 and a
// blank put the real buy_mp5 at 52 and [a] at 60.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoWordsFind,
    ::testing::Values(
        TwoWordsCase{"BothInAnyCase", "x BIND pause bind", "bind", "PAUSE", {2, 7, 13}},
        TwoWordsCase{"OneLongerThanTheText", "bind", "bind", "buy_mp5_long", {0}},
        TwoWordsCase{"InAndAfterTheBlocks",
                     std::string(70, '.') + "Buy_Mp5" + std::string(60, '-') + "bindbuy_mp5",
                     "buy_mp5",
                     "bind",
                     {70, 137, 141}},
        TwoWordsCase{"OverlappingWords", "bindbind", "bind", "dbi", {0, 3, 4}},
        // Bytes one case bit away from the word's signs are no match: `_` and DEL, `[` and `{`.
        TwoWordsCase{"SignsAreNotLetters",
                     std::string(40, ' ') + "buy\x7fmp5 {a} buy_mp5 [a]" + std::string(100, ' '),
                     "buy_mp5",
                     "[a]",
                     {52, 60}},
        TwoWordsCase{"NoWordNoMatch", "bind", "", "", {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ScriptDocument, StartsEmptyAndUnchanged) {
  // A new document has no text, path or current file name; the first argument is its default file
  // name.
  const ScriptDocument document("autoexec.cfg", "autoexec");
  EXPECT_EQ(document.text(), "");
  EXPECT_FALSE(document.isChanged());
  EXPECT_EQ(document.path(), "");
  EXPECT_EQ(document.currentFileName(), "");
  EXPECT_EQ(document.defaultFileName(), "autoexec.cfg");
}

TEST(ScriptDocument, TypingAndDeletingAgainLeavesItUnchanged) {
  ScriptDocument document("config.cfg", "config");
  // isChanged compares with the saved text, not the edit history, so deleting the typed b makes
  // the document unchanged again.
  document.edit(0, 0, "b");
  EXPECT_TRUE(document.isChanged());
  EXPECT_EQ(document.findWholeWord("B"), 0U);
  document.edit(0, 1, "");
  EXPECT_FALSE(document.isChanged());
}

TEST(ScriptDocument, AnyDifferenceFromTheLastSaveCounts) {
  struct Case {
    std::string_view saved;
    std::string_view now;
    bool changed;
  };
  // The comparison is exact: letter case, line ends and a missing final break all count.
  const Case cases[] = {
      {"bind a x\r\n", "bind a x\r\n", false},
      {"bind a x\r\n", "bind A x\r\n", true},
      {"bind a x\r\n", "bind a x\n", true},
      {"bind a x\r\n", "bind a x", true},
      {"", "", false},
      {"", "x", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.saved) + " / " + std::string(c.now));
    ScriptDocument document("config.cfg", "config");
    document.setText(std::string(c.saved));
    document.markSaved();
    document.setTextFromPane(std::string(c.now));
    EXPECT_EQ(document.isChanged(), c.changed);
  }
}

TEST(ScriptDocument, OnlyARealChangeByTheProgramCountsAsNewText) {
  ScriptDocument document("autoexec.cfg", "autoexec");
  const auto start = document.revision();
  // Setting the text it already has leaves the revision alone, and text typed in the pane never
  // counts as a new revision.
  document.setText("");
  EXPECT_EQ(document.revision(), start);
  document.setText("alias x y\r\n\r\n");
  EXPECT_EQ(document.revision(), start + 1);
  EXPECT_EQ(document.text(), "alias x y\r\n\r\n");
  EXPECT_EQ(document.findWholeWord("X"), 6U);
  document.setTextFromPane("typed");
  EXPECT_EQ(document.revision(), start + 1);
}

TEST(ScriptDocument, MarkSavedTakesTheCurrentText) {
  ScriptDocument document("autoexec.cfg", "autoexec");
  document.setText("alias a b");
  // A new document counts as saved empty, so setting text marks it changed until markSaved takes a
  // snapshot.
  EXPECT_TRUE(document.isChanged());
  document.markSaved();
  EXPECT_FALSE(document.isChanged());
  EXPECT_EQ(document.snapshot(), "alias a b");
}

TEST(ScriptDocument, AsksAboutUnsavedChangesByItsKind) {
  // The second constructor argument names the file in the prompt.
  EXPECT_EQ(ScriptDocument("autoexec.cfg", "autoexec").unsavedChangesPrompt(),
            "The current autoexec file has changed.\r\n\r\nWould you like to save the changes?");
  EXPECT_EQ(ScriptDocument("config.cfg", "config").unsavedChangesPrompt(),
            "The current config file has changed.\r\n\r\nWould you like to save the changes?");
}

}  // namespace
}  // namespace vornix
