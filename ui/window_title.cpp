#include "ui/window_title.h"

#include <QFileInfo>

#include "documents/script_document.h"

namespace vornix {
namespace {

// Save writes to the file its dialog last named once the script has a file of its own.
QString fileNameOf(const ScriptDocument& document) {
  if (document.path().empty()) {
    return QString::fromStdString(document.defaultFileName());
  }
  return QFileInfo(QString::fromStdString(document.currentFileName())).fileName();
}

QString titlePart(const ScriptDocument& document) {
  return fileNameOf(document) + (document.isChanged() ? QStringLiteral("*") : QString());
}

}  // namespace

QString mainWindowTitle(const ScriptDocument& autoexec, const ScriptDocument& config) {
  const QString separator = QStringLiteral(" \u2014 ");
  return titlePart(autoexec) + separator + titlePart(config) + separator + QStringLiteral("Vornix");
}

}  // namespace vornix
