/*
 * Wraps the scripted answers so they act on the real main window, and starts that window for each
 * UI test. Each WindowInteraction override first calls the ScriptedInteraction version, so
 * scripted answers and records are kept. It then passes focus and file showing on to the main
 * window when one exists; chooseFont also records the choice each dialog started from.
 * StartedProgram builds a Program on its own interaction, clock and settings and waits until the
 * main window is active. The free helpers drive widgets as a user would: bring a tab forward,
 * click a control's centre, pick a combo entry from its open list, or wait for the SnapshotWorker.
 */
#include "window_interaction.h"

#include <QTabWidget>
#include <QTest>

#include "ui/main_window.h"
#include "ui/snapshot_worker.h"

namespace vornix::testing {

void WindowInteraction::focus(std::string_view control) {
  ScriptedInteraction::focus(control);
  // Gives null when no main window exists yet; then only the scripted record is made.
  if (MainWindow* window = findMainWindow()) {
    window->focusControl(control);
  }
}

std::optional<FontChoice> WindowInteraction::chooseFont(const FontChoice& current) {
  // Recorded before the scripted answer is given, so a cancelled dialog's start is kept as well.
  fontStarts.push_back(current);
  return ScriptedInteraction::chooseFont(current);
}

void WindowInteraction::showFileOnDisk(const FileOnDisk& file) {
  ScriptedInteraction::showFileOnDisk(file);
  if (MainWindow* window = findMainWindow()) {
    window->showFileOnDisk(file);
  }
}

StartedProgram::StartedProgram() {
  restart();
}

void StartedProgram::restart() {
  // The old program, its windows included, is destroyed before the new one is built on the same
  // interaction, clock and settings.
  program.reset();
  program =
      std::make_unique<Program>(interaction, clock, settings.settings,
                                [this](const QString& address) { opened.push_back(address); });
  // Moves the manual clock past the start-up the header describes, so the splash is closed when
  // the test begins.
  clock.advance(3000);
  window().activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window()));
}

void showTabOf(MainWindow& window, QWidget* control) {
  auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("alerror2alerror2"));
  // Every tab is checked; the one whose page contains the control becomes current, and if none
  // does, the current tab stays.
  for (int i = 0; i < tabs->count(); ++i) {
    if (tabs->widget(i)->isAncestorOf(control)) {
      tabs->setCurrentIndex(i);
    }
  }
}

bool waitForBackgroundWork(const MainWindow& window) {
  // Generous: a loaded machine may take a while to read a script on another thread.
  constexpr int kWaitMs = 20000;
  const auto* worker = window.findChild<SnapshotWorker*>();
  // With no worker it is true at once; otherwise it polls until the worker is no longer busy, and
  // gives false after 20000 ms.
  return worker == nullptr || QTest::qWaitFor([worker] { return !worker->busy(); }, kWaitMs);
}

void clickControl(MainWindow& window, QWidget* control) {
  showTabOf(window, control);
  QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
}

void chooseEntry(MainWindow& window, QComboBox* selector, const QString& entry) {
  showTabOf(window, selector);
  // The list is really opened, so the click reaches the entry through its view as a user's would.
  selector->showPopup();
  QAbstractItemView* view = selector->view();
  QVERIFY(QTest::qWaitForWindowExposed(view->window()));
  // Searches from row 0 for one exact, case-sensitive match; value(0) gives an invalid index when
  // nothing matches, which the check below catches.
  const QModelIndex index = view->model()
                                ->match(view->model()->index(0, 0), Qt::DisplayRole, entry, 1,
                                        Qt::MatchExactly | Qt::MatchCaseSensitive)
                                .value(0);
  QVERIFY(index.isValid());
  // Scrolling first keeps the entry's visualRect inside the viewport in a long list.
  view->scrollTo(index);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                    view->visualRect(index).center());
}

}  // namespace vornix::testing
