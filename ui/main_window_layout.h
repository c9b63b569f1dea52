#pragma once

class QMainWindow;

namespace vornix {

class DocumentPane;

struct MainWindowPanes {
  DocumentPane* autoexec;
  DocumentPane* config;
};

// Creates every control of the main window at its place, each named as the window names it, with
// its caption, tool tip and menu; the window's behaviour is wired elsewhere, by these names.
MainWindowPanes buildMainWindowLayout(QMainWindow& window);

}  // namespace vornix
