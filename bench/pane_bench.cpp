// The document panes against a bare QPlainTextEdit, side by side in one run and on the same text:
// following an insertion, one key press, opening a large file, and the resident memory of a
// process holding a large document.
//   pane_bench [--small]             one line per pair: KEY ours X reference Y UNIT
//   pane_bench --hold ours|bare|bare-scroll-bar-on FILE
//                                    (started by the memory pairs) "rss_kib_empty N", "rss_kib N"
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench_failure.h"
#include "composer/session.h"
#include "game/catalogue.h"
#include "game/script_lines.h"
#include "opening_interaction.h"
#include "process_figures.h"
#include "running_program.h"
#include "script_generator.h"
#include "ui/document_pane.h"
#include "ui/main_window.h"
#include "ui/pane_text.h"
#include "ui/program.h"
#include "ui/program_clock.h"
#include "ui/splash_window.h"

namespace vornix::bench {
namespace {

constexpr std::size_t kMiB = std::size_t{1024} * 1024;

constexpr std::size_t kKiB = 1024;

struct Sizes {
  std::size_t insertMib;               // each of the two documents the insertion goes into
  std::size_t fileMib;                 // the file opened, and held by the memory pair
  std::array<std::size_t, 2> typeMib;  // the documents typed into
  int presses;                         // key presses per document size
  int insertions;                      // of a line into each of the two documents
  int openings;
  std::size_t bigMib;   // the big script: typed into, opened and held
  std::size_t lineKib;  // the script of one long line: typed into and opened
  int bigPresses;       // a bare editor takes a whole layout of the long line for each
  int longLinePresses;
  int bigOpenings;
};

constexpr Sizes kFull{64, 64, {1, 16}, 201, 31, 5, 100, 1024, 51, 9, 3};
constexpr Sizes kSmall{1, 1, {1, 1}, 3, 1, 1, 1, 64, 3, 3, 1};

void report(const char* key, const std::vector<double>& ours, const std::vector<double>& reference,
            const char* unit) {
  std::printf("%-26s ours %12.3f reference %12.3f %s\n", key, median(ours), median(reference),
              unit);
  std::fflush(stdout);
}

// Lets the widgets do what they left for the event loop (layout, painting), as a user sees it.
void settle() {
  QCoreApplication::processEvents();
}

void show(QWidget& widget) {
  widget.resize(640, 480);
  widget.show();
  check(QTest::qWaitForWindowExposed(&widget), "a window was never shown");
}

QElapsedTimer started() {
  QElapsedTimer timer;
  timer.start();
  return timer;
}

double millisecondsOf(const QElapsedTimer& timer) {
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// The keys that no line of `config` binds yet, so that every insertion passes the key check.
std::vector<std::string> freeKeys(const ScriptDocument& config) {
  std::vector<std::string> keys;
  for (const std::string_view key : catalogue::keyNames()) {
    if (!config.findWholeWord(bindHead(key))) {
      keys.emplace_back(key);
    }
  }
  return keys;
}

// The insert command puts an alias line at the top of the autoexec document and a bind line at
// the end of the config document; the panes follow as the main window has them follow after an
// event. The bare editors insert the same pane text at the same places with a QTextCursor.
void paneFollowsInsertion(const Sizes& sizes) {
  const std::string text = generateScript(sizes.insertMib * kMiB);
  OpeningInteraction interaction;
  Session session(interaction, interaction);
  session.autoexec().setText(text);
  session.config().setText(text);
  DocumentPane autoexecPane;
  DocumentPane configPane;
  autoexecPane.attach(session.autoexec());
  configPane.attach(session.config());
  QPlainTextEdit topEdit;
  QPlainTextEdit endEdit;
  topEdit.setPlainText(pane_text::fromDocument(text));
  endEdit.setPlainText(pane_text::fromDocument(text));
  for (QWidget* widget : std::array<QWidget*, 4>{&autoexecPane, &configPane, &topEdit, &endEdit}) {
    show(*widget);
  }
  const std::vector<std::string> keys = freeKeys(session.config());
  check(keys.size() >= static_cast<std::size_t>(sizes.insertions), "too few free keys");

  std::vector<double> oursTop;
  std::vector<double> oursEnd;
  std::vector<double> bareTop;
  std::vector<double> bareEnd;
  Composer& composer = session.composer();
  for (int repeat = 0; repeat < sizes.insertions; ++repeat) {
    const std::size_t autoexecBefore = session.autoexec().text().size();
    const std::size_t configBefore = session.config().text().size();
    composer.click("Check6");
    composer.type("alias", "bench_" + std::to_string(repeat));
    composer.choose("key_select", keys[static_cast<std::size_t>(repeat)]);
    composer.click("ins");
    const std::string_view autoexec = session.autoexec().text();
    const std::string_view config = session.config().text();
    check(autoexec.size() > autoexecBefore && config.size() > configBefore, "nothing inserted");
    const QString top = pane_text::fromDocument(
        std::string_view(autoexec).substr(0, autoexec.size() - autoexecBefore));
    const QString end = pane_text::fromDocument(std::string_view(config).substr(configBefore));

    const std::array<std::function<void()>, 4> steps = {
        [&] {
          const QElapsedTimer timer = started();
          autoexecPane.reloadIfChanged();
          settle();
          oursTop.push_back(millisecondsOf(timer));
        },
        [&] {
          const QElapsedTimer timer = started();
          configPane.reloadIfChanged();
          settle();
          oursEnd.push_back(millisecondsOf(timer));
        },
        [&] {
          const QElapsedTimer timer = started();
          QTextCursor(topEdit.document()).insertText(top);
          settle();
          bareTop.push_back(millisecondsOf(timer));
        },
        [&] {
          const QElapsedTimer timer = started();
          QTextCursor atEnd(endEdit.document());
          atEnd.movePosition(QTextCursor::End);
          atEnd.insertText(end);
          settle();
          bareEnd.push_back(millisecondsOf(timer));
        },
    };
    // Ours first and the bare editors first in turn, so that neither side always finds the
    // caches as the other left them.
    const std::array<std::size_t, 4> order = repeat % 2 == 0
                                                 ? std::array<std::size_t, 4>{0, 1, 2, 3}
                                                 : std::array<std::size_t, 4>{2, 3, 0, 1};
    for (const std::size_t step : order) {
      steps[step]();
    }
  }
  check(autoexecPane.scriptText() == topEdit.toPlainText() &&
            configPane.scriptText() == endEdit.toPlainText(),
        "a pane shows other text than the bare editor");
  report("insert_top_pane_ms", oursTop, bareTop, "ms");
  report("insert_end_pane_ms", oursEnd, bareEnd, "ms");
}

void putCursorInTheMiddle(QPlainTextEdit& edit) {
  QTextCursor cursor = edit.textCursor();
  cursor.setPosition(edit.document()->characterCount() / 2);
  edit.setTextCursor(cursor);
}

// The commands of a generated script on one line, joined by ';' as a console line joins them: the
// longest line a script may hold, or what a binary file opened by mistake looks like to the pane.
std::string oneLine(std::string script) {
  std::replace(script.begin(), script.end(), '\r', ';');
  std::replace(script.begin(), script.end(), '\n', ' ');
  return script;
}

// One key press in the middle of the text, until the document holds it; presses alternate
// between the pane and the bare editor, so both see the same load on the machine.
// `bareWrap`: the rows of long lines hold the bare editor to the panes' own mode, lines unwrapped.
void keyPress(const std::string& text, const std::string& key, int presses,
              QPlainTextEdit::LineWrapMode bareWrap = QPlainTextEdit::WidgetWidth) {
  ScriptDocument document("autoexec.cfg", "autoexec");
  document.setText(text);
  DocumentPane pane;
  pane.attach(document);
  QPlainTextEdit edit;
  edit.setLineWrapMode(bareWrap);
  edit.setPlainText(pane_text::fromDocument(text));
  show(pane);
  show(edit);
  putCursorInTheMiddle(pane);
  putCursorInTheMiddle(edit);

  std::vector<double> ours;
  std::vector<double> bare;
  for (int press = 0; press < presses; ++press) {
    settle();
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(&pane, 'x');
    ours.push_back(millisecondsOf(timer) * 1000);
    settle();
    timer.start();
    QTest::keyClick(&edit, 'x');
    bare.push_back(millisecondsOf(timer) * 1000);
  }
  check(document.text() == pane_text::toDocument(edit.toPlainText()),
        "the document does not hold what was typed");
  report(key.c_str(), ours, bare, "us");
}

// Opening a file into the autoexec pane, from an empty document, reading the file included: the
// open command with the dialog answered, then the pane's reload as the main window runs it. The
// bare editor reads the same file and sets its text.
void openFile(const QString& file, const char* key, int openings,
              QPlainTextEdit::LineWrapMode bareWrap = QPlainTextEdit::WidgetWidth) {
  OpeningInteraction interaction(file.toStdString());
  Session session(interaction, interaction);
  DocumentPane pane;
  pane.attach(session.autoexec());
  QPlainTextEdit edit;
  edit.setLineWrapMode(bareWrap);
  show(pane);
  show(edit);

  std::vector<double> ours;
  std::vector<double> bare;
  for (int repeat = 0; repeat < openings; ++repeat) {
    session.autoexec().setText("");
    pane.reloadIfChanged();
    edit.clear();
    settle();

    QElapsedTimer timer;
    timer.start();
    session.files().openAutoexec();
    pane.reloadIfChanged();
    settle();
    ours.push_back(millisecondsOf(timer));

    timer.start();
    QFile bytes(file);
    check(bytes.open(QIODevice::ReadOnly), "the script file cannot be read");
    edit.setPlainText(QString::fromLatin1(bytes.readAll()));
    settle();
    bare.push_back(millisecondsOf(timer));
  }
  check(pane.scriptText() == edit.toPlainText(), "the pane shows other text than the file");
  report(key, ours, bare, "ms");
}

// The resident memory of a process of its own (this program started again) holding the file.
std::vector<double> residentHolding(const char* side, const QString& file) {
  QProcess child;
  child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--hold"), QLatin1String(side), file});
  check(child.waitForFinished(300000) && child.exitCode() == 0, "a holding process failed");
  double empty = 0;
  double holding = 0;
  for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() == 2 && fields[0] == "rss_kib_empty") {
      empty = fields[1].toDouble() / 1024;
    } else if (fields.size() == 2 && fields[0] == "rss_kib") {
      holding = fields[1].toDouble() / 1024;
    }
  }
  check(empty > 0 && holding > 0, "a holding process reported no memory");
  std::printf("%-26s %s: %.1f MiB empty, %.1f MiB holding the file\n", "memory", side, empty,
              holding);
  return {holding};
}

void printResident(const char* field) {
  std::printf("%s %zu\n", field, residentKib());
  std::fflush(stdout);
}

// Vornix as it runs, started as its main() starts it: once the main window is up, the autoexec
// file is opened through its menu command, which shows it in the pane.
int holdInProgram(const QString& file) {
  QApplication::setApplicationName(QStringLiteral("Vornix"));
  QApplication::setQuitOnLastWindowClosed(false);
  RunningProgram running(file.toStdString());
  Program& program = running.program();
  QTest::qWait(200);
  printResident("rss_kib_empty");
  auto* open = program.mainWindow().findChild<QAction*>(QStringLiteral("mnuopen"));
  check(open != nullptr, "no Open Autoexec command");
  open->trigger();
  QTest::qWait(200);
  const auto* pane = program.mainWindow().findChild<const DocumentPane*>(QStringLiteral("check"));
  check(pane != nullptr && pane->isVisible() &&
            pane->document()->characterCount() > QFile(file).size() / 2,
        "the pane does not show the file");
  printResident("rss_kib");
  return 0;
}

// `scrollBarAlwaysOn` as the panes have it: a bare editor whose scroll bar appears only once the
// text is in grows narrower then and lays out every line again, which costs it a text layout per
// line.
int holdInBareEditor(const QString& file, bool scrollBarAlwaysOn) {
  QPlainTextEdit edit;
  if (scrollBarAlwaysOn) {
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
  show(edit);
  QTest::qWait(200);
  printResident("rss_kib_empty");
  QFile bytes(file);
  check(bytes.open(QIODevice::ReadOnly), "the script file cannot be read");
  edit.setPlainText(QString::fromLatin1(bytes.readAll()));
  bytes.close();
  QTest::qWait(200);
  printResident("rss_kib");
  return 0;
}

void writeFile(const QString& file, const std::string& script) {
  QFile out(file);
  check(out.open(QIODevice::WriteOnly) &&
            out.write(script.data(), static_cast<qint64>(script.size())) ==
                static_cast<qint64>(script.size()),
        "the script file cannot be written");
}

std::string sizeName(std::size_t kibibytes) {
  return kibibytes % kKiB == 0 ? std::to_string(kibibytes / kKiB) + "MiB"
                               : std::to_string(kibibytes) + "KiB";
}

void holdingPair(const QString& file, const char* key, const char* scrollBarOnKey) {
  const std::vector<double> ours = residentHolding("ours", file);
  const std::vector<double> bare = residentHolding("bare", file);
  const std::vector<double> bareScrollBarOn = residentHolding("bare-scroll-bar-on", file);
  report(key, ours, bare, "MiB");
  report(scrollBarOnKey, ours, bareScrollBarOn, "MiB");
}

int compare(const Sizes& sizes) {
  QTemporaryDir folder;
  check(folder.isValid(), "no temporary folder");
  const QString file = folder.filePath(QStringLiteral("script.cfg"));
  writeFile(file, generateScript(sizes.fileMib * kMiB));
  paneFollowsInsertion(sizes);
  for (const std::size_t mebibytes : sizes.typeMib) {
    keyPress(generateScript(mebibytes * kMiB), "key_press_" + std::to_string(mebibytes) + "MiB_us",
             sizes.presses);
  }
  openFile(file, "open_file_ms", sizes.openings);
  holdingPair(file, "memory_holding_file_mib", "memory_scroll_bar_on_mib");

  const std::string line = oneLine(generateScript(sizes.lineKib * kKiB));
  const std::string lineName = "line_" + sizeName(sizes.lineKib);
  keyPress(line, "key_press_" + lineName + "_us", sizes.longLinePresses, QPlainTextEdit::NoWrap);
  const QString lineFile = folder.filePath(QStringLiteral("line.cfg"));
  writeFile(lineFile, line);
  openFile(lineFile, ("open_" + lineName + "_ms").c_str(), sizes.openings, QPlainTextEdit::NoWrap);

  const std::string bigName = sizeName(sizes.bigMib * kKiB);
  const QString bigFile = folder.filePath(QStringLiteral("big.cfg"));
  {
    const std::string big = generateScript(sizes.bigMib * kMiB);
    keyPress(big, "key_press_" + bigName + "_us", sizes.bigPresses);
    writeFile(bigFile, big);
  }
  openFile(bigFile, ("open_" + bigName + "_ms").c_str(), sizes.bigOpenings);
  holdingPair(bigFile, ("memory_holding_" + bigName + "_mib").c_str(),
              ("memory_scroll_bar_on_" + bigName + "_mib").c_str());
  return 0;
}

}  // namespace
}  // namespace vornix::bench

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() == 4 && arguments[1] == QLatin1String("--hold")) {
    return arguments[2] == QLatin1String("ours")
               ? vornix::bench::holdInProgram(arguments[3])
               : vornix::bench::holdInBareEditor(
                     arguments[3], arguments[2] == QLatin1String("bare-scroll-bar-on"));
  }
  return vornix::bench::compare(
      arguments.contains(QLatin1String("--small")) ? vornix::bench::kSmall : vornix::bench::kFull);
}
