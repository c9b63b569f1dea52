/*
 * Converts a script's bytes between four encodings and the program's UTF-8 text, and finds what an
 * encoding cannot hold. One table row per encoding, indexed by the enumeration's value, gives its
 * name and, for a code page, what its bytes 0x80 to 0xFF stand for. UTF-8 has no such table and is
 * only checked. Decoding replaces each byte beyond ASCII with its character, copying ASCII runs
 * whole. Encoding maps each valid sequence back to a byte by searching the table. encodeScript()
 * expects a text that findUnencodable() has already passed.
 */
#include "text/encoding.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "text/code_pages.h"
#include "text/text_encoding.h"

namespace vornix {
namespace {

using code_pages::UpperHalf;

// Latin-1 stands for itself: entry i is U+0080 + i, so byte 0xE9 reads as U+00E9.
constexpr UpperHalf kLatin1 = [] {
  UpperHalf half{};
  for (std::size_t i = 0; i < half.size(); ++i) {
    half[i] = static_cast<char16_t>(0x80 + i);
  }
  return half;
}();

struct EncodingRow {
  Encoding encoding;
  std::string_view name;
  // What the bytes 0x80 to 0xFF stand for; none for UTF-8, which is no code page.
  const UpperHalf* upperHalf;
};

// rowOf() indexes this array by the enumeration's value, so the rows must follow kEncodings in
// order; the static_assert below enforces that at compile time.
constexpr std::array<EncodingRow, kEncodings.size()> kRows = {{
    {Encoding::Utf8, "UTF-8", nullptr},
    {Encoding::Latin1, "Latin-1", &kLatin1},
    {Encoding::Windows1251, "Windows-1251", &code_pages::kWindows1251},
    {Encoding::Windows1252, "Windows-1252", &code_pages::kWindows1252},
}};

constexpr bool rowsFollowEncodings() {
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    if (kRows[i].encoding != kEncodings[i] || static_cast<std::size_t>(kEncodings[i]) != i) {
      return false;
    }
  }
  return true;
}
static_assert(rowsFollowEncodings(), "one row per encoding, in the order of the enumeration");

const EncodingRow& rowOf(Encoding encoding) {
  return kRows[static_cast<std::size_t>(encoding)];
}

// A sequence from a byte beyond ASCII on that UTF-8 allows.
bool isValidSequence(const Decoded& decoded) {
  // Indexed by length: the smallest value each length may carry. A shorter form is overlong, so C0
  // 80 decodes to 0 with length 2 and is refused. A length of 1 past ASCII is a byte that starts
  // no sequence, so it is refused too.
  constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
  const char32_t value = decoded.character;
  return decoded.length > 1 && value >= kSmallest[decoded.length] && value <= 0x10FFFF &&
         (value < 0xD800 || value > 0xDFFF);
}

// The byte that stands for the character in the code page, if any.
std::optional<char> byteOf(char32_t character, const UpperHalf& half) {
  // ASCII is the same byte in every code page.
  if (character < 0x80) {
    return static_cast<char>(character);
  }
  // Most code pages keep Latin-1's letters where Latin-1 has them.
  if (character <= 0xFF && half[character - 0x80] == character) {
    return static_cast<char>(character);
  }
  // Otherwise searches all 128 entries; the index found gives the byte, so index 5 gives 0x85.
  const auto* found = std::find(half.begin(), half.end(), character);
  if (found == half.end()) {
    return std::nullopt;
  }
  return static_cast<char>(0x80 + (found - half.begin()));
}

std::string decodeCodePage(std::string&& bytes, const UpperHalf& half) {
  // A text with no byte beyond ASCII is already UTF-8 and is handed back without a copy.
  std::size_t at = nextNonAscii(bytes, 0);
  if (at == bytes.size()) {
    return std::move(bytes);
  }
  std::string out;
  // An eighth more room, since each byte past ASCII grows to two or three bytes of UTF-8.
  out.reserve(bytes.size() + bytes.size() / 8);
  std::size_t copied = 0;
  while (at < bytes.size()) {
    out.append(bytes, copied, at - copied);
    // Byte 0xE9 reads entry 0x69.
    appendUtf8(out, half[static_cast<unsigned char>(bytes[at]) - 0x80U]);
    copied = at + 1;
    at = nextNonAscii(bytes, copied);
  }
  out.append(bytes, copied);
  return out;
}

// Each character in the encoding; one it cannot hold becomes `missing`, or must not be there.
std::string encode(std::string_view utf8, Encoding encoding, std::optional<char> missing) {
  const UpperHalf* half = rowOf(encoding).upperHalf;
  std::string out;
  out.reserve(utf8.size());
  std::size_t copied = 0;
  // Jumps from one non-ASCII place to the next; the ASCII run between them is appended whole.
  for (std::size_t at = nextNonAscii(utf8, 0); at < utf8.size(); at = nextNonAscii(utf8, copied)) {
    out.append(utf8.substr(copied, at - copied));
    const Decoded decoded = decodeUtf8(utf8, at);
    const bool valid = isValidSequence(decoded);
    // A refused sequence consumes a single byte, so the scan still advances.
    const std::size_t length = valid ? decoded.length : 1;
    if (valid && half == nullptr) {
      out.append(utf8.substr(at, length));
    } else {
      // An invalid sequence gets no byte, even when the target is UTF-8.
      const std::optional<char> byte =
          valid && half != nullptr ? byteOf(decoded.character, *half) : std::nullopt;
      // encodeScript() passes no `missing`, so a text that findUnencodable() would reject fails
      // here in debug builds. Without assertions it falls back to '?'.
      assert(byte || missing);
      out.push_back(byte.value_or(missing.value_or('?')));
    }
    copied = at + length;
  }
  // Appends the ASCII that follows the last non-ASCII character.
  out.append(utf8.substr(std::min(copied, utf8.size())));
  return out;
}

}  // namespace

