#include "ui/run_program.h"

#include <QApplication>
#include <QSettings>

#include "ui/program.h"
#include "ui/program_clock.h"
#include "ui/qt_interaction.h"

namespace vornix {

int runProgram(QApplication& application) {
  QApplication::setApplicationName(QStringLiteral("Vornix"));
  // Desktops match the window to its menu entry and icon by this id (Wayland's app id).
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Vornix"));
  // The program ends through its exit flow only, not when its last window closes.
  QApplication::setQuitOnLastWindowClosed(false);

  QtInteraction interaction;
  RealProgramClock clock;
  QSettings settings(QStringLiteral("Vornix"), QStringLiteral("Vornix"));
  Program program(interaction, clock, settings);
  QObject::connect(&program, &Program::ended, &application, &QApplication::quit);
  return QApplication::exec();
}

}  // namespace vornix
