/*
 * Keeps a file system watcher on the current files of the session's two scripts and on their
 * folders, and passes each change on as touched. follow rebuilds the watch only when the wanted
 * paths differ or the watcher holds fewer of them.
 */
#include "ui/script_file_watch.h"

#include <QFile>
#include <QFileInfo>

#include "composer/session.h"

namespace vornix {

ScriptFileWatch::ScriptFileWatch(Session& session, QObject* parent)
    : QObject(parent), session_(session) {
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &ScriptFileWatch::touched);
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &ScriptFileWatch::touched);
}

void ScriptFileWatch::follow() {
  QStringList wanted;
  for (const ScriptDocument* document : {&session_.autoexec(), &session_.config()}) {
    if (document->currentFileName().empty()) {
      continue;
    }
    const QFileInfo file(QFile::decodeName(document->currentFileName().c_str()));
    wanted << file.absoluteFilePath() << file.absolutePath();
  }
  // Two scripts in one folder give that folder once, and sorting lets watched_ compare regardless
  // of order.
  wanted.removeDuplicates();
  wanted.sort();
  // A file replaced by a rename drops out of the watch; it is taken up again here.
  const QStringList watching = watcher_.files() + watcher_.directories();
  if (wanted == watched_ && watching.size() == wanted.size()) {
    return;
  }
  if (!watching.isEmpty()) {
    watcher_.removePaths(watching);
  }
  QStringList present;
  for (const QString& path : wanted) {
    // Only paths on disk are added, so a missing one keeps the counts apart and each later call
    // tries it again.
    if (QFileInfo::exists(path)) {
      present << path;
    }
  }
  if (!present.isEmpty()) {
    watcher_.addPaths(present);
  }
  watched_ = wanted;
}

}  // namespace vornix
