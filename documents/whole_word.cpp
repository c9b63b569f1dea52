#include "whole_word.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "text_encoding.h"

namespace vornix {
namespace {

constexpr unsigned char kLatin1Lead = 0xC3;  // UTF-8 lead byte of U+00C0 to U+00FF

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0U) == 0x80U;
}

// Folds one byte of UTF-8 to lower case; `previous` is the byte before it.
unsigned char foldByte(unsigned char byte, unsigned char previous) {
  if (byte >= 'A' && byte <= 'Z') {
    return static_cast<unsigned char>(byte + ('a' - 'A'));
  }
  // U+00C0 to U+00DE, all capital letters but U+00D7 (the multiplication sign).
  if (previous == kLatin1Lead && byte >= 0x80 && byte <= 0x9E && byte != 0x97) {
    return static_cast<unsigned char>(byte + 0x20);
  }
  return byte;
}

char32_t decodeBackward(std::string_view text, std::size_t end) {
  std::size_t start = end - 1;
  while (start > 0 && end - start < 4 && isContinuation(static_cast<unsigned char>(text[start]))) {
    --start;
  }
  return decodeUtf8(text, start).character;
}

bool matchesAt(std::string_view text, std::size_t at, std::string_view word) {
  unsigned char previousText = at > 0 ? static_cast<unsigned char>(text[at - 1]) : 0;
  unsigned char previousWord = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const auto t = static_cast<unsigned char>(text[at + i]);
    const auto w = static_cast<unsigned char>(word[i]);
    if (foldByte(t, previousText) != foldByte(w, previousWord)) {
      return false;
    }
    previousText = t;
    previousWord = w;
  }
  return true;
}

bool standsAlone(std::string_view text, std::size_t at, std::size_t length) {
  if (at > 0 && isWordCharacter(decodeBackward(text, at))) {
    return false;
  }
  const std::size_t end = at + length;
  return end >= text.size() || !isWordCharacter(decodeUtf8(text, end).character);
}

CaseInsensitiveFinder::Probe probeOf(unsigned char byte) {
  const unsigned char lower = foldByte(byte, 0);
  // Bytes beyond ASCII fold in pairs 0x20 apart (the second bytes of Latin-1 letters).
  const bool folds = (lower >= 'a' && lower <= 'z') || byte >= 0x80;
  const auto mask = static_cast<unsigned char>(folds ? 0x20 : 0);
  return {mask, static_cast<unsigned char>(lower | mask)};
}

// Sixteen bytes at a time, in the compiler's portable vectors: the scan runs at the speed of
// memory, where a byte-by-byte scan or a memchr per letter case stops at every common letter.
using Block = unsigned char __attribute__((vector_size(16)));
constexpr std::size_t kBlockSize = sizeof(Block);

Block load(const char* at) {
  Block block;
  std::memcpy(&block, at, kBlockSize);
  return block;
}

Block filled(unsigned char byte) {
  Block block;
  for (std::size_t i = 0; i < kBlockSize; ++i) {
    block[i] = byte;
  }
  return block;
}

}  // namespace

bool isWordCharacter(char32_t character) {
  if (character < 0x80) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           (character >= '0' && character <= '9') || character == '_';
  }
  if (character <= 0xFF) {
    return character == 0xAA || character == 0xB5 || character == 0xBA ||
           (character >= 0xC0 && character != 0xD7 && character != 0xF7);
  }
  // Other scripts: counted as letters, so that a name in them is one word.
  return true;
}

CaseInsensitiveFinder::CaseInsensitiveFinder(std::string_view text, std::string_view word)
    : text_(text), word_(word) {
  if (!word_.empty()) {
    first_ = probeOf(static_cast<unsigned char>(word_.front()));
    middle_ = probeOf(static_cast<unsigned char>(word_[word_.size() / 2]));
    last_ = probeOf(static_cast<unsigned char>(word_.back()));
  }
}

// Compares three of the word's bytes at sixteen places at once, four blocks in a row before looking
// at any, and the whole word only where all three agree.
std::optional<std::size_t> CaseInsensitiveFinder::next(std::size_t from) {
  if (word_.empty() || word_.size() > text_.size()) {
    return std::nullopt;
  }
  const std::size_t starts = text_.size() - word_.size() + 1;
  const std::size_t middleOffset = word_.size() / 2;
  const std::size_t lastOffset = word_.size() - 1;
  const char* const data = text_.data();
  const Block firstMask = filled(first_.mask);
  const Block firstValue = filled(first_.value);
  const Block middleMask = filled(middle_.mask);
  const Block middleValue = filled(middle_.value);
  const Block lastMask = filled(last_.mask);
  const Block lastValue = filled(last_.value);
  const auto agree = [&](std::size_t at) {
    return ((load(data + at) | firstMask) == firstValue) &
           ((load(data + at + middleOffset) | middleMask) == middleValue) &
           ((load(data + at + lastOffset) | lastMask) == lastValue);
  };
  using Agreement = decltype(agree(0));
  constexpr std::size_t kRun = 4;
  std::size_t at = from;
  for (; at + kRun * kBlockSize <= starts; at += kRun * kBlockSize) {
    std::array<Agreement, kRun> runs{};
    Agreement any{};
    for (std::size_t block = 0; block < kRun; ++block) {
      runs[block] = agree(at + block * kBlockSize);
      any |= runs[block];
    }
    std::array<std::uint64_t, 2> anyHalves{};
    std::memcpy(anyHalves.data(), &any, sizeof(anyHalves));
    if ((anyHalves[0] | anyHalves[1]) == 0) {
      continue;
    }
    std::array<std::uint64_t, 2 * kRun> halves{};
    std::memcpy(halves.data(), runs.data(), sizeof(halves));
    for (std::size_t half = 0; half < halves.size(); ++half) {
      // Each place that agrees is a byte of eight set bits.
      for (std::uint64_t bits = halves[half]; bits != 0;) {
        const auto byte = static_cast<std::size_t>(std::countr_zero(bits)) / 8;
        const std::size_t start = at + half * 8 + byte;
        if (matchesAt(text_, start, word_)) {
          return start;
        }
        bits &= ~(std::uint64_t{0xFF} << (byte * 8));
      }
    }
  }
  for (; at < starts; ++at) {
    if (matchesAt(text_, at, word_)) {
      return at;
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> findWholeWord(std::string_view text, std::string_view word) {
  CaseInsensitiveFinder finder(text, word);
  for (auto at = finder.next(0); at; at = finder.next(*at + 1)) {
    if (standsAlone(text, *at, word.size())) {
      return at;
    }
  }
  return std::nullopt;
}

}  // namespace vornix
