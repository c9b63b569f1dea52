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

// Shows a box until the user answers it, then gives the activation back to the window that had
// it, whatever the window manager does, so that the focus can go back to a control there.
int showModal(QMessageBox& box) {
  const QPointer<QWidget> active = QApplication::activeWindow();
  const int answer = box.exec();
  if (active != nullptr) {
    active->activateWindow();
  }
  return answer;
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
  return chosen(
      QFileDialog::getOpenFileName(findMainWindow(), QString(), fileNameOf(preset), kFilter));
}

std::optional<std::string> QtInteraction::saveFile(std::string_view preset) {
  return chosen(
      QFileDialog::getSaveFileName(findMainWindow(), QString(), fileNameOf(preset), kFilter));
}

std::optional<FontChoice> QtInteraction::chooseFont(const FontChoice& current) {
  return FontDialog::ask(current, findMainWindow());
}

void QtInteraction::focus(std::string_view control) {
  if (MainWindow* window = findMainWindow()) {
    window->focusControl(control);
  }
}

}  // namespace vornix
