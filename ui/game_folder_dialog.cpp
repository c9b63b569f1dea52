/*
 * Lets the user pick the game's cstrike folder from the folders found or through a directory
 * picker; either way the folder goes into chosen_ before the dialog is accepted, and ask() returns
 * it only then. With nothing found, the label asks for a folder, Open stays disabled and Other
 * Folder is the default button.
 */
#include "ui/game_folder_dialog.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vornix {

GameFolderDialog::GameFolderDialog(const QStringList& found, QWidget* parent)
    : QDialog(parent), folders_(new QListWidget(this)) {
  setObjectName(QStringLiteral("gamefolder"));
  setWindowTitle(QStringLiteral("Open Game Folder"));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(
      found.isEmpty()
          ? QStringLiteral("No game folder was found where the game is usually installed. Choose "
                           "its cstrike folder:")
          : QStringLiteral("Open autoexec.cfg and config.cfg of the game's &cstrike folder:"),
      this);
  label->setWordWrap(true);
  label->setBuddy(folders_);
  folders_->setObjectName(QStringLiteral("folders"));
  folders_->setAccessibleName(QStringLiteral("Game folders"));
  folders_->addItems(found);
  // Selects the first folder found, so Open works without a click; an empty list has no row to
  // select.
  folders_->setCurrentRow(0);
  layout->addWidget(label);
  layout->addWidget(folders_, 1);
  auto* buttons = new QDialogButtonBox(this);
  open_ = buttons->addButton(QStringLiteral("&Open"), QDialogButtonBox::AcceptRole);
  open_->setObjectName(QStringLiteral("open"));
  open_->setEnabled(!found.isEmpty());
  QPushButton* other =
      buttons->addButton(QStringLiteral("Other &Folder…"), QDialogButtonBox::ActionRole);
  other->setObjectName(QStringLiteral("other"));
  buttons->addButton(QDialogButtonBox::Cancel);
  layout->addWidget(buttons);
  (found.isEmpty() ? other : open_)->setDefault(true);
  // The button box's accepted signal is left unconnected: Open accepts only through openSelected,
  // which sets chosen_ first.
  connect(open_, &QPushButton::clicked, this, &GameFolderDialog::openSelected);
  connect(other, &QPushButton::clicked, this, &GameFolderDialog::chooseOther);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Double-clicking a folder, or pressing Enter on it, opens it as Open does.
  connect(folders_, &QListWidget::itemActivated, this, &GameFolderDialog::openSelected);
  resize(560, 260);
}

void GameFolderDialog::openSelected() {
  // With no current folder the dialog stays open.
  if (const QListWidgetItem* item = folders_->currentItem()) {
    chosen_ = item->text();
    accept();
  }
}

void GameFolderDialog::chooseOther() {
  const QString folder =
      QFileDialog::getExistingDirectory(this, QStringLiteral("Choose the Game's cstrike Folder"));
  // An empty path means the picker was cancelled, which leaves this dialog open to choose again.
  if (!folder.isEmpty()) {
    chosen_ = folder;
    accept();
  }
}

std::optional<QString> GameFolderDialog::ask(const QStringList& found, QWidget* parent) {
  GameFolderDialog dialog(found, parent);
  if (dialog.exec() != QDialog::Accepted) {
    return std::nullopt;
  }
  return dialog.chosen();
}

}  // namespace vornix
