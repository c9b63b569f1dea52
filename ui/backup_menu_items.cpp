/*
 * Each Restore Backup menu item is found by its object name among the window's actions, and items
 * without an action are skipped. Its caption comes from the file command table, with the backup
 * file's modification time appended as "yyyy-MM-dd hh:mm" when that file exists.
 */
#include "ui/backup_menu_items.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <algorithm>
#include <array>
#include <string_view>

#include "composer/session.h"
#include "documents/script_save.h"
#include "ui/file_command_table.h"
#include "ui/qt_text.h"

namespace vornix {
namespace {

struct BackupItem {
  std::string_view menuItem;
  // The Session accessor for the script whose backup this item restores.
  const ScriptDocument& (Session::*document)() const;
};

constexpr std::array<BackupItem, 2> kBackupItems = {{
    {"mnurestoreauto", &Session::autoexec},
    {"mnurestoreconfig", &Session::config},
}};

std::string_view captionOf(std::string_view menuItem) {
  const auto table = fileCommandTable();
  const auto row = std::find_if(table.begin(), table.end(), [menuItem](const auto& entry) {
    return entry.menuItem == menuItem;
  });
  // A menu name missing from the table gets an empty caption.
  return row == table.end() ? std::string_view() : row->caption;
}

}  // namespace

void showBackupTimes(QWidget& window, const Session& session) {
  for (const BackupItem& item : kBackupItems) {
    auto* action = window.findChild<QAction*>(toQString(item.menuItem));
    if (action == nullptr) {
      continue;
    }
    const std::string& file = (session.*item.document)().currentFileName();
    const QFileInfo backup(QFile::decodeName(backupPathOf(file).c_str()));
    // A script without a file name never counts as having a backup.
    const bool exists = !file.empty() && backup.isFile();
    QString caption = toQString(captionOf(item.menuItem));
    if (exists) {
      caption += QStringLiteral(" (%1)").arg(
          backup.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm")));
    }
    action->setText(caption);
    action->setEnabled(exists);
  }
}

}  // namespace vornix
