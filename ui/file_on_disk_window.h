#pragma once

#include <QString>
#include <QWidget>

#include "documents/interaction.h"

class QLabel;

namespace vornix {

class ScriptEdit;

// `ondisk`: a script's file as it stood on disk when the user chose to see both texts, read-only,
// with the lines that Vornix's text lacks marked. Vornix's own text stays in the main window.
class FileOnDiskWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FileOnDiskWindow(QWidget* parent);

  // Shows the file's text in place of what the window showed before.
  void showFile(const FileOnDisk& file);
  [[nodiscard]] const QString& path() const { return path_; }

 private:
  QString path_;
  QLabel* summary_;
  ScriptEdit* text_;
};

}  // namespace vornix
