#include "scene.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWidget>
#include <array>
#include <functional>

#include "message_box_check.h"
#include "ui/about_window.h"
#include "ui/file_on_disk_window.h"
#include "ui/how_to_use_window.h"
#include "ui/key_map_window.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/script_check_window.h"
#include "ui/snapshot_worker.h"
#include "ui/splash_window.h"

namespace vornix::scenario {
namespace {

constexpr int kStartupMs = 3000;
// A loaded machine's window manager may take seconds; an active window ends the wait at once.
constexpr int kActivationWaitMs = 5000;
// Generous: a loaded machine may take a while to read a script on another thread.
constexpr int kBackgroundWorkWaitMs = 20000;

struct WindowEntry {
  const char* name;
  std::function<QWidget*(Program&)> find;
};

const std::array<WindowEntry, 7>& windows() {
  static const std::array<WindowEntry, 7> kWindows = {{
      {"Form1", [](Program& program) -> QWidget* { return &program.mainWindow(); }},
      {"splash_screen", [](Program& program) -> QWidget* { return program.splash(); }},
      {"about", [](Program& program) -> QWidget* { return program.about(); }},
      {"howtouse", [](Program& program) -> QWidget* { return program.howToUse(); }},
      {"keymap", [](Program& program) -> QWidget* { return program.keyMap(); }},
      {"scriptcheck", [](Program& program) -> QWidget* { return program.scriptCheck(); }},
      {"ondisk",
       [](Program& program) -> QWidget* { return program.mainWindow().fileOnDiskWindow(); }},
  }};
  return kWindows;
}

}  // namespace

Scene::Scene()
    : previousFolder_(QDir::currentPath()),
      interaction_(
          [this](std::string_view control) {
            if (program_ != nullptr) {
              program_->mainWindow().focusControl(control);
            }
          },
          checkMessageBox,
          [this](const FileOnDisk& file) {
            if (program_ != nullptr) {
              program_->mainWindow().showFileOnDisk(file);
            }
          }) {
  if (!folder_.isValid() || !QDir::setCurrent(folder_.path())) {
    return;
  }
  // The About window's addresses open nothing here: a scenario has no browser to look at.
  program_ =
      std::make_unique<Program>(interaction_, clock_, settings_.settings, [](const QString&) {});
  settle();
}

Scene::~Scene() {
  program_.reset();
  settle();
  QDir::setCurrent(previousFolder_);
}

Session& Scene::session() {
  return program_->session();
}

void Scene::finishStartup() {
  clock_.advance(kStartupMs);
  settle();
  QWidget& main = program_->mainWindow();
  if (main.isVisible() && !main.isActiveWindow()) {
    main.activateWindow();
    static_cast<void>(QTest::qWaitForWindowActive(&main, kActivationWaitMs));
  }
  settle();
}

QWidget* Scene::window(const QString& name) {
  for (const WindowEntry& entry : windows()) {
    if (name == QLatin1String(entry.name)) {
      return entry.find(*program_);
    }
  }
  return nullptr;
}

void Scene::settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  // What the program works out on a thread of its own is shown before the user looks again.
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    for (const SnapshotWorker* worker : window->findChildren<SnapshotWorker*>()) {
      static_cast<void>(
          QTest::qWaitFor([worker] { return !worker->busy(); }, kBackgroundWorkWaitMs));
    }
  }
}

}  // namespace vornix::scenario
