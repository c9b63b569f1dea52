/*
 * Shows a script's file as it was read from disk in a read-only, fixed-width pane, with a wrapped
 * summary above it naming the lines that differ from Vornix's text. showFile replaces the path,
 * title, text, summary and marks all at once. The differing line indices arrive zero-based and are
 * shown one-based, both in the summary and in the marks.
 */
#include "ui/file_on_disk_window.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

#include "ui/keyboard.h"
#include "ui/pane_text.h"
#include "ui/script_edit.h"

namespace vornix {
namespace {

// Past this many, the summary names the first ones and counts the rest: the marks show them all.
constexpr std::size_t kLinesNamed = 10;

QString summaryOf(const std::vector<std::size_t>& differing) {
  if (differing.empty()) {
    return QStringLiteral("No line of the file differs from Vornix's text.");
  }
  if (differing.size() == 1) {
    return QStringLiteral("Line %1 differs from Vornix's text and is marked.")
        .arg(differing.front() + 1);
  }
  QStringList named;
  for (std::size_t index = 0; index < differing.size() && index < kLinesNamed; ++index) {
    named << QString::number(differing[index] + 1);
  }
  QString lines;
  if (differing.size() > kLinesNamed) {
    lines = named.join(QStringLiteral(", ")) +
            QStringLiteral(" and %1 more").arg(differing.size() - kLinesNamed);
  } else {
    // For two to ten lines, the last number is taken off so that it follows "and" rather than a
    // comma.
    const QString last = named.takeLast();
    lines = named.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
  }
  return QStringLiteral("Lines %1 differ from Vornix's text and are marked.").arg(lines);
}

}  // namespace

FileOnDiskWindow::FileOnDiskWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool), summary_(new QLabel(this)), text_(new ScriptEdit(this)) {
  setObjectName(QStringLiteral("ondisk"));
  closeOnEscape(*this);
  setMinimumSize(520, 360);
  summary_->setObjectName(QStringLiteral("summary"));
  summary_->setWordWrap(true);
  text_->setObjectName(QStringLiteral("filetext"));
  text_->setAccessibleName(QStringLiteral("The file's text"));
  text_->setReadOnly(true);
  text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  summary_->setBuddy(text_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addWidget(text_, 1);
}

void FileOnDiskWindow::showFile(const FileOnDisk& file) {
  path_ = QFile::decodeName(file.path.c_str());
  setWindowTitle(QFileInfo(path_).fileName() + QStringLiteral(" on Disk"));
  text_->setScriptText(pane_text::fromDocument(file.text));
  summary_->setText(summaryOf(file.differingLines));
  std::vector<ScriptEdit::LineStretch> marks;
  for (const std::size_t line : file.differingLines) {
    // Each differing line is marked as a stretch that runs from that line to itself.
    marks.push_back(text_->blocksOfLines(static_cast<int>(line), static_cast<int>(line)));
  }
  text_->markLines(std::move(marks));
}

}  // namespace vornix
