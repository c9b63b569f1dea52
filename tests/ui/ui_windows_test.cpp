// The About and How to Use windows and the Fonts command.
#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <array>
#include <utility>

#include "ui/about_window.h"
#include "ui/how_to_use_window.h"
#include "window_interaction.h"

namespace vornix::testing {

// Qt Test calls init before and cleanup after every test slot, so each slot gets a freshly started
// program and none sees another's windows, settings or recorded answers.
class WindowsTest : public QObject {
  Q_OBJECT

 private:
  // Owned per test: created in init, destroyed in cleanup after its interaction has been checked.
  std::unique_ptr<StartedProgram> started_;
  Program& program() { return *started_->program; }
  void trigger(const char* name) { started_->find<QAction>(name)->trigger(); }
  template <typename T = QWidget>
  T* child(QWidget* window, const char* name) {
    // The search is recursive and by object name; it gives null when no child has that name.
    return window->findChild<T*>(QLatin1String(name));
  }

 private slots:
  void init() { started_ = std::make_unique<StartedProgram>(); }
  void cleanup() {
    // Any problem the scripted interaction recorded during the slot fails it here, even when the
    // slot's own checks passed; it is checked before the program is destroyed.
    QVERIFY(started_->interaction.problems().empty());
    started_.reset();
  }

  // The About window is made on first use; its Close button only hides it, so the same object
  // comes back, while the close box destroys it.
  void aboutIsShownHiddenAndShownAgain() {
    QVERIFY(program().about() == nullptr);
    trigger("mnuabout");
    AboutWindow* about = program().about();
    // QFAIL returns from the slot, so a null window is never dereferenced below.
    if (about == nullptr) {
      QFAIL("no About window");
    }
    QVERIFY(about->isVisible());
    QCOMPARE(about->windowTitle(), QStringLiteral("About"));
    QCOMPARE(about->size(), QSize(369, 322));
    QVERIFY(!about->isModal());
    QCOMPARE(child<QLabel>(about, "Label13")->text(), QStringLiteral(" vornix@example.org"));
    QVERIFY(child<QLabel>(about, "Label11")->text().endsWith(" - Official Beta Testing"));

    // Both clicks go through the opener that StartedProgram hands to Program, which records each
    // address in opened instead of opening it, in click order.
    QTest::mouseClick(child(about, "Label13"), Qt::LeftButton);
    QTest::mouseClick(child(about, "Label14"), Qt::LeftButton);
    QCOMPARE(started_->opened,
             (std::vector<QString>{QStringLiteral("mailto:vornix@example.org"),
                                   QStringLiteral("https://vornix.example.org")}));

    QTest::mouseClick(child(about, "Command1"), Qt::LeftButton);
    QVERIFY(!about->isVisible());
    trigger("mnuabout");
    // The same pointer shows that Command1 hid the window rather than destroying it.
    QCOMPARE(program().about(), about);
    QVERIFY(about->isVisible());

    // The close box discards it; the next showing makes a new one.
    QVERIFY(about->close());
    QVERIFY(program().about() == nullptr);
    trigger("mnuabout");
    QVERIFY(program().about() != nullptr);
    QVERIFY(program().about()->isVisible());
  }

  void howToUseRunsTheMainWindowsCommands() {
    trigger("mnuhowtouse");
    HowToUseWindow* howToUse = program().howToUse();
    if (howToUse == nullptr) {
      QFAIL("no How to Use window");
    }
    QVERIFY(howToUse->isVisible());
    QCOMPARE(howToUse->windowTitle(), QStringLiteral("How to Use"));
    QCOMPARE(howToUse->size(), QSize(258, 444));
    // Its fixed place is moved as little as needed to lie on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(screen.contains(howToUse->geometry()));
    // Placed at 184 unless that would run past the screen's foot: with an available area of top 0
    // and height 600, bottom() is 599, so 600 - 444 = 156 and the top becomes 156.
    QCOMPARE(howToUse->geometry().top(), std::min(184, screen.bottom() + 1 - howToUse->height()));

    // Answers are queued before the clicks that use them: one each for the two open commands and
    // two for saving, one per file, as the four events below show.
    started_->interaction.cancelFile();
    QTest::mouseClick(child(howToUse, "openauto"), Qt::LeftButton);
    started_->interaction.cancelFile();
    QTest::mouseClick(child(howToUse, "openconfig"), Qt::LeftButton);
    started_->interaction.cancelFile();
    started_->interaction.cancelFile();
    QTest::mouseClick(child(howToUse, "saveproject"), Qt::LeftButton);
    QCOMPARE(started_->interaction.takeEvents(),
             (std::vector<Event>{openDialogEvent(""), openDialogEvent(""),
                                 saveDialogEvent("autoexec.cfg"), saveDialogEvent("config.cfg")}));
    QVERIFY(howToUse->isVisible());

    // Command1 hides the window; the menu then shows the same instance again.
    QTest::mouseClick(child(howToUse, "Command1"), Qt::LeftButton);
    QVERIFY(!howToUse->isVisible());
    trigger("mnuhowtouse");
    QCOMPARE(program().howToUse(), howToUse);
  }

