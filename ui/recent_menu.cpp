/*
 * Keeps the File menu's list of recently used scripts and game folders in step with the program's
 * settings. The constructor reads the kept items, inserts the submenu, restores each script's
 * dialog folder and makes remember the session files' recent listener. Each remembered item
 * rewrites the whole kept list and both dialog folders, then rebuilds the menu from items_.
 */
#include "ui/recent_menu.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "composer/session.h"
#include "ui/qt_text.h"

namespace vornix {
namespace {

// How an item is kept in the settings ("config:/path/config.cfg") and named in the menu.
struct KindName {
  RecentItem::Kind kind;
  std::string_view key;
  std::string_view caption;
};

// A kind's key prefixes its kept path and its caption names it in the menu; a kept string matching
// no key is never read back.
constexpr std::array<KindName, 3> kKinds = {{
    {RecentItem::Kind::Autoexec, "autoexec", "Autoexec"},
    {RecentItem::Kind::Config, "config", "Config"},
    {RecentItem::Kind::GameFolder, "folder", "Game folder"},
}};

const KindName& nameOf(RecentItem::Kind kind) {
  for (const KindName& name : kKinds) {
    if (name.kind == kind) {
      return name;
    }
  }
  // A kind missing from the table falls back to the first entry.
  return kKinds.front();
}

const QString kItemsKey = QStringLiteral("recent/items");

// The settings key of the folder where a script's file dialogs start.
QString dialogFolderKey(const ScriptDocument& document) {
  return QStringLiteral("dialogs/") + toQString(document.defaultFileName());
}

std::vector<RecentItem> readItems(const QSettings& settings) {
  std::vector<RecentItem> items;
  for (const QString& kept : settings.value(kItemsKey).toStringList()) {
    for (const KindName& name : kKinds) {
      const QString prefix = toQString(name.key) + u':';
      // For example "config:/a/b.cfg" gives a Config item with path "/a/b.cfg"; a bare "config:",
      // or any entry beyond kMostRecentItems, is dropped.
      if (kept.startsWith(prefix) && kept.size() > prefix.size() &&
          items.size() < kMostRecentItems) {
        items.push_back(
            {.kind = name.kind, .path = QFile::encodeName(kept.mid(prefix.size())).toStdString()});
      }
    }
  }
  return items;
}

}  // namespace

RecentMenu::RecentMenu(QMenu& fileMenu, QSettings& settings, Session& session,
                       std::function<void(const RecentItem&)> open)
    : QObject(&fileMenu),
      settings_(settings),
      session_(session),
      open_(std::move(open)),
      menu_(new QMenu(QStringLiteral("Open &Recent"), &fileMenu)),
      items_(readItems(settings)) {
  menu_->setObjectName(QStringLiteral("mnurecent"));
  const QList<QAction*> actions = fileMenu.actions();
  const auto gameFolder = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
    return action->objectName() == QLatin1String("mnuopengame");
  });
  // The submenu goes before the item after Open Game Folder; with that item missing or last,
  // before is null and insertMenu appends the submenu at the end.
  QAction* before =
      gameFolder == actions.end() || gameFolder + 1 == actions.end() ? nullptr : *(gameFolder + 1);
  fileMenu.insertMenu(before, menu_);
  for (ScriptDocument* document : {&session_.autoexec(), &session_.config()}) {
    document->setDialogFolder(
        QFile::encodeName(settings_.value(dialogFolderKey(*document)).toString()).toStdString());
  }
  session_.files().setRecentListener([this](const RecentItem& item) { remember(item); });
  showItems();
}

void RecentMenu::remember(const RecentItem& item) {
  rememberRecent(items_, item);
  QStringList kept;
  for (const RecentItem& recent : items_) {
    kept << toQString(nameOf(recent.kind).key) + u':' + QFile::decodeName(recent.path.c_str());
  }
  settings_.setValue(kItemsKey, kept);
  // The dialog folders are saved here too, so they reach the settings each time an item is
  // remembered.
  for (const ScriptDocument* document : {&session_.autoexec(), &session_.config()}) {
    settings_.setValue(dialogFolderKey(*document),
                       QFile::decodeName(document->dialogFolder().c_str()));
  }
  showItems();
}

void RecentMenu::showItems() {
  menu_->clear();
  for (std::size_t index = 0; index < items_.size(); ++index) {
    const RecentItem& item = items_[index];
    QString shown = QFile::decodeName(item.path.c_str());
    // A lone & would mark a mnemonic; doubled, it shows as itself, while the leading "&1" makes
    // the item's number its key.
    shown.replace(u'&', QStringLiteral("&&"));
    QAction* action = menu_->addAction(QStringLiteral("&%1 %2: %3")
                                           .arg(index + 1)
                                           .arg(toQString(nameOf(item.kind).caption), shown));
    action->setObjectName(QStringLiteral("mnurecent%1").arg(index + 1));
    connect(action, &QAction::triggered, this, [this, item] { open_(item); });
  }
  menu_->setEnabled(!items_.empty());
}

}  // namespace vornix
