/*
 * Tests the text codec used for scripts. decodeScript turns file bytes into UTF-8 text for a given
 * Encoding, or refuses them. encodeScript writes that text back as bytes, and findUnencodable
 * reports the first character an encoding cannot hold along with its byte offset. encodeReplacing
 * swaps such characters for question marks, and detectEncoding chooses between UTF-8 and Latin1.
 * The helpers below build single-byte strings and turn a refused decode into visible text, so a
 * failed comparison still prints something readable.
 */
#include "text/encoding.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "text/text_encoding.h"

namespace vornix {
namespace {

// These are the single-byte encodings only. Utf8 is left out because not every lone byte is valid
// UTF-8.
constexpr std::array kCodePages = {Encoding::Latin1, Encoding::Windows1251, Encoding::Windows1252};

// The cast keeps the low eight bits, so values 128 to 255 become the same byte: 233 gives 0xE9.
std::string byteString(int value) {
  std::string byte;
  byte.push_back(static_cast<char>(value));
  return byte;
}

// A refusal becomes the literal "(refused)" rather than an empty optional, so EXPECT_EQ shows it
// in its failure message.
std::string decoded(std::string_view bytes, Encoding encoding) {
  return decodeScript(std::string(bytes), encoding).value_or("(refused)");
}

TEST(Encoding, NamesEachEncoding) {
  std::set<std::string_view> names;
  // Collecting into a set ignores the order of kEncodings. Equality with the four expected names
  // needs each of them to appear.
  for (const Encoding encoding : kEncodings) {
    names.insert(encodingName(encoding));
  }
  EXPECT_EQ(names,
            (std::set<std::string_view>{"UTF-8", "Latin-1", "Windows-1251", "Windows-1252"}));
  EXPECT_EQ(encodingName(Encoding::Windows1251), "Windows-1251");
}

// Every byte of a code page stands for a character of its own, which is written back as that
// byte: any file read in it is saved unchanged.
TEST(Encoding, EveryByteOfACodePageComesBackAsItself) {
  for (const Encoding encoding : kCodePages) {
    SCOPED_TRACE(encodingName(encoding));
    std::set<std::string> characters;
    std::string every;
    // Each value is decoded alone, checked as encodable, and encoded back to the same single byte.
    for (int value = 0; value < 256; ++value) {
      const std::string text = decoded(byteString(value), encoding);
      EXPECT_EQ(findUnencodable(text, encoding), std::nullopt) << value;
      EXPECT_EQ(encodeScript(text, encoding), byteString(value)) << value;
      characters.insert(text);
      every += byteString(value);
    }
    // Getting 256 distinct decoded strings means no two bytes map to the same character.
    EXPECT_EQ(characters.size(), 256U);
    // Decoding all 256 bytes as one run must also round-trip, so neighbouring bytes do not change
    // each other's result.
    EXPECT_EQ(encodeScript(decoded(every, encoding), encoding), every);
  }
}

TEST(Encoding, CodePagesReadTheirLetters) {
  struct Case {
    Encoding encoding;
    std::string_view bytes;
    std::string_view text;
  };
  const Case cases[] = {
      {Encoding::Latin1, "say caf\xE9 \x80", "say café \u0080"},
      {Encoding::Windows1252, "say caf\xE9 5\x80 \x93hi\x94", "say café 5€ “hi”"},
      {Encoding::Windows1251,
       "say \xEF\xF0\xE8\xE2\xE5\xF2 \xB9"
       "1 \xA8\xB8",
       "say привет №1 Ёё"},
      // The bytes a code page leaves undefined read as the C1 controls of their codes.
      {Encoding::Windows1252, "\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
      {Encoding::Windows1251, "\x98", "\u0098"},
      {Encoding::Utf8, "say \xE2\x88\x9A 2", "say √ 2"},
  };
  // Each case is checked both ways: the bytes decode to the text, and the text encodes back to
  // exactly those bytes.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(decoded(c.bytes, c.encoding), c.text);
    EXPECT_EQ(encodeScript(c.text, c.encoding), c.bytes);
  }
}

TEST(Encoding, ValidUtf8ComesBackAsItself) {
  // The last sample is built with an explicit length of 4 so its NUL byte is kept. The samples
  // include a leading byte-order mark and a four-byte sequence, and all must pass through
  // unchanged.
  for (const std::string_view bytes :
       {std::string_view("bind \"a\" \"say caf\xC3\xA9\"\r\n"), std::string_view("\xE2\x88\x9A"),
        std::string_view("\xEF\xBB\xBFsay \xF0\x9F\x98\x80"), std::string_view("\xF4\x8F\xBF\xBF"),
        std::string_view("a\0\xC2\x80", 4)}) {
    SCOPED_TRACE(bytes);
    // ASSERT_TRUE ends the whole test, not only this sample, when isValidUtf8 rejects a sample.
    ASSERT_TRUE(isValidUtf8(bytes));
    const std::string text = decoded(bytes, Encoding::Utf8);
    EXPECT_EQ(text, bytes);
    EXPECT_EQ(findUnencodable(text, Encoding::Utf8), std::nullopt);
    EXPECT_EQ(encodeScript(text, Encoding::Utf8), bytes);
  }
}

TEST(Encoding, DetectsUtf8OnlyWhereTheBytesAreValidUtf8BeyondAscii) {
  struct Case {
    std::string_view bytes;
    Encoding detected;
  };
  // Empty input and plain ASCII both give Latin1, so UTF-8 is chosen only when bytes beyond ASCII
  // form valid UTF-8. Any invalid sequence, even one after valid ones, falls back to Latin1.
  const Case cases[] = {
      {"", Encoding::Latin1},
      {"bind \"a\" \"say hi\"\r\n", Encoding::Latin1},
      {"say \xE2\x88\x9A", Encoding::Utf8},
      {"say caf\xC3\xA9", Encoding::Utf8},
      {"say caf\xE9", Encoding::Latin1},
      {"\xE2\x88", Encoding::Latin1},                  // cut short
      {"\xC0\xAF", Encoding::Latin1},                  // overlong
      {"\xED\xA0\x80", Encoding::Latin1},              // a surrogate
      {"\xF4\x90\x80\x80", Encoding::Latin1},          // beyond U+10FFFF
      {"\xC3\xA9 then \xE9", Encoding::Latin1},        // valid, then not
      {"\xEF\xF0\xE8\xE2\xE5\xF2", Encoding::Latin1},  // Windows-1251 bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(detectEncoding(c.bytes), c.detected);
  }
  // Bytes that are not UTF-8 are not read as UTF-8 at all, rather than read with losses.
  EXPECT_EQ(decodeScript(std::string("caf\xE9"), Encoding::Utf8), std::nullopt);
}

TEST(Encoding, FindsTheFirstCharacterAnEncodingCannotHold) {
  struct Case {
    std::string_view text;
    Encoding encoding;
    std::optional<char32_t> character;
    // offset counts bytes of the UTF-8 text. In "say 5€", five one-byte characters come before the
    // euro sign, giving 5. In "привет é", six two-byte letters plus a space give 13.
    std::size_t offset = 0;
  };
  const Case cases[] = {
      {"plain ascii\r\n", Encoding::Latin1, std::nullopt},
      {"ÿ é ¤", Encoding::Latin1, std::nullopt},
      {"say 5€", Encoding::Latin1, U'€', 5},
      {"say 5€", Encoding::Windows1252, std::nullopt},
      {"say 5€", Encoding::Windows1251, std::nullopt},
      {"é€😀", Encoding::Windows1252, U'😀', 5},
      {"привет", Encoding::Latin1, U'п', 0},
      {"привет", Encoding::Windows1252, U'п', 0},
      {"привет é", Encoding::Windows1251, U'é', 13},
      // The control of a byte that Windows-1252 defines is no character of it.
      {"a\u0080", Encoding::Windows1252, U'\u0080', 1},
      {"go 😀 ok", Encoding::Utf8, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in " + std::string(encodingName(c.encoding)));
    const auto found = findUnencodable(c.text, c.encoding);
    // ASSERT_EQ stops the test on a mismatch, so the dereference below never reads an empty
    // optional.
    ASSERT_EQ(found.has_value(), c.character.has_value());
    if (found) {
      EXPECT_EQ(found->character, *c.character);
      EXPECT_EQ(found->offset, c.offset);
    }
  }
}

TEST(Encoding, ShowsWhatAnEncodingCannotHoldAsQuestionMarks) {
  // Latin1 keeps é as its single byte 0xE9 and turns п and € into one '?' each. UTF-8 holds every
  // character, so the text passes through unchanged.
  EXPECT_EQ(encodeReplacing("say п 5€ é", Encoding::Latin1), "say ? 5? \xE9");
  EXPECT_EQ(encodeReplacing("say п 5€ é", Encoding::Utf8), "say п 5€ é");
}

TEST(Encoding, DescribesACharacterByCodeAndByItself) {
  // The result is "U+" plus at least four uppercase hex digits, more when the code needs them as
  // 1F600 shows, then the character itself in parentheses.
  EXPECT_EQ(describeCharacter(U'€'), "U+20AC (€)");
  EXPECT_EQ(describeCharacter(U'😀'), "U+1F600 (😀)");
  EXPECT_EQ(describeCharacter(U'Ā'), "U+0100 (Ā)");
  // Control characters are named by code alone: they would show as nothing.
  EXPECT_EQ(describeCharacter(0x01), "U+0001");
  EXPECT_EQ(describeCharacter(0x85), "U+0085");
}

}  // namespace
}  // namespace vornix
