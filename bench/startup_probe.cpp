// Vornix started as its own main() starts it, watched by a probe: the moment the splash window is
// first shown, and the resident memory once the start-up sequence is over.
#include <QApplication>

#include "show_probe.h"
#include "ui/run_program.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  vornix::bench::ShowProbe probe(application, QStringLiteral("splash_screen"),
                                 vornix::bench::idleMsArgument(argc, argv, 3500));
  return vornix::runProgram(application);
}
