#include "ui/script_check_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

#include "ui/artwork.h"
#include "ui/findings_model.h"
#include "ui/idle_refresh.h"
#include "ui/keyboard.h"
#include "ui/snapshot_worker.h"

namespace vornix {
namespace {

// Up to this many findings wrap to the window's width; beyond, each row keeps one line, its whole
// text in its tool tip, since wrapping needs the height of every row laid out at once.
constexpr std::size_t kWrappedFindingsAtMost = 2000;

}  // namespace

ScriptCheckWindow::ScriptCheckWindow(SnapshotWorker& snapshots)
    : QWidget(nullptr, Qt::Window),
      snapshots_(snapshots),
      list_(new QListView(this)),
      findings_(new FindingsModel(this)),
      summary_(new QLabel(this)) {
  setObjectName(QStringLiteral("scriptcheck"));
  setWindowTitle(QStringLiteral("Check Scripts"));
  setWindowIcon(programIcon());
  closeOnEscape(*this);
  setMinimumSize(680, 260);
  auto* layout = new QVBoxLayout(this);
  summary_->setObjectName(QStringLiteral("summary"));
  list_->setObjectName(QStringLiteral("findings"));
  list_->setAccessibleName(QStringLiteral("Findings"));
  list_->setModel(findings_);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A finding longer than the window is wide wraps, and wraps anew as the window is resized; only
  // a single word wider than the window leaves a scroll bar.
  list_->setResizeMode(QListView::Adjust);
  summary_->setBuddy(list_);
  layout->addWidget(summary_);
  layout->addWidget(list_, 1);
  connect(list_, &QListView::activated, this,
          [this](const QModelIndex& index) { activate(index.row()); });
  connect(list_, &QListView::clicked, this,
          [this](const QModelIndex& index) { activate(index.row()); });
  connect(&snapshots_, &SnapshotWorker::ready, this,
          [this](const std::shared_ptr<const console::ScriptsSnapshot>& snapshot) {
            if (isVisible()) {
              showFindings(snapshot);
            }
          });
  refresh_ = new IdleRefresh(*this, [this] { showCurrent(); });
}

void ScriptCheckWindow::scriptsChanged() {
  list_->setEnabled(false);
  refresh_->schedule();
}

void ScriptCheckWindow::showCurrent() {
  if (auto snapshot = snapshots_.current()) {
    showFindings(std::move(snapshot));
  } else {
    list_->setEnabled(false);
    snapshots_.request();
  }
}

void ScriptCheckWindow::showFindings(std::shared_ptr<const console::ScriptsSnapshot> snapshot) {
  const std::size_t count = snapshot->findings().size();
  const bool wraps = count <= kWrappedFindingsAtMost;
  list_->setWordWrap(wraps);
  list_->setUniformItemSizes(!wraps);
  findings_->show(std::move(snapshot));
  list_->setEnabled(true);
  summary_->setText(count == 0   ? QStringLiteral("Nothing found: the game reads both "
                                                    "scripts as they look.")
                    : count == 1 ? QStringLiteral("1 finding:")
                                 : QStringLiteral("%1 findings:").arg(count));
}

void ScriptCheckWindow::activate(int row) {
  if (const console::Finding* finding = findings_->findingAt(row)) {
    emit lineRequested(finding->script, static_cast<int>(finding->line));
  }
}

void ScriptCheckWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  emit discarded();
}

}  // namespace vornix
