// The longest stall of the window's thread while typing into the main window: the big script and
// the scripts of one long line are opened into the autoexec pane, the Key Map and Check Scripts
// are open, and a few dozen characters are typed in the middle of the text at a typist's pace,
// then the program is left to rest while its tool windows catch up. In the big script, Edit, Move
// to key and Unbind are then chosen on the Key Map. A timer of 0 ms runs whenever the event loop is
// free; the longest gap between two of its runs is the longest the window did not answer.
//   typing_stalls [--small]   one line per figure: KEY ours FIGURE ms
// Figures only: nothing here fails on a time.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "bench_failure.h"
#include "composer/session.h"
#include "running_program.h"
#include "script_generator.h"
#include "ui/document_pane.h"
#include "ui/key_map_window.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "ui/program_clock.h"
#include "ui/snapshot_worker.h"

namespace vornix::bench {
namespace {

constexpr std::size_t kKiB = 1024;

struct Script {
  const char* key;
  std::size_t kibibytes;
  bool oneLine;
  int characters;
  // The key of the figure for Edit, Move to key and Unbind from the Key Map, after the typing,
  // if measured.
  const char* changesKey = nullptr;
};

struct Sizes {
  std::vector<Script> scripts;
  int restMs;  // after the last character: the tool windows refresh once typing rests
};

const Sizes kFull{
    {{"stall_typing_100MiB_ms", 100 * kKiB, false, 30, "stall_key_map_changes_100MiB_ms"},
     {"stall_typing_line_1MiB_ms", kKiB, true, 30},
     {"stall_typing_line_16MiB_ms", 16 * kKiB, true, 30}},
    4000};
const Sizes kSmall{{{"stall_typing_1MiB_ms", kKiB, false, 3, "stall_key_map_changes_1MiB_ms"},
                    {"stall_typing_line_64KiB_ms", 64, true, 3}},
                   300};

constexpr int kKeystrokeMs = 60;

// The commands of a generated script on one line, joined by ';' as a console line joins them.
std::string oneLine(std::string script) {
  std::replace(script.begin(), script.end(), '\r', ';');
  std::replace(script.begin(), script.end(), '\n', ' ');
  return script;
}

// The longest time the event loop of this thread spent away, from start() on.
class StallMeter {
 public:
  StallMeter() {
    tick_.setInterval(0);
    QObject::connect(&tick_, &QTimer::timeout, [this] {
      const qint64 now = clock_.nsecsElapsed();
      longestNs_ = std::max(longestNs_, now - lastNs_);
      lastNs_ = now;
    });
  }

  void start() {
    clock_.start();
    lastNs_ = 0;
    longestNs_ = 0;
    tick_.start();
  }

  // Stops counting; the gap up to the stop counts too.
  double stopMs() {
    longestNs_ = std::max(longestNs_, clock_.nsecsElapsed() - lastNs_);
    tick_.stop();
    return static_cast<double>(longestNs_) / 1e6;
  }

 private:
  QTimer tick_;
  QElapsedTimer clock_;
  qint64 lastNs_ = 0;
  qint64 longestNs_ = 0;
};

void trigger(Program& program, const char* name) {
  auto* action = program.mainWindow().findChild<QAction*>(QLatin1String(name));
  check(action != nullptr, "a menu command is missing");
  action->trigger();
}

// Edit, Move to key and Unbind of keys the generated script binds once (F7) or not at all (F8),
// each let to end before the next.
double keyMapChangesStall(Program& program, const Sizes& sizes) {
  KeyMapWindow* keyMap = program.keyMap();
  const auto* worker = program.mainWindow().findChild<SnapshotWorker*>();
  check(keyMap != nullptr && worker != nullptr, "the Key Map is not open");
  constexpr int kReadingMs = 120000;
  StallMeter meter;
  meter.start();
  for (const std::function<void()>& change : std::initializer_list<std::function<void()>>{
           [keyMap] { emit keyMap->editRequested(QStringLiteral("F7")); },
           [keyMap] { emit keyMap->moveRequested(QStringLiteral("F7"), QStringLiteral("F8")); },
           [keyMap] { emit keyMap->unbindRequested(QStringLiteral("F8")); }}) {
    change();
    check(QTest::qWaitFor([worker] { return !worker->busy(); }, kReadingMs),
          "a change from the Key Map never ended");
    QTest::qWait(sizes.restMs);
  }
  return meter.stopMs();
}

struct Stalls {
  double typing = 0;
  double changes = 0;
};

Stalls stalls(const QString& file, const Script& script, const Sizes& sizes) {
  RunningProgram running(file.toStdString());
  Program& program = running.program();
  trigger(program, "mnukeymap");
  trigger(program, "mnucheck");
  trigger(program, "mnuopen");
  auto* pane = program.mainWindow().findChild<DocumentPane*>(QStringLiteral("check"));
  check(pane != nullptr && pane->isVisible() &&
            pane->document()->characterCount() > QFile(file).size() / 2,
        "the pane does not show the file");
  program.mainWindow().activateWindow();
  pane->setFocus();
  QTextCursor middle = pane->textCursor();
  middle.setPosition(pane->document()->characterCount() / 2);
  pane->setTextCursor(middle);
  // What the opening left for the event loop is not part of typing.
  QTest::qWait(sizes.restMs);

  const int before = pane->document()->characterCount();
  StallMeter meter;
  meter.start();
  for (int character = 0; character < script.characters; ++character) {
    QTest::keyClick(pane, static_cast<char>('a' + character % 26));
    QTest::qWait(kKeystrokeMs);
  }
  QTest::qWait(sizes.restMs);
  Stalls longest{.typing = meter.stopMs()};
  check(pane->document()->characterCount() == before + script.characters,
        "the pane does not hold what was typed");
  if (script.changesKey != nullptr) {
    const std::string unchanged(program.session().autoexec().text());
    longest.changes = keyMapChangesStall(program, sizes);
    check(program.session().autoexec().text() != unchanged, "the Key Map changed nothing");
  }
  return longest;
}

int run(const Sizes& sizes) {
  QApplication::setApplicationName(QStringLiteral("Vornix"));
  QApplication::setQuitOnLastWindowClosed(false);
  QTemporaryDir folder;
  check(folder.isValid(), "no temporary folder");
  for (const Script& script : sizes.scripts) {
    const QString file = folder.filePath(QStringLiteral("script.cfg"));
    {
      std::string text = generateScript(script.kibibytes * kKiB);
      if (script.oneLine) {
        text = oneLine(std::move(text));
      }
      QFile out(file);
      check(out.open(QIODevice::WriteOnly) &&
                out.write(text.data(), static_cast<qint64>(text.size())) ==
                    static_cast<qint64>(text.size()),
            "the script file cannot be written");
    }
    const Stalls longest = stalls(file, script, sizes);
    std::printf("%-32s ours %12.3f ms\n", script.key, longest.typing);
    if (script.changesKey != nullptr) {
      std::printf("%-32s ours %12.3f ms\n", script.changesKey, longest.changes);
    }
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace
}  // namespace vornix::bench

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  return vornix::bench::run(QCoreApplication::arguments().contains(QLatin1String("--small"))
                                ? vornix::bench::kSmall
                                : vornix::bench::kFull);
}
