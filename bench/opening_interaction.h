#pragma once

#include <string>
#include <utility>

#include "ui/user_dialogs.h"

namespace vornix::bench {

// A user who picks one file in every open dialog, presses OK at every message, discards unsaved
// changes and cancels every other dialog.
class OpeningInteraction final : public UserDialogs {
 public:
  explicit OpeningInteraction(std::string file = {}) : file_(std::move(file)) {}

  void beep() override {}
  void message(std::string_view /*text*/, MessageIcon /*icon*/) override {}
  PromptAnswer prompt(std::string_view /*text*/) override { return PromptAnswer::No; }
  std::optional<std::string> openFile(std::string_view /*preset*/,
                                      std::string_view /*folder*/) override {
    return file_;
  }
  std::optional<std::string> saveFile(std::string_view /*preset*/,
                                      std::string_view /*folder*/) override {
    return {};
  }
  std::optional<std::string> chooseGameFolder(const std::vector<std::string>& /*found*/) override {
    return {};
  }
  void showFileOnDisk(const FileOnDisk& /*file*/) override {}
  std::optional<FontChoice> chooseFont(const FontChoice& /*current*/) override { return {}; }
  void focus(std::string_view /*control*/) override {}

 private:
  std::string file_;
};

}  // namespace vornix::bench
