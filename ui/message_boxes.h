#pragma once

#include <memory>
#include <string_view>

#include "documents/interaction.h"

class QMessageBox;
class QWidget;

namespace vornix {

// A box with one OK button, titled "Vornix".
std::unique_ptr<QMessageBox> makeMessageBox(std::string_view text, MessageIcon icon,
                                            QWidget* parent);
// A box with Yes, No and Cancel (Yes the default; closing the box answers Cancel), titled "Vornix",
// with the exclamation icon.
std::unique_ptr<QMessageBox> makePromptBox(std::string_view text, QWidget* parent);
PromptAnswer promptAnswerOf(int button);

}  // namespace vornix
