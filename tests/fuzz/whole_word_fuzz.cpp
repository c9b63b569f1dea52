// The whole-word find, in blocks of every width, against a plain reference: the same answer on
// every input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "text/text_encoding.h"
#include "text/whole_word.h"

namespace {

// A decoded character together with the byte offset of its first byte.
struct Character {
  char32_t value;
  std::size_t offset;  // in the UTF-8 text
};

// Decodes valid UTF-8, the only text the program holds.
std::u32string decode(std::string_view utf8, std::basic_string<std::size_t>* offsets) {
  std::u32string characters;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    // The sequence length comes from the lead byte alone: below 0x80 gives 1, below 0xE0 gives 2,
    // below 0xF0 gives 3, and anything else gives 4. For example, 0xD0 gives 2.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask keeps the payload bits of the lead byte: length 2 gives 0xFF >> 3 = 0x1F, length 3
    // gives 0x0F and length 4 gives 0x07.
    char32_t value = length == 1 ? lead : lead & (0xFFU >> (length + 1));
    for (std::size_t i = 1; i < length; ++i) {
      // Each continuation byte adds its low six bits. For example, D0 96 gives (0x10 << 6) | 0x16
      // = 0x416.
      value = (value << 6U) | (static_cast<unsigned char>(utf8[at + i]) & 0x3FU);
    }
    characters.push_back(value);
    if (offsets != nullptr) {
      offsets->push_back(at);
    }
    at += length;
  }
  return characters;
}

// Lowers ASCII A to Z and Latin-1 0xC0 to 0xDE by 0x20, except 0xD7, which has no lower-case
// partner. Every other character is returned as it is.
char32_t lower(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
    return c + 0x20;
  }
  return c;
}

// Brute force: tries each character position in turn, compares through lower(), and accepts a
// match only when non-word characters or the text's ends lie on both sides. It returns the byte
// offset of the first such match; an empty word or one longer than the text finds nothing.
std::optional<std::size_t> referenceFind(std::string_view text, std::string_view word) {
  std::basic_string<std::size_t> offsets;
  const std::u32string t = decode(text, &offsets);
  const std::u32string w = decode(word, nullptr);
  if (w.empty() || w.size() > t.size()) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i + w.size() <= t.size(); ++i) {
    bool same = true;
    for (std::size_t j = 0; j < w.size() && same; ++j) {
      same = lower(t[i + j]) == lower(w[j]);
    }
    const bool before = i == 0 || !vornix::isWordCharacter(t[i - 1]);
    const bool after = i + w.size() == t.size() || !vornix::isWordCharacter(t[i + w.size()]);
    if (same && before && after) {
      return offsets[i];
    }
  }
  return std::nullopt;
}

}  // namespace

// The word has at most 12 characters and the text at most 4096, both built by Input::text. Each
// block width must give exactly the reference's answer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vornix::fuzz::Input input(data, size);
  const std::string word = input.text(12);
  const std::string text = input.text(4096);
  const std::optional<std::size_t> expected = referenceFind(text, word);
  for (const auto blocks : {vornix::ScanBlocks::Widest, vornix::ScanBlocks::Sixteen}) {
    if (vornix::findWholeWord(text, word, blocks) != expected) {
      std::abort();
    }
  }
  return 0;
}
