#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace vornix {

// How many bytes the scans below compare at once: the most this processor can, or the sixteen
// that every x86-64 processor can. Both find the same; the tests hold them to it.
enum class ScanBlocks { Widest, Sixteen };

// Finds `word` in the UTF-8 `text` as a whole word, ignoring letter case (ASCII and Latin-1
// letters). A match counts when the characters just before and just after it are not letters,
// digits or underscores, or are the ends of the text. Returns the byte offset of the first such
// match; an empty word finds nothing.
std::optional<std::size_t> findWholeWord(std::string_view text, std::string_view word,
                                         ScanBlocks blocks = ScanBlocks::Widest);

// Finds a word again and again, ignoring letter case as findWholeWord() does but wherever it
// stands, from places that only move forward: no part of the text is scanned twice. Given two
// words it finds either, in one pass: two look-ups in one text cost little more than one.
class CaseInsensitiveFinder {
 public:
  CaseInsensitiveFinder(std::string_view text, std::string_view word,
                        std::string_view otherWord = {}, ScanBlocks blocks = ScanBlocks::Widest);
  // The byte offset of the first match of a word at or after `from`; `from` never goes back.
  std::optional<std::size_t> next(std::size_t from);

  // Three bytes of a word as the scan compares them, its first, middle and last, the rarest in
  // text first: (byte | 0x20) == probe holds for the byte in either letter case, and for a few
  // others that the whole comparison turns away.
  struct Probe {
    std::size_t offset = 0;
    unsigned char byte = 0;
  };
  struct Sought {
    std::string_view word;
    std::array<Probe, 3> probes{};
  };

 private:
  std::string_view text_;
  std::array<Sought, 2> sought_{};
  std::size_t count_ = 0;  // the words sought, empty ones left out
  bool wide_ = false;      // blocks of thirty-two bytes
};

// True for the characters that continue a word: letters, digits and the underscore.
bool isWordCharacter(char32_t character);

}  // namespace vornix
