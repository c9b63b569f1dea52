// Takes pictures of the program's windows for the documentation: vornix-screenshots FOLDER
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

#include "support/scripted_interaction.h"
#include "ui/about_window.h"
#include "ui/how_to_use_window.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/program_clock.h"
#include "ui/splash_window.h"

namespace {

bool save(QWidget& window, const QDir& folder, const QString& name) {
  QTest::qWait(200);
  const QString path = folder.filePath(name + QStringLiteral(".png"));
  if (!window.grab().save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: vornix-screenshots FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  vornix::testing::ScriptedInteraction interaction;
  vornix::ManualProgramClock clock;
  vornix::Program program(interaction, clock, [](const QString&) {});

  bool saved = save(program.splash(), folder, QStringLiteral("splash"));
  clock.advance(3000);
  vornix::MainWindow& window = program.mainWindow();
  auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("alerror2alerror2"));
  const QStringList names = {QStringLiteral("main-configuration"), QStringLiteral("main-weapons"),
                             QStringLiteral("main-chat"), QStringLiteral("main-radio")};
  for (int tab = 0; tab < tabs->count(); ++tab) {
    tabs->setCurrentIndex(tab);
    saved = save(window, folder, names[tab]) && saved;
  }
  tabs->setCurrentIndex(0);

  window.findChild<QAction*>(QStringLiteral("mnuabout"))->trigger();
  saved = save(*program.about(), folder, QStringLiteral("about")) && saved;
  window.findChild<QAction*>(QStringLiteral("mnuhowtouse"))->trigger();
  saved = save(*program.howToUse(), folder, QStringLiteral("how-to-use")) && saved;
  return saved ? 0 : 1;
}
