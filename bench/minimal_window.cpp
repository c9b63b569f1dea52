// The reference for start-up: the least a Qt Widgets program does to show one window.
#include <QApplication>
#include <QWidget>

#include "show_probe.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  vornix::bench::ShowProbe probe(application, QString(),
                                 vornix::bench::idleMsArgument(argc, argv, 3500));
  QWidget window;
  window.show();
  return QApplication::exec();
}