std::string_view encodingName(Encoding encoding) {
  return rowOf(encoding).name;
}

bool isValidUtf8(std::string_view bytes) {
  // Each step skips the whole sequence just checked, then looks for the next byte beyond ASCII.
  for (std::size_t at = nextNonAscii(bytes, 0); at < bytes.size(); at = nextNonAscii(bytes, at)) {
    const Decoded decoded = decodeUtf8(bytes, at);
    if (!isValidSequence(decoded)) {
      return false;
    }
    at += decoded.length;
  }
  return true;
}

Encoding detectEncoding(std::string_view bytes) {
  // An empty or all-ASCII text reads alike in every encoding, so it gets Latin-1.
  return nextNonAscii(bytes, 0) < bytes.size() && isValidUtf8(bytes) ? Encoding::Utf8
                                                                     : Encoding::Latin1;
}

std::optional<std::string> decodeScript(std::string&& bytes, Encoding encoding) {
  // A code page gives every byte a character, so only UTF-8 can fail.
  if (const UpperHalf* half = rowOf(encoding).upperHalf) {
    return decodeCodePage(std::move(bytes), *half);
  }
  if (!isValidUtf8(bytes)) {
    return std::nullopt;
  }
  return std::move(bytes);
}

std::optional<Unencodable> findUnencodable(std::string_view utf8, Encoding encoding) {
  const UpperHalf* half = rowOf(encoding).upperHalf;
  for (std::size_t at = nextNonAscii(utf8, 0); at < utf8.size(); at = nextNonAscii(utf8, at)) {
    const Decoded decoded = decodeUtf8(utf8, at);
    // For UTF-8, only invalid sequences are reported. The character given is what decodeUtf8()
    // returned, which is the byte's own value when the byte starts no sequence.
    if (!isValidSequence(decoded) || (half != nullptr && !byteOf(decoded.character, *half))) {
      return Unencodable{decoded.character, at};
    }
    at += decoded.length;
  }
  return std::nullopt;
}

std::string encodeScript(std::string_view utf8, Encoding encoding) {
  return encode(utf8, encoding, std::nullopt);
}

std::string encodeReplacing(std::string_view utf8, Encoding encoding) {
  return encode(utf8, encoding, '?');
}

}  // namespace vornix
