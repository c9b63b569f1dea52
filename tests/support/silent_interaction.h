#pragma once

#include "composer/composer_feedback.h"
#include "documents/interaction.h"

namespace vornix::testing {

// A user who presses OK at every message and cancels every question and dialog.
class SilentInteraction final : public Interaction, public ComposerFeedback {
 public:
  void beep() override {}
  void message(std::string_view /*text*/, MessageIcon /*icon*/) override {}
  PromptAnswer prompt(std::string_view /*text*/) override { return PromptAnswer::Cancel; }
  std::optional<std::string> openFile(std::string_view /*preset*/,
                                      std::string_view /*folder*/) override {
    return {};
  }
  std::optional<std::string> saveFile(std::string_view /*preset*/,
                                      std::string_view /*folder*/) override {
    return {};
  }
  std::optional<std::string> chooseGameFolder(const std::vector<std::string>& /*found*/) override {
    return {};
  }
  void showFileOnDisk(const FileOnDisk& /*file*/) override {}
  void focus(std::string_view /*control*/) override {}
};

}  // namespace vornix::testing
