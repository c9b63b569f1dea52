/*
 * A flat list model over a shared, read-only snapshot of script findings. show swaps in a new
 * snapshot inside a model reset, so views drop their old rows. Each row is one finding, shown and
 * given as its tool tip as "script line N: message".
 */
#include "ui/findings_model.h"

#include "game/script_check.h"

namespace vornix {

void FindingsModel::show(std::shared_ptr<const console::ScriptsSnapshot> snapshot) {
  beginResetModel();
  snapshot_ = std::move(snapshot);
  endResetModel();
}

const console::Finding* FindingsModel::findingAt(int row) const {
  // A row outside the snapshot, or having no snapshot at all, gives null, which data turns into an
  // empty variant.
  if (snapshot_ == nullptr || row < 0 || row >= rowCount({})) {
    return nullptr;
  }
  return &snapshot_->findings()[static_cast<std::size_t>(row)];
}

int FindingsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || snapshot_ == nullptr ? 0
                                                  : static_cast<int>(snapshot_->findings().size());
}

QVariant FindingsModel::data(const QModelIndex& index, int role) const {
  const console::Finding* finding = findingAt(index.row());
  if (finding == nullptr || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) {
    return {};
  }
  const std::string_view script = console::scriptName(finding->script);
  return QString::fromUtf8(script.data(), static_cast<qsizetype>(script.size())) +
         QStringLiteral(" line ") + QString::number(finding->line) + QStringLiteral(": ") +
         QString::fromStdString(console::messageOf(*finding, snapshot_->reading()));
}

}  // namespace vornix
