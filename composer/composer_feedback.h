#pragma once

#include <string_view>

#include "documents/interaction.h"

namespace vornix {

// What the composer shows a person beyond its fields: a beep when something is missing, a message
// box, and the focus given back to a control it refused.
class ComposerFeedback {
 public:
  ComposerFeedback() = default;
  ComposerFeedback(const ComposerFeedback&) = delete;
  ComposerFeedback& operator=(const ComposerFeedback&) = delete;
  ComposerFeedback(ComposerFeedback&&) = delete;
  ComposerFeedback& operator=(ComposerFeedback&&) = delete;
  virtual ~ComposerFeedback() = default;

  virtual void beep() = 0;
  // A message box with one OK button, titled "Vornix".
  virtual void message(std::string_view text, MessageIcon icon) = 0;
  // Gives the input focus to the control of the main window with this name.
  virtual void focus(std::string_view control) = 0;
};

}  // namespace vornix
