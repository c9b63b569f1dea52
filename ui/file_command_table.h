#pragma once

#include <span>
#include <string_view>

namespace vornix {

class FileCommands;

// One command on the documents, with all that the windows show of it and the member that runs
// it. The File menu, the toolbar, the How to Use window and the main window's wiring all read
// this one table: a new command is one more row.
struct FileCommandEntry {
  // The File menu item: its name, its caption with the access key after "&", and its shortcut
  // (empty for none). A separator line stands between rows of different groups.
  std::string_view menuItem;
  std::string_view caption;
  std::string_view shortcut;
  int menuGroup = 0;
  // The toolbar button, empty for a command without one: its name, picture from the program's
  // artwork, tool tip (also its accessible name) and left edge on the toolbar.
  std::string_view button;
  std::string_view picture;
  std::string_view toolTip;
  int toolbarLeft = 0;
  // The "-Click on" line of the How to Use window beside which the button stands too; empty for
  // none.
  std::string_view howToUseLine;
  void (FileCommands::*run)() = nullptr;
};

// The program's file commands, in the order of the File menu and the toolbar.
[[nodiscard]] std::span<const FileCommandEntry> fileCommandTable();

}  // namespace vornix
