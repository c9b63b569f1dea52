#include <QApplication>

#include "ui/program.h"
#include "ui/program_clock.h"
#include "ui/qt_interaction.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vornix"));
  // Desktops match the window to its menu entry and icon by this id (Wayland's app id).
  QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Vornix"));
  // The program ends through its exit flow only, not when its last window closes.
  QApplication::setQuitOnLastWindowClosed(false);

  vornix::QtInteraction interaction;
  vornix::RealProgramClock clock;
  vornix::Program program(interaction, clock);
  QObject::connect(&program, &vornix::Program::ended, &application, &QApplication::quit);
  return QApplication::exec();
}