  // Fixed in size as the main window is; its text scrolls, down to the Key Map, Check Scripts,
  // undo, the Key Map's key actions and the game's folders.
  void howToUseIsFixedInSizeAndScrolls() {
    trigger("mnuhowtouse");
    HowToUseWindow* howToUse = program().howToUse();
    // Waiting until the window is exposed lets layout and scroll bars settle, so their visibility
    // and geometry below are real.
    QVERIFY(QTest::qWaitForWindowExposed(howToUse));
    // Equal minimum and maximum sizes pin the window at 258 by 444.
    QCOMPARE(howToUse->minimumSize(), QSize(258, 444));
    QCOMPARE(howToUse->maximumSize(), QSize(258, 444));
    QVERIFY(!howToUse->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    auto* text = child<QScrollArea>(howToUse, "instructions");
    // A visible bar with a positive maximum means the text is taller than its viewport; no
    // horizontal bar means nothing runs past its width.
    QVERIFY(text->verticalScrollBar()->isVisible() && text->verticalScrollBar()->maximum() > 0);
    QVERIFY(!text->horizontalScrollBar()->isVisible());
    QString further;
    for (const char* name :
         {"Label13", "Label14", "Label15", "Label16", "Label20", "Label21", "Label22", "Label23",
          "Label26", "Label24", "Label25", "Label17", "Label18", "Label19"}) {
      // Zero-width spaces (U+200B) are removed first, so phrases such as the folder paths match
      // even where the label's text has them inserted.
      further += child<QLabel>(howToUse, name)->text().remove(QChar(0x200B)) + u'\n';
    }
    for (const char* mentioned :
         {"Key Map", "Check Scripts", "undo", "Ctrl+Z", "Unbind", "Move to key\u2026",
          "Press a key (Alt+P)", "Escape cancels", "Replace Alias/Bind",
          R"(C:\Program Files (x86)\Steam\steamapps\common\Half-Life\cstrike)",
          "~/.steam/steam/steamapps/common/Half-Life/cstrike"}) {
      QVERIFY2(further.contains(QString::fromUtf8(mentioned)), mentioned);
    }
    // The sections follow one another in their numbers' order.
    const std::array<std::pair<const char*, const char*>, 3> headings = {{
        {"Label13", "5. Key Map, Check Scripts and undo"},
        {"Label20", "6. Key actions in the Key Map"},
        {"Label17", "7. Where the game keeps its files"},
    }};
    // Starts at -1 so the first heading passes even at y 0; each later one must lie strictly
    // lower.
    int above = -1;
    for (const auto& [name, heading] : headings) {
      QCOMPARE(child<QLabel>(howToUse, name)->text(), QString::fromUtf8(heading));
      QVERIFY2(child(howToUse, name)->y() > above, name);
      above = child(howToUse, name)->y();
    }
    // The last line is out of sight until the text is scrolled to its end.
    QWidget* last = child(howToUse, "Label19");
    // Maps the label's origin into viewport coordinates and needs its whole rectangle inside the
    // viewport; a partly shown label counts as out of sight.
    const auto inSight = [text, last] {
      const QRect shown(last->mapTo(text->viewport(), QPoint(0, 0)), last->size());
      return text->viewport()->rect().contains(shown);
    };
    QVERIFY(!inSight());
    text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());
    QVERIFY(inSight());
    // Checked after scrolling, so the Close button keeps this place whatever the text's scroll
    // position.
    QCOMPARE(child(howToUse, "Command1")->mapTo(howToUse, QPoint(0, 0)), QPoint(64, 408));
  }

  void fontsApplyToBothPanes() {
    auto* autoexec = started_->find<QPlainTextEdit>("check");
    auto* config = started_->find<QPlainTextEdit>("check2");
    // The face really drawn: Verdana, or where it is missing the installed face standing in.
    const QString verdana = QFontDatabase::hasFamily(QStringLiteral("Verdana"))
                                ? QStringLiteral("Verdana")
                                : QStringLiteral("DejaVu Sans");
    // QFontInfo reports the font actually resolved on this system, not just the one requested.
    for (const QPlainTextEdit* pane : {autoexec, config}) {
      QCOMPARE(QFontInfo(pane->font()).family(), verdana);
      QCOMPARE(QFontInfo(pane->font()).pointSizeF(), 8.25);
    }

    // The colour 0x800000 splits into red 0x80, green 0 and blue 0, the QColor checked below.
    const FontChoice chosen{"DejaVu Serif", 12, true, true, true, true, 0x800000};
    // The answer must be queued before the command, which asks the interaction for a font.
    started_->interaction.answerFont(chosen);
    trigger("mnufonts");
    for (const QPlainTextEdit* pane : {autoexec, config}) {
      const QFontInfo font(pane->font());
      QCOMPARE(font.family(), QStringLiteral("DejaVu Serif"));
      QCOMPARE(font.pointSizeF(), 12.0);
      QVERIFY(font.bold() && font.italic() && font.underline() && font.strikeOut());
      QCOMPARE(pane->palette().color(QPalette::Text), QColor(0x80, 0, 0));
    }
    // Only the two panes take the chosen font; the alias control keeps its own.
    QVERIFY(QFontInfo(started_->find("alias")->font()).family() != QStringLiteral("DejaVu Serif"));

    // No answer stands for a cancelled dialog: the panes keep the font last confirmed.
    started_->interaction.answerFont(std::nullopt);
    trigger("mnufonts");
    QCOMPARE(QFontInfo(config->font()).family(), QStringLiteral("DejaVu Serif"));
    QVERIFY(config->font().strikeOut());

    // Each use starts from the choice last confirmed; the first from no face at 8 points.
    QCOMPARE(started_->interaction.fontStarts, (std::vector<FontChoice>{FontChoice{}, chosen}));
    // The recorded events are taken without being checked; this slot checks the dialogs through
    // fontStarts instead.
    started_->interaction.takeEvents();
  }
};

}  // namespace vornix::testing

// QTEST_MAIN creates the application and runs every private slot; the moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(vornix::testing::WindowsTest)
#include "ui_windows_test.moc"
