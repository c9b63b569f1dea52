/*
 * Checks a text store that keeps its text in two pieces against a plain std::string given the same
 * replace calls. The comparison covers every reader: size, pieces(), indexing, copies, finds and
 * contiguous(). TextPieces is also tested on its own, as a view over two strings that reads as one
 * text across their seam.
 */
#include "documents/text_store.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

#include "documents/text_pieces.h"

namespace vornix {
namespace {

// Every way of reading the store must give the text a plain string holds after the same edits.
void expectHolds(const TextStore& store, const std::string& expected) {
  const TextPieces pieces = store.pieces();
  ASSERT_EQ(store.size(), expected.size());
  ASSERT_EQ(pieces.copy(), expected);
  EXPECT_TRUE(pieces.equals(expected));
  // Samples positions spread over the text. The step is at least 1, so an empty text runs no
  // iterations. At size 20 the step is 1 + 20/7 = 3, giving positions 0, 3, …, 18.
  for (std::size_t at = 0; at < expected.size(); at += 1 + expected.size() / 7) {
    EXPECT_EQ(pieces[at], expected[at]) << at;
    // Near the end, copy(at, 5) must come out short the way substr does, not read past the text.
    EXPECT_EQ(pieces.copy(at, 5), expected.substr(at, 5)) << at;
    EXPECT_EQ(pieces.find('\r', at), expected.find('\r', at)) << at;
    EXPECT_EQ(pieces.find('\n', at), expected.find('\n', at)) << at;
  }
  EXPECT_EQ(store.contiguous(), expected);
}

TEST(TextStore, EditsAnywhereGiveWhatAStringGives) {
  struct Edit {
    std::size_t at;
    std::size_t removed;
    std::string_view inserted;
  };
  struct Case {
    const char* name;
    std::string_view start;
    std::vector<Edit> edits;
  };
  // 200000 bytes, far more than the two-character start, so the last case forces the store to
  // grow.
  const std::string longPaste(200000, 'q');
  const Case cases[] = {
      {"typing in the middle",
       "alias a b\r\nbind c d\r\n",
       {{5, 0, "x"}, {6, 0, "y"}, {7, 0, "z"}}},
      {"a line at the top", "bind c d", {{0, 0, "alias a b\r\n"}, {0, 0, "alias e f\r\n"}}},
      {"a line at the end", "bind c d", {{8, 0, "\r\nbind e f"}, {18, 0, "\r\n"}}},
      {"deleting across the gap", "0123456789", {{5, 0, "--"}, {3, 6, ""}}},
      {"backspace before the gap", "0123456789", {{6, 0, "a"}, {6, 1, ""}, {5, 1, ""}}},
      {"edits going backwards", "0123456789", {{9, 0, "a"}, {2, 0, "b"}, {0, 1, "c"}}},
      {"replacing all", "abc", {{0, 3, "xyz"}, {0, 3, ""}}},
      {"growing past the room", "ab", {{1, 0, longPaste}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TextStore store;
    store.assign(c.start);
    std::string expected(c.start);
    for (const Edit& edit : c.edits) {
      store.replace(edit.at, edit.removed, edit.inserted);
      // The same edit applied to a plain string gives the expected text, and the check runs after
      // every edit, not only at the end.
      expected.replace(edit.at, edit.removed, edit.inserted);
      expectHolds(store, expected);
    }
  }
}

// Reading the whole text joins it; edits after that go on from where the gap ended up.
TEST(TextStore, JoiningForAReaderKeepsLaterEditsRight) {
  std::mt19937 random(13);
  TextStore store;
  std::string expected = "bind \"a\" \"+attack\"\r\n";
  store.assign(expected);
  for (int step = 0; step < 2000; ++step) {
    // at may equal the size, which is an insert at the very end.
    const std::size_t at = random() % (expected.size() + 1);
    // One edit in three removes something, at most 39 characters. Taking the remainder mod (size -
    // at + 1) keeps at + removed within the size. For example, size 20 and at 15 allow removing 0
    // to 5 characters.
    const std::size_t removed = random() % 3 == 0 ? random() % (expected.size() - at + 1) % 40 : 0;
    // Inserts 0 to 8 copies of a letter that cycles with the step, so neighbouring inserts can be
    // told apart.
    const std::string inserted(random() % 9, static_cast<char>('a' + step % 26));
    store.replace(at, removed, inserted);
    expected.replace(at, removed, inserted);
    // Every 50th step joins the text, so the edits that follow start from wherever the join left
    // things.
    if (step % 50 == 0) {
      ASSERT_EQ(store.contiguous(), expected) << step;
    }
  }
  expectHolds(store, expected);
}

TEST(TextPieces, ReadsAcrossTheSeam) {
  // The seam falls between \r and \n, so a CRLF pair is split across the two pieces: indices 0 a,
  // 1 b, 2 \r, 3 \n, 4 c, 5 d.
  const TextPieces pieces("ab\r", "\ncd");
  EXPECT_EQ(pieces.size(), 6U);
  EXPECT_EQ(pieces[2], '\r');
  EXPECT_EQ(pieces[3], '\n');
  EXPECT_EQ(pieces.copy(1, 4), "b\r\nc");
  EXPECT_EQ(pieces.copy(4), "cd");
  // Copying from the size itself gives an empty string rather than failing.
  EXPECT_EQ(pieces.copy(6), "");
  EXPECT_EQ(pieces.find('\n', 0), 3U);
  EXPECT_EQ(pieces.find('d', 5), 5U);
  EXPECT_EQ(pieces.find('x', 0), std::string_view::npos);
  EXPECT_TRUE(pieces.equals("ab\r\ncd"));
  EXPECT_FALSE(pieces.equals("ab\r\ncx"));
  // A prefix of the text is still unequal.
  EXPECT_FALSE(pieces.equals("ab\r\nc"));
}

}  // namespace
}  // namespace vornix
