/*
 * Builds the Qt application and exits with what runProgram returns.
 */
#include <QApplication>

#include "ui/run_program.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  return vornix::runProgram(application);
}
