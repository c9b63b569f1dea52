#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vornix {

enum class MessageIcon { Information, Exclamation, None };

enum class PromptAnswer { Yes, No, Cancel };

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

// Everything the logic needs from a person. The window implements it with real dialogs, tests
// with scripted answers. Every message box and prompt carries the title "Vornix"; texts are UTF-8.
class Interaction {
 public:
  Interaction() = default;
  Interaction(const Interaction&) = delete;
  Interaction& operator=(const Interaction&) = delete;
  Interaction(Interaction&&) = delete;
  Interaction& operator=(Interaction&&) = delete;
  virtual ~Interaction() = default;

  virtual void beep() = 0;
  // A message box with one OK button.
  virtual void message(std::string_view text, MessageIcon icon) = 0;
  // A message box with Yes, No and Cancel (Yes the default) and the exclamation icon.
  virtual PromptAnswer prompt(std::string_view text) = 0;
  // An open dialog for "*.cfg" files, showing `preset` as the file name; nullopt when cancelled.
  virtual std::optional<std::string> openFile(std::string_view preset) = 0;
  // A save dialog for "*.cfg" files that asks before it replaces an existing file.
  virtual std::optional<std::string> saveFile(std::string_view preset) = 0;
  // The font dialog, starting from `current`; nullopt when cancelled.
  virtual std::optional<FontChoice> chooseFont(const FontChoice& current) = 0;
  // Gives the input focus to the control of the main window with this name.
  virtual void focus(std::string_view control) = 0;
};

}  // namespace vornix
