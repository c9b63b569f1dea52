// The start-up sequence from the splash window to the main window, and the program's end.
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

#include "support/field_text.h"
#include "support/temporary_settings.h"
#include "ui/main_window.h"
#include "ui/splash_window.h"
#include "window_interaction.h"

namespace vornix::testing {

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void splashComesFirstThenTheMainWindow() {
    WindowInteraction interaction;
    ManualProgramClock clock;
    TemporarySettings settings;
    Program program(interaction, clock, settings.settings);
    QPointer<SplashWindow> splash = program.splash();
    MainWindow& window = program.mainWindow();

    QVERIFY(splash != nullptr);
    QCOMPARE(splash->objectName(), QStringLiteral("splash_screen"));
    QVERIFY(splash->windowFlags().testFlag(Qt::SplashScreen));
    QCOMPARE(splash->contentsRect().size(), QSize(394, 285));
    QVERIFY(splash->isVisible());
    QVERIFY(!window.isVisible());
    QCOMPARE(fieldText(program.session(), "radio"), std::optional<std::string>("None Selected"));

    clock.advance(1999);
    QVERIFY(!window.isVisible());
    clock.advance(1);
    QVERIFY(window.isVisible());
    QVERIFY(splash->isVisible());
    // The splash window takes the focus back whenever the main window gets it.
    QTest::qWait(20);
    QCOMPARE(QApplication::activeWindow(), splash.data());
    window.activateWindow();
    QTest::qWait(20);
    QCOMPARE(QApplication::activeWindow(), splash.data());

    clock.advance(999);
    QVERIFY(splash->isVisible());
    clock.advance(1);
    QVERIFY(!splash->isVisible());
    QCOMPARE(program.splash(), nullptr);
    QVERIFY(window.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    // Nothing shows it again: it is deleted, its picture with it.
    QTRY_VERIFY(splash == nullptr);

    // Neither timer ticks again once the splash window has closed.
    window.hide();
    clock.advance(10000);
    QVERIFY(!window.isVisible());
    QCOMPARE(program.splash(), nullptr);
    QVERIFY(interaction.problems().empty());
  }

  // Coarse timers may tick up to 5 % early or late, rounded to suit the system; the start-up
  // sequence needs its ticks on the millisecond. Timers started at different moments show it,
  // since the rounding depends on where in the second a timer falls due.
  void theRealClockTicksOnTheMillisecond() {
    constexpr int kInterval = 1000;
    constexpr std::size_t kStarts = 8;
    constexpr qint64 kLateAllowed = 40;  // a loaded test machine, not the timer
    RealProgramClock clock;
    QElapsedTimer elapsed;
    elapsed.start();
    std::vector<std::unique_ptr<ProgramTimer>> timers;
    std::vector<qint64> ticks(kStarts, -1);
    for (std::size_t i = 0; i < kStarts; ++i) {
      const qint64 started = elapsed.elapsed();
      timers.push_back(clock.start(kInterval, [&, i, started] {
        if (ticks[i] < 0) {
          ticks[i] = elapsed.elapsed() - started;
        }
      }));
      QTest::qWait(kInterval / static_cast<int>(kStarts) + 3 * static_cast<int>(i));
    }
    QTRY_VERIFY_WITH_TIMEOUT(std::ranges::none_of(ticks, [](qint64 t) { return t < 0; }),
                             2 * kInterval);
    for (const qint64 tick : ticks) {
      QVERIFY2(tick >= kInterval && tick <= kInterval + kLateAllowed,
               qPrintable(QStringLiteral("ticked after %1 ms").arg(tick)));
    }
  }

  void theUserCannotCloseTheSplashWindow() {
    WindowInteraction interaction;
    ManualProgramClock clock;
    TemporarySettings settings;
    Program program(interaction, clock, settings.settings);
    QVERIFY(!program.splash()->close());
    clock.advance(2000);
    QVERIFY(program.mainWindow().isVisible());
  }

  void theExitCommandEndsTheProgram() {
    StartedProgram started;
    Program& program = *started.program;
    QSignalSpy ended(&program, &Program::ended);
    started.find<QAction>("mnuabout")->trigger();
    started.find<QAction>("mnuexit")->trigger();
    QCOMPARE(ended.count(), 1);
    QVERIFY(!program.isRunning());
    QVERIFY(!started.window().isVisible());
    QVERIFY(program.about() == nullptr);
  }

  void aCancelledCloseRequestKeepsTheWindowOpen() {
    StartedProgram started;
    Program& program = *started.program;
    QSignalSpy ended(&program, &Program::ended);
    clickControl(started.window(), started.find("check"));
    QTest::keyClicks(started.find("check"), "x");
    QVERIFY(program.session().autoexec().isChanged());

    started.interaction.answerPrompt(PromptAnswer::Cancel);
    QVERIFY(!started.window().close());
    QVERIFY(started.window().isVisible());
    QVERIFY(program.isRunning());
    QCOMPARE(ended.count(), 0);
    QCOMPARE(program.session().autoexec().text(), "x");

    started.interaction.answerPrompt(PromptAnswer::No);
    QVERIFY(started.window().close());
    QCOMPARE(ended.count(), 1);
    QVERIFY(!program.isRunning());
    QVERIFY(started.interaction.problems().empty());
  }
};

}  // namespace vornix::testing

QTEST_MAIN(vornix::testing::StartupTest)
#include "ui_startup_test.moc"
