#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ui/font_choice.h"

namespace vornix::testing {

// A font as a test names it or finds it drawn: what a scenario's `answer-font` and
// `expect-font` write, and what a control shows.
struct FontRecord {
  std::string face;
  double size = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  std::optional<std::uint32_t> color;  // 0xRRGGBB, only where named

  bool operator==(const FontRecord&) const = default;
};

// The effects by the words that name them, in the order a description lists them.
struct FontEffect {
  const char* word;
  bool FontRecord::*flag;
};
inline constexpr std::array kFontEffects = {
    FontEffect{"bold", &FontRecord::bold},
    FontEffect{"italic", &FontRecord::italic},
    FontEffect{"underline", &FontRecord::underline},
    FontEffect{"strikeout", &FontRecord::strikeout},
};

// A colour left unnamed is the font dialog's own, black; and black goes unnamed.
inline FontChoice choiceOf(const FontRecord& font) {
  return {font.face,
          font.size,
          font.bold,
          font.italic,
          font.underline,
          font.strikeout,
          font.color.value_or(0)};
}
inline FontRecord recordOf(const FontChoice& font) {
  return {font.face,
          font.points,
          font.bold,
          font.italic,
          font.underline,
          font.strikeout,
          font.color != 0 ? std::optional(font.color) : std::nullopt};
}

}  // namespace vornix::testing
