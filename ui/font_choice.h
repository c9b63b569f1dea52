#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vornix {

// A font as the font dialog reports it; the colour is 0xRRGGBB.
struct FontChoice {
  std::string face;
  double points = 8;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeout = false;
  std::uint32_t color = 0x000000;

  bool operator==(const FontChoice&) const = default;
};

// The font dialog of the panes' font.
class FontChooser {
 public:
  FontChooser() = default;
  FontChooser(const FontChooser&) = delete;
  FontChooser& operator=(const FontChooser&) = delete;
  FontChooser(FontChooser&&) = delete;
  FontChooser& operator=(FontChooser&&) = delete;
  virtual ~FontChooser() = default;

  // Starts from `current`; nullopt when cancelled.
  virtual std::optional<FontChoice> chooseFont(const FontChoice& current) = 0;
};

}  // namespace vornix
