/*
 * Holds the program's file commands as one constant table of thirteen rows and hands it out as a
 * read-only span. Rows with no toolbar button leave the button, picture and tool tip empty and the
 * left edge at zero. Rows that share a menu group, such as the two opens and Open Game Folder in
 * group 2, sit between the same separators.
 */
#include "ui/file_command_table.h"

#include <array>

#include "documents/file_commands.h"

namespace vornix {
namespace {

// The toolbar's three groups (new, open, save) stand with small gaps between them.
constexpr std::array<FileCommandEntry, 13> kFileCommands = {{
    {"mnunew", "&New All", "Ctrl+N", 0, "newproject", "new_all.svg", "New All", 8, "",
     &FileCommands::newAll},
    {"mnunewauto", "New A&utoexec File", "", 1, "newauto", "new_autoexec.svg", "New Autoexec File",
     32, "", &FileCommands::newAutoexec},
    {"mnunewconfig", "New C&onfig File", "", 1, "newconfig", "new_config.svg", "New Config File",
     56, "", &FileCommands::newConfig},
    {"mnuopen", "Open Au&toexec File", "", 2, "openauto", "open_autoexec.svg", "Open Autoexec File",
     88, "Label2", &FileCommands::openAutoexec},
    {"mnuopen2", "Open &Config File", "", 2, "openconfig", "open_config.svg", "Open Config File",
     112, "Label5", &FileCommands::openConfig},
    {"mnuopengame", "Open &Game Folder…", "", 2, "", "", "", 0, "", &FileCommands::openGameFolder},
    {"mnuproject", "Save A&ll", "Ctrl+S", 3, "saveproject", "save_all.svg", "Save All", 144,
     "Label12", &FileCommands::saveAll},
    {"mnusave3", "Sa&ve Autoexec", "", 4, "Command7", "save_autoexec.svg", "Save Autoexec File",
     168, "", &FileCommands::saveAutoexec},
    {"mnusave4", "Sav&e Config", "", 4, "saveconfig", "save_config.svg", "Save Config File", 192,
     "", &FileCommands::saveConfig},
    {"mnusave", "Save Autoexec &As", "", 5, "", "", "", 0, "", &FileCommands::saveAutoexecAs},
    {"mnnusave2", "Save Con&fig As", "", 5, "", "", "", 0, "", &FileCommands::saveConfigAs},
    {"mnurestoreauto", "Restore Autoexec &Backup", "", 6, "", "", "", 0, "",
     &FileCommands::restoreAutoexecBackup},
    {"mnurestoreconfig", "Restore Config Bac&kup", "", 6, "", "", "", 0, "",
     &FileCommands::restoreConfigBackup},
}};

}  // namespace

// The span views a namespace-scope array that lasts for the whole run, so a caller may keep it
// without copying the rows.
std::span<const FileCommandEntry> fileCommandTable() {
  return kFileCommands;
}

}  // namespace vornix
