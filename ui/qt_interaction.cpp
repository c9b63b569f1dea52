#include "ui/qt_interaction.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

#include "ui/font_dialog.h"
#include "ui/game_folder_dialog.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"

namespace vornix {
namespace {

const QString kFilter = QStringLiteral("Configuration Files (*.cfg)");

QString fileNameOf(std::string_view path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

// A preset without a folder starts in the folder last used for the script.
QString startOf(std::string_view preset, std::string_view folder) {
  QString name = fileNameOf(preset);
  if (folder.empty() || QFileInfo(name).isAbsolute()) {
    return name;
  }
  return QDir(fileNameOf(folder)).filePath(name);
}

std::optional<std::string> chosen(const QString& fileName) {
  if (fileName.isEmpty()) {
    return std::nullopt;
  }
  return QFile::encodeName(fileName).toStdString();
}

// Runs a modal dialog until the user answers it, then gives the activation back to the window that
// had it, whatever the window manager does (without one, nothing is active after a dialog closes),
// so that the keyboard and the focus go back to a control there.
template <typename Dialog>
auto handingBack(Dialog&& dialog) {
  const QPointer<QWidget> active = QApplication::activeWindow();
  auto answer = dialog();
  if (active != nullptr) {
    active->activateWindow();
  }
  return answer;
}

int showModal(QMessageBox& box) {
  return handingBack([&box] { return box.exec(); });
}

}  // namespace

void QtInteraction::beep() {
  QApplication::beep();
}

void QtInteraction::message(std::string_view text, MessageIcon icon) {
  showModal(*makeMessageBox(text, icon, findMainWindow()));
}

PromptAnswer QtInteraction::prompt(std::string_view text) {
  return promptAnswerOf(showModal(*makePromptBox(text, findMainWindow())));
}

std::optional<std::string> QtInteraction::openFile(std::string_view preset,
                                                   std::string_view folder) {
  return chosen(handingBack([preset, folder] {
    return QFileDialog::getOpenFileName(findMainWindow(), QString(), startOf(preset, folder),
                                        kFilter);
  }));
}

std::optional<std::string> QtInteraction::saveFile(std::string_view preset,
                                                   std::string_view folder) {
  return chosen(handingBack([preset, folder] {
    return QFileDialog::getSaveFileName(findMainWindow(), QString(), startOf(preset, folder),
                                        kFilter);
  }));
}

std::optional<std::string> QtInteraction::chooseGameFolder(const std::vector<std::string>& found) {
  QStringList offered;
  for (const std::string& folder : found) {
    offered << QFile::decodeName(folder.c_str());
  }
  const auto folder =
      handingBack([&offered] { return GameFolderDialog::ask(offered, findMainWindow()); });
  return folder ? chosen(*folder) : std::nullopt;
}

void QtInteraction::showFileOnDisk(const FileOnDisk& file) {
  if (MainWindow* window = findMainWindow()) {
    window->showFileOnDisk(file);
  }
}

std::optional<FontChoice> QtInteraction::chooseFont(const FontChoice& current) {
  return handingBack([&current] { return FontDialog::ask(current, findMainWindow()); });
}

void QtInteraction::focus(std::string_view control) {
  if (MainWindow* window = findMainWindow()) {
    window->focusControl(control);
  }
}

}  // namespace vornix
