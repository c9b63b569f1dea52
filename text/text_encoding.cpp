#include "text/text_encoding.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>

namespace vornix {
namespace {

bool isAscii(unsigned char byte) {
  return byte < 0x80;
}

// The offset of the first byte from `from` on that is not ASCII, or the size. Eight bytes at a
// time: scripts are mostly ASCII and can be large.
std::size_t nextNonAscii(std::string_view text, std::size_t from) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  std::size_t at = from;
  for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, sizeof(word));
    if ((word & kHighBits) != 0) {
      break;
    }
  }
  while (at < text.size() && isAscii(static_cast<unsigned char>(text[at]))) {
    ++at;
  }
  return at;
}

void appendUtf8(std::string& out, char32_t value) {
  if (value < 0x80) {
    out.push_back(static_cast<char>(value));
  } else if (value < 0x800) {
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

}  // namespace

Decoded decodeUtf8(std::string_view utf8, std::size_t at) {
  const auto lead = static_cast<unsigned char>(utf8[at]);
  const Decoded itself{lead, 1};
  std::size_t continuation = 0;
  char32_t value = 0;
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

std::string latin1ToUtf8(std::string_view bytes) {
  std::size_t at = nextNonAscii(bytes, 0);
  if (at == bytes.size()) {
    return std::string(bytes);
  }
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  std::size_t copied = 0;
  while (at < bytes.size()) {
    out.append(bytes.substr(copied, at - copied));
    appendUtf8(out, static_cast<unsigned char>(bytes[at]));
    copied = at + 1;
    at = nextNonAscii(bytes, copied);
  }
  out.append(bytes.substr(copied));
  return out;
}

std::string latin1ToUtf8Taking(std::string&& bytes) {
  if (nextNonAscii(bytes, 0) == bytes.size()) {
    return std::move(bytes);
  }
  return latin1ToUtf8(std::string_view(bytes));
}

std::optional<Unencodable> findUnencodable(std::string_view utf8) {
  for (std::size_t at = nextNonAscii(utf8, 0); at < utf8.size(); at = nextNonAscii(utf8, at)) {
    const Decoded decoded = decodeUtf8(utf8, at);
    if (decoded.character > 0xFF || decoded.length == 1) {
      return Unencodable{decoded.character, at};
    }
    at += decoded.length;
  }
  return std::nullopt;
}

std::string utf8ToLatin1(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t copied = 0;
  for (std::size_t at = nextNonAscii(utf8, 0); at < utf8.size(); at = nextNonAscii(utf8, copied)) {
    out.append(utf8.substr(copied, at - copied));
    const Decoded decoded = decodeUtf8(utf8, at);
    assert(decoded.character <= 0xFF);
    out.push_back(static_cast<char>(static_cast<unsigned char>(decoded.character)));
    copied = at + decoded.length;
  }
  out.append(utf8.substr(std::min(copied, utf8.size())));
  return out;
}

std::string describeCharacter(char32_t character) {
  std::string text = "U+";
  // At least four hexadecimal digits, upper case.
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  int shift = 28;
  while (shift > 12 && (character >> static_cast<unsigned>(shift)) == 0) {
    shift -= 4;
  }
  for (; shift >= 0; shift -= 4) {
    text += kDigits[(character >> static_cast<unsigned>(shift)) & 0xFU];
  }
  if (character >= 0x20 && character != 0x7F && !(character >= 0x80 && character < 0xA0)) {
    text += " (";
    appendUtf8(text, character);
    text += ")";
  }
  return text;
}

}  // namespace vornix
