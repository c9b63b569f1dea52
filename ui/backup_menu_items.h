#pragma once

class QWidget;

namespace vornix {

class Session;

// The File menu's Restore Backup items name the time their backup was written, and are enabled
// only while there is one to load.
void showBackupTimes(QWidget& window, const Session& session);

}  // namespace vornix
