#pragma once

#include <QObject>
#include <functional>
#include <vector>

#include "documents/recent_items.h"

class QMenu;
class QSettings;

namespace vornix {

class Session;

// File > Open Recent (`mnurecent`, items `mnurecent1` on): the scripts and game folders used
// last, kept in the program's settings together with the folder each script's file dialogs
// start in, so that both outlast the run.
class RecentMenu : public QObject {
  Q_OBJECT

 public:
  // Adds the menu to `fileMenu` after its Open Game Folder item; `open` runs a chosen item.
  RecentMenu(QMenu& fileMenu, QSettings& settings, Session& session,
             std::function<void(const RecentItem&)> open);

 private:
  void remember(const RecentItem& item);
  void showItems();

  QSettings& settings_;
  Session& session_;
  std::function<void(const RecentItem&)> open_;
  QMenu* menu_;
  std::vector<RecentItem> items_;
};

}  // namespace vornix
