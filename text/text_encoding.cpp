/*
 * Provides the UTF-8 building blocks: finding the next byte beyond ASCII, writing a code point as
 * UTF-8, reading one character at an offset, and naming a character for messages. Decoding checks
 * only the structure of a sequence. Overlong forms, surrogates and values past U+10FFFF come back
 * as decoded, so callers have to refuse them themselves.
 */
#include "text/text_encoding.h"

#include <cstdint>
#include <cstring>

namespace vornix {
namespace {

bool isAscii(unsigned char byte) {
  return byte < 0x80;
}

}  // namespace

// Eight bytes at a time: scripts are mostly ASCII and can be large.
std::size_t nextNonAscii(std::string_view text, std::size_t from) {
  // The high bit of each of eight bytes: a word with any set holds a non-ASCII byte. From 0 in
  // "abcdefgh\xC3\xA9", the first word passes, the second breaks, and the byte loop returns 8.
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  std::size_t at = from;
  for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    // memcpy reads eight bytes at any alignment.
    std::memcpy(&word, text.data() + at, sizeof(word));
    if ((word & kHighBits) != 0) {
      break;
    }
  }
  // Finds the exact byte inside the word that broke the loop, or checks the last bytes too few for
  // a word.
  while (at < text.size() && isAscii(static_cast<unsigned char>(text[at]))) {
    ++at;
  }
  return at;
}

void appendUtf8(std::string& out, char32_t value) {
  if (value < 0x80) {
    out.push_back(static_cast<char>(value));
  } else if (value < 0x800) {
    // U+00E9: 0xE9 >> 6 is 3, giving C3, and 0xE9 & 0x3F is 0x29, giving A9.
    out.push_back(static_cast<char>(0xC0U | (value >> 6U)));
    out.push_back(static_cast<char>(0x80U | (value & 0x3FU)));
  } else if (value < 0x10000) {
    out.push_back(static_cast<char>(0xE0U | (value >> 12U)));
    out.push_back(static_cast<char>(0x80U | ((value >> 6U) & 0x3FU)));
    out.push_back(static_cast<char>(0x80U | (value & 0x3FU)));
  } else {
    out.push_back(static_cast<char>(0xF0U | (value >> 18U)));
    out.push_back(static_cast<char>(0x80U | ((value >> 12U) & 0x3FU)));
    out.push_back(static_cast<char>(0x80U | ((value >> 6U) & 0x3FU)));
    out.push_back(static_cast<char>(0x80U | (value & 0x3FU)));
  }
}

// Requires `at` to be within the text.
Decoded decodeUtf8(std::string_view utf8, std::size_t at) {
  const auto lead = static_cast<unsigned char>(utf8[at]);
  const Decoded itself{lead, 1};
  std::size_t continuation = 0;
  char32_t value = 0;
  // A continuation byte (0x80 to 0xBF) or a byte from 0xF8 on starts no sequence.
  if (lead < 0x80 || lead >= 0xF8 || lead < 0xC0) {
    return itself;
  }
  if (lead >= 0xF0) {
    continuation = 3;
    value = lead & 0x07U;
  } else if (lead >= 0xE0) {
    continuation = 2;
    value = lead & 0x0FU;
  } else {
    continuation = 1;
    value = lead & 0x1FU;
  }
  // The last continuation byte would lie past the end.
  if (at + continuation >= utf8.size()) {
    return itself;
  }
  for (std::size_t i = 1; i <= continuation; ++i) {
    const auto next = static_cast<unsigned char>(utf8[at + i]);
    if ((next & 0xC0U) != 0x80U) {
      return itself;
    }
    value = (value << 6U) | (next & 0x3FU);
  }
  return {value, continuation + 1};
}

std::string describeCharacter(char32_t character) {
  std::string text = "U+";
  // At least four hexadecimal digits, upper case.
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  // Skips leading zero digits but stops at shift 12, so four digits are always left. For 0xE9 this
  // gives "00E9", and for 0x1F600 it stops at 16 and gives "1F600".
  int shift = 28;
  while (shift > 12 && (character >> static_cast<unsigned>(shift)) == 0) {
    shift -= 4;
  }
  for (; shift >= 0; shift -= 4) {
    text += kDigits[(character >> static_cast<unsigned>(shift)) & 0xFU];
  }
  // Controls (below U+0020, U+007F and U+0080 to U+009F) get no drawn glyph.
  if (character >= 0x20 && character != 0x7F && !(character >= 0x80 && character < 0xA0)) {
    text += " (";
    appendUtf8(text, character);
    text += ")";
  }
  return text;
}

}  // namespace vornix
