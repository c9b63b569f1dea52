#include "ui/script_check_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "composer/session.h"
#include "ui/idle_refresh.h"
#include "ui/keyboard.h"

namespace vornix {

ScriptCheckWindow::ScriptCheckWindow(const Session& session, QWidget* parent)
    : QWidget(parent, Qt::Tool),
      session_(session),
      list_(new QListWidget(this)),
      summary_(new QLabel(this)) {
  setObjectName(QStringLiteral("scriptcheck"));
  setWindowTitle(QStringLiteral("Check Scripts"));
  closeOnEscape(*this);
  setMinimumSize(680, 260);
  auto* layout = new QVBoxLayout(this);
  summary_->setObjectName(QStringLiteral("summary"));
  list_->setObjectName(QStringLiteral("findings"));
  list_->setAccessibleName(QStringLiteral("Findings"));
  // A finding longer than the window is wide wraps, and wraps anew as the window is resized; only
  // a single word wider than the window leaves a scroll bar.
  list_->setWordWrap(true);
  list_->setResizeMode(QListView::Adjust);
  summary_->setBuddy(list_);
  layout->addWidget(summary_);
  layout->addWidget(list_, 1);
  connect(list_, &QListWidget::itemActivated, this,
          [this](const QListWidgetItem* item) { activate(list_->row(item)); });
  connect(list_, &QListWidget::itemClicked, this,
          [this](const QListWidgetItem* item) { activate(list_->row(item)); });
  refresh_ = new IdleRefresh(*this, [this] { showFindings(); });
}

void ScriptCheckWindow::scriptsChanged() {
  refresh_->schedule();
}

void ScriptCheckWindow::showFindings() {
  const console::ScriptsReading& reading = session_.scriptsReading();
  findings_ = console::checkScripts(reading);
  list_->clear();
  for (const console::Finding& finding : findings_) {
    const std::string_view script = console::scriptName(finding.script);
    list_->addItem(QString::fromUtf8(script.data(), static_cast<qsizetype>(script.size())) +
                   QStringLiteral(" line ") + QString::number(finding.line) + QStringLiteral(": ") +
                   QString::fromStdString(console::messageOf(finding, reading)));
  }
  summary_->setText(findings_.empty()       ? QStringLiteral("Nothing found: the game reads both "
                                                                   "scripts as they look.")
                    : findings_.size() == 1 ? QStringLiteral("1 finding:")
                                            : QStringLiteral("%1 findings:").arg(findings_.size()));
}

void ScriptCheckWindow::activate(int row) {
  if (row >= 0 && static_cast<std::size_t>(row) < findings_.size()) {
    const console::Finding& finding = findings_[static_cast<std::size_t>(row)];
    emit lineRequested(finding.script, static_cast<int>(finding.line));
  }
}

void ScriptCheckWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  emit discarded();
}

}  // namespace vornix
