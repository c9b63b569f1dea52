#pragma once

#include "composer/composer_feedback.h"
#include "documents/interaction.h"
#include "ui/font_choice.h"

namespace vornix {

// Everything the program asks of or shows a person outside its windows: the file commands'
// dialogs, the composer's beeps, messages and focus, and the font dialog. One message box serves
// both the file commands and the composer.
class UserDialogs : public Interaction, public ComposerFeedback, public FontChooser {
 public:
  void message(std::string_view text, MessageIcon icon) override = 0;
};

}  // namespace vornix
