#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>

class QListWidget;
class QPushButton;

namespace vornix {

// `gamefolder`: the game's `cstrike` folders found on this machine to choose from, and a button
// for any other folder.
class GameFolderDialog : public QDialog {
  Q_OBJECT

 public:
  GameFolderDialog(const QStringList& found, QWidget* parent);

  [[nodiscard]] const QString& chosen() const { return chosen_; }

  // Shows the dialog, modal; nullopt when the user cancels.
  static std::optional<QString> ask(const QStringList& found, QWidget* parent);

 private:
  void openSelected();
  void chooseOther();

  QListWidget* folders_;
  QPushButton* open_;
  QString chosen_;
};

}  // namespace vornix
