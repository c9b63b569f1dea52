// vornix-scenario FILE...: plays each scenario file against the real windows of Vornix.
#include <QApplication>
#include <QTextStream>

#include "runner.h"

int main(int argc, char** argv) {
  // Without a display the windows still exist, off screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
      qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QTextStream out(stdout);
  const QStringList files = QApplication::arguments().mid(1);
  if (files.isEmpty()) {
    QTextStream(stderr) << "usage: vornix-scenario FILE...\n";
    return 2;
  }
  int passed = 0;
  int failed = 0;
  for (const QString& file : files) {
    if (const auto failure = vornix::scenario::runScenario(file)) {
      out << "FAIL " << file << ':' << failure->line << ": " << failure->text() << '\n';
      ++failed;
    } else {
      out << "ok " << file << '\n';
      ++passed;
    }
    out.flush();
  }
  out << passed << " passed, " << failed << " failed\n";
  return failed == 0 ? 0 : 1;
}
