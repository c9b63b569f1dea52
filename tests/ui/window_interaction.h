#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "support/manual_clock.h"
#include "support/scripted_interaction.h"
#include "support/temporary_settings.h"
#include "ui/main_window.h"
#include "ui/program.h"

namespace vornix::testing {

// Scripted answers that also give the focus to the control the logic names, as the real
// interaction does.
class WindowInteraction : public ScriptedInteraction {
 public:
  void focus(std::string_view control) override;
  // Also remembers the font each font dialog started from.
  std::optional<FontChoice> chooseFont(const FontChoice& current) override;
  // Also shows the file beside the main window, as the real interaction does.
  void showFileOnDisk(const FileOnDisk& file) override;

  std::vector<FontChoice> fontStarts;
};

// A program past its start-up: main window shown and active, splash closed.
struct StartedProgram {
  StartedProgram();
  // Ends the program and starts it again, as the user would, with the same settings.
  void restart();

  [[nodiscard]] MainWindow& window() const { return program->mainWindow(); }
  template <typename T = QWidget>
  T* find(const char* name) {
    return window().findChild<T*>(QLatin1String(name));
  }

  WindowInteraction interaction;
  ManualProgramClock clock;
  TemporarySettings settings;
  std::vector<QString> opened;
  std::unique_ptr<Program> program;
};

// Brings the tab holding `control` to the front, as a click on its header would.
void showTabOf(MainWindow& window, QWidget* control);
// Clicks a control in the middle, after bringing its tab to the front.
void clickControl(MainWindow& window, QWidget* control);
// Opens a selector's list and clicks the entry, as the user chooses it.
void chooseEntry(MainWindow& window, QComboBox* selector, const QString& entry);
// Waits until what the window works out on a thread of its own is shown; true when it is.
bool waitForBackgroundWork(const MainWindow& window);

}  // namespace vornix::testing
