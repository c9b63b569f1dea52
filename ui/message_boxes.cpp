/*
 * Builds message boxes with a fixed title and plain text, handed to the caller as a unique_ptr.
 * makeMessageBox maps the program's icon enum to Qt's, and makePromptBox offers Yes, No and
 * Cancel. promptAnswerOf turns the button a prompt returns back into an answer.
 */
#include "ui/message_boxes.h"

#include <QMessageBox>
#include <array>
#include <utility>

namespace vornix {
namespace {

std::unique_ptr<QMessageBox> makeBox(std::string_view text, QMessageBox::Icon icon,
                                     QMessageBox::StandardButtons buttons, QWidget* parent) {
  QString shown = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  // CR LF pairs become single line feeds, so a text with Windows line ends shows each break once.
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  auto box = std::make_unique<QMessageBox>(icon, QStringLiteral("Vornix"), shown, buttons, parent);
  // Plain text, so any markup-like characters show literally.
  box->setTextFormat(Qt::PlainText);
  return box;
}

}  // namespace

std::unique_ptr<QMessageBox> makeMessageBox(std::string_view text, MessageIcon icon,
                                            QWidget* parent) {
  static constexpr std::array<std::pair<MessageIcon, QMessageBox::Icon>, 3> kIcons = {{
      {MessageIcon::Information, QMessageBox::Information},
      {MessageIcon::Exclamation, QMessageBox::Warning},
      {MessageIcon::None, QMessageBox::NoIcon},
  }};
  // An icon missing from the table leaves the box without an icon.
  QMessageBox::Icon shown = QMessageBox::NoIcon;
  for (const auto& [from, to] : kIcons) {
    if (from == icon) {
      shown = to;
    }
  }
  return makeBox(text, shown, QMessageBox::Ok, parent);
}

std::unique_ptr<QMessageBox> makePromptBox(std::string_view text, QWidget* parent) {
  auto box = makeBox(text, QMessageBox::Warning,
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent);
  box->setDefaultButton(QMessageBox::Yes);
  box->setEscapeButton(QMessageBox::Cancel);
  return box;
}

PromptAnswer promptAnswerOf(int button) {
  switch (button) {
    case QMessageBox::Yes:
      return PromptAnswer::Yes;
    case QMessageBox::No:
      return PromptAnswer::No;
    // Every other button value, including Cancel from Escape, counts as Cancel.
    default:
      return PromptAnswer::Cancel;
  }
}

}  // namespace vornix
