#pragma once

#include <span>

class QMainWindow;

namespace vornix {

class DocumentPane;
struct FileCommandEntry;
class TabControl;

// The controls the window itself works with, as the layout made them.
struct MainWindowParts {
  DocumentPane* autoexec;
  DocumentPane* config;
  TabControl* tabs;
};

// Creates every control of the main window at its place, each named as the window names it, with
// its caption, tool tip and menu; the window's behaviour is wired elsewhere, by these names. The
// file commands' menu items and toolbar buttons come from `commands`.
MainWindowParts buildMainWindowLayout(QMainWindow& window,
                                      std::span<const FileCommandEntry> commands);

}  // namespace vornix
