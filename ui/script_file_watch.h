#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

namespace vornix {

class Session;

// Watches the files the two scripts were read from or written to, and their folders: the game
// rewrites config.cfg when it quits, and other editors replace a file by renaming a new one over
// it, which only the folder sees. After anything changed there, the file commands look at both
// files again.
class ScriptFileWatch : public QObject {
  Q_OBJECT

 public:
  ScriptFileWatch(Session& session, QObject* parent);

  // Watches the documents' current files, which a file command may have changed.
  void follow();

 signals:
  // Something on disk may have changed: the receiver has the file commands look again.
  void touched();

 private:
  Session& session_;
  QFileSystemWatcher watcher_;
  QStringList watched_;
};

}  // namespace vornix
