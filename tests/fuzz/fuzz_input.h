#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "text/encoding.h"

namespace vornix::fuzz {

// Turns the fuzzer's bytes into the program's kinds of input.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  [[nodiscard]] bool empty() const { return at_ >= size_; }

  std::uint8_t byte() { return empty() ? 0 : data_[at_++]; }

  // A UTF-8 text of at most `limit` characters: bytes as Latin-1, with 0xFF followed by a byte
  // standing for a character beyond Latin-1, as typing in a pane can give.
  std::string text(std::size_t limit) {
    const std::size_t length = byte() % (limit + 1);
    std::string latin1;
    std::string utf8;
    for (std::size_t i = 0; i < length && !empty(); ++i) {
      const std::uint8_t b = byte();
      if (b == 0xFF && !empty()) {
        utf8 += *decodeScript(std::move(latin1), Encoding::Latin1);
        latin1.clear();
        utf8 += kBeyondLatin1[byte() % kBeyondLatin1.size()];
        continue;
      }
      latin1.push_back(static_cast<char>(b));
    }
    return utf8 + *decodeScript(std::move(latin1), Encoding::Latin1);
  }

 private:
  static constexpr std::array<const char*, 3> kBeyondLatin1 = {"\u20AC", "\u0416", "\u4E2D"};

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

}  // namespace vornix::fuzz
