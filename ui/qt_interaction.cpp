#include "ui/qt_interaction.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>

#include "ui/font_dialog.h"
#include "ui/main_window.h"
#include "ui/message_boxes.h"

namespace vornix {
namespace {

const QString kFilter = QStringLiteral("Configuration Files (*.cfg)");

QString fileNameOf(std::string_view path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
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

std::optional<std::string> QtInteraction::openFile(std::string_view preset) {
  return chosen(handingBack([preset] {
    return QFileDialog::getOpenFileName(findMainWindow(), QString(), fileNameOf(preset), kFilter);
  }));
}

std::optional<std::string> QtInteraction::saveFile(std::string_view preset) {
  return chosen(handingBack([preset] {
    return QFileDialog::getSaveFileName(findMainWindow(), QString(), fileNameOf(preset), kFilter);
  }));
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
