#include "text/whole_word.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

#include "text/text_encoding.h"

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

// One bit tells the letter cases apart, in ASCII and in the second bytes of Latin-1 letters: the
// scan sets it in every byte it compares, so that one mask serves every probe.
constexpr unsigned char kCaseBit = 0x20;

// How common a folded byte is in scripts and their chat text, roughly: blanks and the frequent
// letters of English most, digits and signs least.
int commonness(unsigned char probe) {
  constexpr std::string_view kMostCommonFirst = " etaoinsrhldcumfpgwybvkxjqz";
  const std::size_t at = kMostCommonFirst.find(static_cast<char>(probe));
  return at == std::string_view::npos ? 0 : static_cast<int>(kMostCommonFirst.size() - at);
}

unsigned char probeOf(unsigned char byte) {
  return foldByte(byte, 0) | kCaseBit;
}

// Many bytes at a time, in the compiler's portable vectors: the scan runs at the speed of memory,
// where a byte-by-byte scan or a memchr per letter case stops at every common letter. Every
// x86-64 processor compares sixteen bytes at once, most made since 2013 thirty-two (AVX2).
using Block16 = unsigned char __attribute__((vector_size(16)));
using Block32 = unsigned char __attribute__((vector_size(32)));

bool comparesWideBlocks() {
#if defined(__x86_64__)
  static const bool kWide = __builtin_cpu_supports("avx2");
  return kWide;
#else
  return false;
#endif
}

using Sought = CaseInsensitiveFinder::Sought;

// Compares the words' probes at a block's width of places at once, four blocks in a row before
// looking at any, and the whole word only where they all agree. Two words are compared by their
// two rarer probes each: the scan is bound by its comparisons, and a third probe each would cost
// more than the few places it turns away. Everything with a vector in it is written out here and
// inlined into the function that runs it: only there are the wide blocks the processor's own, and
// a function that took or gave one would change how it is called.
template <std::size_t count, typename Block>
[[gnu::always_inline]] inline std::optional<std::size_t> scanBlocks(
    std::string_view text, std::span<const Sought, count> sought, std::size_t from) {
  constexpr std::size_t kProbes = count == 1 ? 3 : 2;
  constexpr std::size_t kRun = 4;
  constexpr std::size_t kBlockSize = sizeof(Block);
  using Agreement = decltype(Block{} == Block{});  // each place that agrees: eight set bits
  using Words = std::array<std::uint64_t, kBlockSize / sizeof(std::uint64_t)>;
  std::array<std::array<std::size_t, kProbes>, count> offsets{};
  std::array<std::array<Block, kProbes>, count> probes{};
  std::size_t longest = 0;
  for (std::size_t i = 0; i < count; ++i) {
    for (std::size_t probe = 0; probe < kProbes; ++probe) {
      offsets[i][probe] = sought[i].probes[probe].offset;
      probes[i][probe] = Block{} + sought[i].probes[probe].byte;
    }
    longest = std::max(longest, sought[i].word.size());
  }
  const Block caseBit = Block{} + kCaseBit;
  const auto matchAt = [&](std::size_t at) {
    return std::any_of(sought.begin(), sought.end(), [&](const Sought& s) {
      return at + s.word.size() <= text.size() && matchesAt(text, at, s.word);
    });
  };
  // Where every word still fits in the text after the whole run.
  const std::size_t blockStarts = text.size() - longest + 1;
  std::size_t at = from;
  for (; at + kRun * kBlockSize <= blockStarts; at += kRun * kBlockSize) {
    std::array<Agreement, kRun> runs{};
    Agreement any{};
    for (std::size_t block = 0; block < kRun; ++block) {
      const char* const place = text.data() + at + block * kBlockSize;
      for (std::size_t i = 0; i < count; ++i) {
        Agreement all = ~Agreement{};
        for (std::size_t probe = 0; probe < kProbes; ++probe) {
          Block bytes;
          std::memcpy(&bytes, place + offsets[i][probe], kBlockSize);
          all &= (bytes | caseBit) == probes[i][probe];
        }
        runs[block] |= all;
      }
      any |= runs[block];
    }
    Words anyWords{};
    std::memcpy(anyWords.data(), &any, kBlockSize);
    if (std::all_of(anyWords.begin(), anyWords.end(), [](std::uint64_t w) { return w == 0; })) {
      continue;
    }
    std::array<std::uint64_t, kRun * anyWords.size()> words{};
    std::memcpy(words.data(), runs.data(), sizeof(words));
    for (std::size_t word = 0; word < words.size(); ++word) {
      for (std::uint64_t bits = words[word]; bits != 0;) {
        const auto byte = static_cast<std::size_t>(std::countr_zero(bits)) / 8;
        const std::size_t start = at + word * 8 + byte;
        if (matchAt(start)) {
          return start;
        }
        bits &= ~(std::uint64_t{0xFF} << (byte * 8));
      }
    }
  }
  for (; at < text.size(); ++at) {
    if (matchAt(at)) {
      return at;
    }
  }
  return std::nullopt;
}

template <std::size_t count>
#if defined(__x86_64__)
[[gnu::target("avx2")]]
#endif
std::optional<std::size_t>
scanWideBlocks(std::string_view text, std::span<const Sought, count> sought, std::size_t from) {
  return scanBlocks<count, Block32>(text, sought, from);
}

template <std::size_t count>
std::optional<std::size_t> scan(std::string_view text, std::span<const Sought, count> sought,
                                std::size_t from, bool wide) {
  return wide ? scanWideBlocks<count>(text, sought, from)
              : scanBlocks<count, Block16>(text, sought, from);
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

CaseInsensitiveFinder::CaseInsensitiveFinder(std::string_view text, std::string_view word,
                                             std::string_view otherWord, ScanBlocks blocks)
    : text_(text), wide_(blocks == ScanBlocks::Widest && comparesWideBlocks()) {
  for (const std::string_view sought : {word, otherWord}) {
    if (sought.empty() || sought.size() > text_.size()) {
      continue;
    }
    Sought& added = sought_[count_++];
    added.word = sought;
    std::size_t i = 0;
    for (const std::size_t offset : {std::size_t{0}, sought.size() / 2, sought.size() - 1}) {
      added.probes[i++] = Probe{offset, probeOf(static_cast<unsigned char>(sought[offset]))};
    }
    std::stable_sort(added.probes.begin(), added.probes.end(), [](const Probe& a, const Probe& b) {
      return commonness(a.byte) < commonness(b.byte);
    });
  }
}

std::optional<std::size_t> CaseInsensitiveFinder::next(std::size_t from) {
  switch (count_) {
    case 1:
      return scan(text_, std::span<const Sought, 2>(sought_).first<1>(), from, wide_);
    case 2:
      return scan(text_, std::span<const Sought, 2>(sought_), from, wide_);
    default:
      return std::nullopt;
  }
}

std::optional<std::size_t> findWholeWord(std::string_view text, std::string_view word,
                                         ScanBlocks blocks) {
  CaseInsensitiveFinder finder(text, word, {}, blocks);
  for (auto at = finder.next(0); at; at = finder.next(*at + 1)) {
    if (standsAlone(text, *at, word.size())) {
      return at;
    }
  }
  return std::nullopt;
}

}  // namespace vornix
