#pragma once

#include <QAbstractListModel>
#include <memory>

#include "game/scripts_snapshot.h"

namespace vornix {

// The findings of one snapshot of the scripts, one row each: "config.cfg line 2: A is no key: the
// game ignores this bind". A row's text is written only when a view asks for it, so that a script
// with a great many findings costs the window's thread only the rows in sight.
class FindingsModel : public QAbstractListModel {
  Q_OBJECT

 public:
  using QAbstractListModel::QAbstractListModel;

  void show(std::shared_ptr<const console::ScriptsSnapshot> snapshot);
  [[nodiscard]] const console::Finding* findingAt(int row) const;

  [[nodiscard]] int rowCount(const QModelIndex& parent) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

 private:
  std::shared_ptr<const console::ScriptsSnapshot> snapshot_;
};

}  // namespace vornix
