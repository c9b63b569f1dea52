#pragma once

#include "ui/user_dialogs.h"

namespace vornix {

// The program's questions and answers as the user sees them: message boxes, file and font
// dialogs, the system beep, and the focus given to a control of the main window.
class QtInteraction : public UserDialogs {
 public:
  void beep() override;
  void message(std::string_view text, MessageIcon icon) override;
  PromptAnswer prompt(std::string_view text) override;
  std::optional<std::string> openFile(std::string_view preset, std::string_view folder) override;
  std::optional<std::string> saveFile(std::string_view preset, std::string_view folder) override;
  std::optional<std::string> chooseGameFolder(const std::vector<std::string>& found) override;
  void showFileOnDisk(const FileOnDisk& file) override;
  std::optional<FontChoice> chooseFont(const FontChoice& current) override;
  void focus(std::string_view control) override;
};

}  // namespace vornix
