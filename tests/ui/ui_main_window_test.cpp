// The main window: its layout, and the wiring between its controls and the logic.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <fstream>

#include "composer/messages.h"
#include "documents/script_document.h"
#include "support/field_text.h"
#include "ui/document_pane.h"
#include "ui/field_binding.h"
#include "ui/how_to_use_window.h"
#include "ui/status_bar.h"
#include "ui/window_title.h"
#include "window_interaction.h"

namespace vornix::testing {
namespace {

// Reads a field as the session holds it; a field the session does not know gives "<no field>", so
// comparisons fail instead of passing on an empty string.
std::string text(StartedProgram& started, const char* field) {
  return fieldText(started.program->session(), field).value_or("<no field>");
}

// Splits a space-separated list of control names for the data rows.
QStringList names(const char* list) {
  return QString::fromLatin1(list).split(u' ');
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<StartedProgram> started_;
  MainWindow& window() { return started_->window(); }
  // Looks a control up by object name and stops the whole run with qFatal when it is missing, so
  // no test ever dereferences a null control.
  template <typename T = QWidget>
  T* find(const char* name) {
    T* widget = started_->find<T>(name);
    if (widget == nullptr) {
      qFatal("no control %s", name);
    }
    return widget;
  }
  QTabWidget* tabs() { return find<QTabWidget>("alerror2alerror2"); }
  ScriptedInteraction& interaction() { return started_->interaction; }
  // Taking the events empties the record, so a call whose result is dropped clears what earlier
  // steps left before the step under test.
  std::vector<Event> events() { return interaction().takeEvents(); }

 private slots:
  void init() { started_ = std::make_unique<StartedProgram>(); }
  void cleanup() {
    QVERIFY(interaction().problems().empty());
    started_.reset();
  }

  // Every field shown has a control of its kind; a missing or mistaken one is named.
  void bindsEveryShownFieldToAControlOfItsKind() {
    // On failure the message lists every binding problem, one per line.
    QVERIFY2(FieldBinding::problems(window()).isEmpty(),
             qPrintable(FieldBinding::problems(window()).join(u'\n')));

    // A bare widget with alias as a QLabel, a control for the hidden weapon_code, and no Check6,
    // so each of the three kinds of problem must be reported.
    QWidget mistaken;
    auto* alias = new QLabel(&mistaken);
    alias->setObjectName(QStringLiteral("alias"));
    auto* code = new QLineEdit(&mistaken);
    code->setObjectName(QStringLiteral("weapon_code"));
    const QStringList problems = FieldBinding::problems(mistaken);
    QVERIFY(problems.contains(QStringLiteral("alias has a control of the wrong kind, QLabel")));
    QVERIFY(problems.contains(QStringLiteral("weapon_code is a hidden field but has a control")));
    QVERIFY(problems.contains(QStringLiteral("Check6 has no control")));
  }

  void showsTheLayout() {
    QCOMPARE(window().windowTitle(),
             QStringLiteral("autoexec.cfg \u2014 config.cfg \u2014 Vornix"));
    QCOMPARE(window().centralWidget()->size(), QSize(468, 558));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window().minimumSize(), window().maximumSize());
    QCOMPARE(tabs()->currentIndex(), 0);
    const QStringList captions = {"Configuration File", "Bind Weapons", "Bind Chat", "Bind Radio"};
    for (int i = 0; i < captions.size(); ++i) {
      QCOMPARE(tabs()->tabText(i), captions[i]);
    }
    QCOMPARE(tabs()->tabBar()->tabRect(0).height(), 35);

    // Places on a tab count from the tab control's corner, header row included.
    struct Place {
      const char* name = nullptr;
      QRect onTab;
    };
    const Place places[] = {
        {"check", {40, 64, 377, 169}},          {"check2", {40, 272, 377, 165}},
        {"alias", {184, 40, 161, 19}},          {"key_select", {184, 72, 161, 21}},
        {"total_cost", {376, 336, 65, 17}},     {"Command1", {168, 376, 113, 25}},
        {"message", {40, 168, 393, 57}},        {"Label21", {40, 296, 0, 0}},
        {"message_select", {40, 328, 393, 69}}, {"key3_select", {184, 72, 161, 21}},
    };
    for (const Place& place : places) {
      QWidget* control = find(place.name);
      // The control's tab is brought to the front before its place is measured against the tab
      // control.
      showTabOf(window(), control);
      QCOMPARE(control->mapTo(tabs(), QPoint(0, 0)), place.onTab.topLeft());
      if (!place.onTab.isEmpty()) {
        QCOMPARE(control->size(), place.onTab.size());
      }
    }
    QCOMPARE(find("openauto")->geometry(), QRect(88, 5, 25, 25));
    QCOMPARE(find("openauto")->accessibleName(), QStringLiteral("Open Autoexec File"));
    // The insert button is measured from the central widget, not from a tab.
    QCOMPARE(find("ins")->mapTo(window().centralWidget(), QPoint(0, 0)), QPoint(104, 520));
    QCOMPARE(find("alias")->toolTip(), QStringLiteral("Name of the alias - eg - \"buy_mp5\""));
    QCOMPARE(find<QLabel>("Label1")->buddy(), find("weapon_select"));
  }

  void startsWithTheBindTabsDisabled() {
    // Tab 0, the Configuration File tab, is skipped: only the bind tabs start disabled.
    for (int tab = 1; tab < tabs()->count(); ++tab) {
      for (const QWidget* control : tabs()->widget(tab)->findChildren<QWidget*>()) {
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
      }
    }
    for (const QComboBox* selector : window().findChildren<QComboBox*>()) {
      QCOMPARE(selector->currentText(), QStringLiteral("None Selected"));
    }
    QCOMPARE(find<QComboBox>("key_select")->count(), 78);
    // These controls are usable from the start, while the bind tabs are disabled.
    for (const char* name : {"check", "check2", "Check6", "Check1", "Check5", "ins", "Command3",
                             "newproject", "saveconfig"}) {
      QVERIFY2(find(name)->isEnabled(), name);
    }
    const std::pair<const char*, const char*> shortcuts[] = {
        {"mnunew", "Ctrl+N"}, {"mnuproject", "Ctrl+S"}, {"mnuhowtouse", "F1"}};
    // Each action's shortcut is compared as a QKeySequence parsed from the text.
    for (const auto& [name, keys] : shortcuts) {
      QCOMPARE(find<QAction>(name)->shortcut(), QKeySequence(QLatin1String(keys)));
    }
    QCOMPARE(find<QMenu>("mnufile")->title(), QStringLiteral("&File"));
    QCOMPARE(find<QAction>("mnnusave2")->text(), QStringLiteral("Save Con&fig As"));
  }

  // Each row names a switch, the controls ticking it enables, and controls of other tabs or
  // unchosen options that must stay disabled.
  void eachSwitchEnablesItsTab_data() {
    QTest::addColumn<QString>("switchName");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    QTest::newRow("Weapons") << "Check6"
                             << names("alias key_select weapon_select total_cost Label15 Command1")
                             << names("key2_select key3_select directed_chat radio");
    QTest::newRow("Chat") << "Check1"
                          << names("directed_chat key2_select custom_option pre_option Command2")
                          << names("message topic_select message_select key_select key3_select");
    QTest::newRow("Radio") << "Check5" << names("radio key3_select radioclear Label22")
                           << names("key_select key2_select alias");
  }

  void eachSwitchEnablesItsTab() {
    QFETCH(QString, switchName);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    auto* box = find<QCheckBox>(switchName.toLatin1().constData());
    clickControl(window(), box);
    QVERIFY(box->isChecked());
    // Ticking a switch neither changes the tab shown nor takes the focus from the box.
    QCOMPARE(tabs()->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), box);
    for (const QString& name : enabled) {
      QVERIFY2(find(name.toLatin1().constData())->isEnabled(), qPrintable(name));
    }
    for (const QString& name : disabled) {
      QVERIFY2(!find(name.toLatin1().constData())->isEnabled(), qPrintable(name));
    }
    // Unticking disables the same controls again; the disabled list is not checked twice, since
    // nothing re-enabled it.
    clickControl(window(), box);
    QVERIFY(!box->isChecked());
    for (const QString& name : enabled) {
      QVERIFY2(!find(name.toLatin1().constData())->isEnabled(), qPrintable(name));
    }
  }

  void choosingAnEntryRunsItsHandler() {
    clickControl(window(), find("Check6"));
    // Choosing the weapon runs its handler, which fills the hidden code and the cost; with only
    // one item chosen, the total equals the weapon's cost.
    chooseEntry(window(), find<QComboBox>("weapon_select"), QStringLiteral("MP5 Navy"));
    QCOMPARE(find<QComboBox>("weapon_select")->currentText(), QStringLiteral("MP5 Navy"));
    QVERIFY(!text(*started_, "weapon_code").empty());
    QVERIFY(text(*started_, "weapon_cost") != "0");
    QCOMPARE(find<QLabel>("weapon_cost")->text().toStdString(), text(*started_, "weapon_cost"));
    QCOMPARE(find<QLabel>("total_cost")->text().toStdString(), text(*started_, "weapon_cost"));

    // Typing an entry's text, then Enter or leaving the selector, is not choosing it.
    auto* pistol = find<QComboBox>("pistol_select");
    // The pistol selector is editable: selecting all and typing replaces "None Selected" with text
    // that matches an entry.
    clickControl(window(), pistol);
    pistol->lineEdit()->selectAll();
    QTest::keyClicks(pistol, "Glock 18");
    QTest::keyClick(pistol, Qt::Key_Return);
    QTest::keyClick(pistol, Qt::Key_Tab);
    // The typed text reaches the field, but pistol_code stays empty, because only a real choice
    // runs the handler.
    QCOMPARE(text(*started_, "pistol_select"), "Glock 18");
    QCOMPARE(text(*started_, "pistol_code"), "");
  }

  void typingReachesTheLogic() {
    // The alias box is disabled until Check6 is ticked.
    clickControl(window(), find("Check6"));
    clickControl(window(), find("alias"));
    QTest::keyClicks(find("alias"), "buy_mp5");
    QCOMPARE(text(*started_, "alias"), "buy_mp5");

    auto* key = find<QComboBox>("key_select");
    clickControl(window(), key);
    key->lineEdit()->selectAll();
    QTest::keyClicks(key, "F5");
    QCOMPARE(text(*started_, "key_select"), "F5");

    clickControl(window(), find("Check1"));
    // Choosing Custom is what enables the message box.
    clickControl(window(), find("custom_option"));
    QVERIFY(find("message")->isEnabled());
    clickControl(window(), find("message"));
    QTest::keyClicks(find("message"), "hi");
    QCOMPARE(text(*started_, "message"), "hi");

    clickControl(window(), find("pre_option"));
    // Choosing a topic fills message_select; it needs at least two entries so that Up from row 1
    // reaches row 0.
    chooseEntry(window(), find<QComboBox>("topic_select"), QStringLiteral("Questions"));
    auto* list = find<QListWidget>("message_select");
    QVERIFY(list->count() > 1);
    clickControl(window(), list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    QCOMPARE(text(*started_, "message_select"), list->item(1)->text().toStdString());
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(text(*started_, "message_select"), list->item(0)->text().toStdString());
  }

  // A choice is the user's click or arrow key on an entry, the one already shown included; the
  // focus arriving in the list chooses nothing.
  void theMessageListPassesOnOnlyTheUsersChoices() {
    auto* list = find<QListWidget>("message_select");
    // Clicks the centre of a row, in the list viewport's coordinates.
    const auto clickRow = [list](int row) {
      QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                        list->visualItemRect(list->item(row)).center());
    };
    clickControl(window(), find("Check1"));
    clickControl(window(), find("pre_option"));
    chooseEntry(window(), find<QComboBox>("topic_select"), QStringLiteral("Questions"));

    // The Tab key into the list: nothing chosen, nothing shown chosen.
    find("topic_select")->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(find("topic_select"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(text(*started_, "message2"), "");
    QVERIFY(list->selectedItems().isEmpty());
    // The first arrow key chooses the first entry.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(text(*started_, "message2"), list->item(0)->text().toStdString());
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(0)});

    // Custom and Predefined again: the entry still shown is no message in force until the
    // user chooses it again, by a click on it.
    clickRow(1);
    clickControl(window(), find("custom_option"));
    clickControl(window(), find("pre_option"));
    QCOMPARE(text(*started_, "message2"), "");
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(1)});
    clickRow(1);
    QCOMPARE(text(*started_, "message2"), list->item(1)->text().toStdString());
  }

  void aRefusalGivesTheFocusBack() {
    // The autoexec already defines alias "used", so typing the same name is refused when the box
    // is left.
    started_->program->session().autoexec().setText("alias \"used\" \"slot1\"\r\n");
    clickControl(window(), find("Check6"));
    clickControl(window(), find("alias"));
    QTest::keyClicks(find("alias"), "used");
    // Events from typing are dropped, so only those of leaving the box are counted.
    events();

    QTest::keyClick(find("alias"), Qt::Key_Tab);
    auto seen = events();
    // Exactly two events: the exclamation message, then the focus given back to alias.
    QCOMPARE(seen.size(), std::size_t{2});
    QCOMPARE(seen[0].kind, Event::Kind::Message);
    QCOMPARE(seen[0].icon, MessageIcon::Exclamation);
    QCOMPARE(seen[1], focusEvent("alias"));
    QCOMPARE(QApplication::focusWidget(), find("alias"));

    // A click on the button that clears the refused name is taken whole, with no refusal again:
    // the refusal never keeps the user from the way out of it.
    clickControl(window(), find("Command1"));
    QVERIFY(events().empty());
    QCOMPARE(text(*started_, "alias"), "");
  }

  void showingAnotherTabLeavesTheBoxOnce() {
    // The same refused alias is set up, but the box is left by clicking the header of another tab.
    started_->program->session().autoexec().setText("alias \"used\" \"slot1\"\r\n");
    clickControl(window(), find("Check6"));
    clickControl(window(), find("alias"));
    QTest::keyClicks(find("alias"), "used");
    events();

    QTabBar* headers = tabs()->tabBar();
    QTest::mouseClick(headers, Qt::LeftButton, {}, headers->tabRect(2).center());
    QCOMPARE(tabs()->currentIndex(), 2);
    const auto seen = events();
    QVERIFY(!seen.empty());
    QCOMPARE(seen[0].kind, Event::Kind::Message);
    // The refusal message appears exactly once, although showing the tab could move the focus more
    // than once.
    QCOMPARE(std::count(seen.begin(), seen.end(), seen[0]), 1);
  }

  void openingAListIsNotLeaving() {
    // The config already binds F5, so choosing F5 for key_select is refused when the selector is
    // left.
    started_->program->session().config().setText("bind \"F5\" \"x\"\r\n");
    clickControl(window(), find("Check6"));
    auto* key = find<QComboBox>("key_select");
    clickControl(window(), key);
    key->lineEdit()->selectAll();
    QTest::keyClicks(key, "F5");
    // Opening the selector's list and choosing from it does not count as leaving: there is no
    // refusal yet.
    chooseEntry(window(), key, QStringLiteral("F5"));
    QCOMPARE(text(*started_, "key_select"), "F5");
    QVERIFY(events().empty());
    // QTRY_COMPARE retries while events are processed, as the focus comes back from the list's
    // popup.
    QTRY_COMPARE(QApplication::focusWidget(), key);

    // Tab really leaves the selector, so now the refusal comes and the focus is sent back.
    QTest::keyClick(key, Qt::Key_Tab);
    const auto seen = events();
    QCOMPARE(seen.size(), std::size_t{2});
    QCOMPARE(seen[0].kind, Event::Kind::Message);
    QCOMPARE(seen[1], focusEvent("key_select"));
    QCOMPARE(QApplication::focusWidget(), key);
  }

  void shortcutsWorkOnEveryTab() {
    for (int tab = 0; tab < tabs()->count(); ++tab) {
      tabs()->setCurrentIndex(tab);
      // The autoexec is changed, and the prompt to save it is answered No, so Ctrl+N discards it
      // and empties the autoexec.
      started_->program->session().autoexec().setText("x");
      interaction().answerPrompt(PromptAnswer::No);
      QTest::keyClick(&window(), Qt::Key_N, Qt::ControlModifier);
      QCOMPARE(started_->program->session().autoexec().text(), "");

      // Two cancelled file answers serve the two save dialogs that Ctrl+S opens, one for each
      // script.
      interaction().cancelFile();
      interaction().cancelFile();
      QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
      // The prompt recorded during Ctrl+N is still in the record, since no events were taken after
      // it; it comes first, followed by the two save dialogs.
      QCOMPARE(events(), (std::vector<Event>{
                             promptEvent("The current autoexec file has changed.\r\n\r\n"
                                         "Would you like to save the changes?"),
                             saveDialogEvent("autoexec.cfg"), saveDialogEvent("config.cfg")}));

      QTest::keyClick(&window(), Qt::Key_F1);
      QVERIFY(started_->program->howToUse() != nullptr);
      QVERIFY(started_->program->howToUse()->isVisible());
      // How to Use is hidden again so each tab starts without it, and showing it must not change
      // the tab.
      started_->program->howToUse()->hide();
      QCOMPARE(tabs()->currentIndex(), tab);
    }
  }

  // Enter clicks the button that has the focus, as Space does.
  void enterClicksTheFocusedButton() {
    // A click near the left edge of Check6, on its tick box, enables the alias box.
    QTest::mouseClick(find("Check6"), Qt::LeftButton, {}, QPoint(6, find("Check6")->height() / 2));
    find("alias")->setFocus();
    QTest::keyClicks(find("alias"), QStringLiteral("buyak"));
    QCOMPARE(started_->program->session().composer().state().aliasName.text, "buyak");
    find("Command3")->setFocus();
    // Return on the focused Command3 clicks it, which clears the alias in the logic and in the
    // box.
    QTest::keyClick(find("Command3"), Qt::Key_Return);
    QCOMPARE(started_->program->session().composer().state().aliasName.text, "");
    QCOMPARE(find<QLineEdit>("alias")->text(), QString());
  }

  // The status bar says what the inserted key does, read back from the lines written.
  void theStatusBarSaysWhatTheInsertedKeyDoes() {
    clickControl(window(), find("Check5"));
    chooseEntry(window(), find<QComboBox>("radio"), QStringLiteral("Go"));
    chooseEntry(window(), find<QComboBox>("key3_select"), QStringLiteral("F7"));
    // The key is taken as the player leaves its selector.
    QVERIFY(started_->program->session().composer().leave("key3_select"));
    // Inserting writes the radio line for F7; the status bar then reads that line back as "F7:
    // radio "Go"".
    clickControl(window(), find("ins"));
    QCOMPARE(events(), (std::vector<Event>{messageEvent(std::string(messages::kRadioInserted),
                                                        MessageIcon::Information)}));
    QCOMPARE(window().statusBar()->currentMessage(), QStringLiteral("F7: radio \"Go\""));
    QCOMPARE(window().statusBar()->objectName(), QStringLiteral("status"));
  }

  // A status message takes the width the encodings leave it at the window's own size: whole where
  // it fits, else shortened in the middle, and whole in the tool tip and for screen readers.
  void aLongStatusMessageIsShownWholeOrReachable() {
    auto* status = qobject_cast<StatusBar*>(window().statusBar());
    QVERIFY(status != nullptr);
    // Waits until the window is shown, so the widths compared are the laid-out ones.
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
    // The encodings leave the message most of the bar.
    QVERIFY(find<QLabel>("encodings")->width() < status->width() / 3);
    const QString moved = QStringLiteral("F5 moved to F6 in config.cfg line 3");
    // A short message fits: it is shown whole, and the tool tip carries the same text.
    status->showMessage(moved);
    QCOMPARE(status->shownMessage(), moved);
    QCOMPARE(status->toolTip(), moved);

    clickControl(window(), find("Check6"));
    clickControl(window(), find("alias"));
    QTest::keyClicks(find("alias"), "buy_m4");
    chooseEntry(window(), find<QComboBox>("key_select"), QStringLiteral("F5"));
    chooseEntry(window(), find<QComboBox>("weapon_select"), QStringLiteral("Colt M4A1 Carbine"));
    chooseEntry(window(), find<QComboBox>("pistol_select"), QStringLiteral("USP Tactical .45 ACP"));
    chooseEntry(window(), find<QComboBox>("clip_select"), QStringLiteral("Fill All Clips"));
    chooseEntry(window(), find<QComboBox>("item_select"), QStringLiteral("Kevlar Vest & Helmet"));
    // Leaving key_select takes F5; the insert is refused without a key.
    QVERIFY(started_->program->session().composer().leave("key_select"));
    clickControl(window(), find("ins"));
    // The insertion message is dropped; only the status text matters here.
    events();
    const QString play = status->currentMessage();
    QVERIFY2(play.startsWith(QStringLiteral("F5: buys Colt M4A1 Carbine, USP Tactical .45 ACP, ")),
             qPrintable(play));
    // Longer than the whole bar: it cannot fit beside the encodings.
    QVERIFY(status->fontMetrics().horizontalAdvance(play) > status->width());
    const QString shown = status->shownMessage();
    // Shortened in the middle: it keeps the start and the last four characters, with an ellipsis
    // between them.
    QVERIFY2(shown.contains(u'\u2026') && shown.startsWith(QStringLiteral("F5: buys Colt")) &&
                 shown.endsWith(play.right(4)),
             qPrintable(shown));
    QCOMPARE(status->toolTip(), play);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(status);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), play);
    status->clearMessage();
    // Clearing the message clears the tool tip with it.
    QCOMPARE(status->toolTip(), QString());
  }

  // The inserted lines stay marked until the file is saved, opened again or made new.
  void theInsertionMarkEndsWithEveryFileCommand() {
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("config.cfg")).toStdString();
    // The check2 pane shows the config script, which receives the radio lines and carries the
    // mark.
    auto* pane = find<DocumentPane>("check2");
    const auto insertRadio = [this](const char* key) {
      clickControl(window(), find("Check5"));
      chooseEntry(window(), find<QComboBox>("radio"), QStringLiteral("Go"));
      chooseEntry(window(), find<QComboBox>("key3_select"), QLatin1String(key));
      QVERIFY(started_->program->session().composer().leave("key3_select"));
      clickControl(window(), find("ins"));
      QCOMPARE(events(), (std::vector<Event>{messageEvent(std::string(messages::kRadioInserted),
                                                          MessageIcon::Information)}));
    };
    insertRadio("F7");
    QVERIFY(pane->hasInsertionMark());
    // Save Config writes to the path answered here, and saving ends the mark.
    interaction().answerFile(path);
    find<QAction>("mnusave4")->trigger();
    QVERIFY(!pane->hasInsertionMark());
    events();

    // The saved text is kept, so reopening after a further insertion can be compared against it.
    const std::string saved(started_->program->session().config().text());
    insertRadio("F8");
    QVERIFY(pane->hasInsertionMark());
    // Opening prompts about the unsaved F8 insertion; No discards it, so the file read back equals
    // the saved text.
    interaction().answerPrompt(PromptAnswer::No);
    interaction().answerFile(path);
    find<QAction>("mnuopen2")->trigger();
    QCOMPARE(started_->program->session().config().text(), saved);
    QVERIFY(!pane->hasInsertionMark());
    events();

    insertRadio("F8");
    QVERIFY(pane->hasInsertionMark());
    interaction().answerPrompt(PromptAnswer::No);
    // New Config discards the insertion after the prompt is answered No, and the mark ends.
    find<QAction>("mnunewconfig")->trigger();
    QVERIFY(!pane->hasInsertionMark());
    events();
  }

  // The title names the file each script saves to, or the name its Save offers, and marks the
  // scripts with unsaved changes.
  void theTitleNamesBothFilesAndTheirChanges_data() {
    QTest::addColumn<QString>("autoexecFile");
    QTest::addColumn<bool>("autoexecChanged");
    QTest::addColumn<QString>("configFile");
    QTest::addColumn<bool>("configChanged");
    QTest::addColumn<QString>("title");
    const QString dash = QStringLiteral(" \u2014 ");
    QTest::newRow("untitled") << "" << false << "" << false
                              << "autoexec.cfg" + dash + "config.cfg" + dash + "Vornix";
    QTest::newRow("autoexec changed")
        << "" << true << "" << false << "autoexec.cfg*" + dash + "config.cfg" + dash + "Vornix";
    QTest::newRow("files") << "/games/cstrike/my.cfg" << false << "/games/cstrike/cfg.cfg" << true
                           << "my.cfg" + dash + "cfg.cfg*" + dash + "Vornix";
  }

  void theTitleNamesBothFilesAndTheirChanges() {
    QFETCH(QString, autoexecFile);
    QFETCH(bool, autoexecChanged);
    QFETCH(QString, configFile);
    QFETCH(bool, configChanged);
    QFETCH(QString, title);
    ScriptDocument autoexec("autoexec.cfg", "autoexec");
    ScriptDocument config("config.cfg", "config");
    // The text is marked saved first, so the script counts as unchanged; only a named file gets a
    // path; inserting "x" at 0 then makes it changed.
    const auto prepare = [](ScriptDocument& document, const QString& file, bool changed) {
      document.setText("echo saved\r\n");
      document.markSaved();
      if (!file.isEmpty()) {
        document.setPath(file.toStdString());
        document.setCurrentFileName(file.toStdString());
      }
      if (changed) {
        document.insert(0, "x");
      }
    };
    prepare(autoexec, autoexecFile, autoexecChanged);
    prepare(config, configFile, configChanged);
    // The title is computed from the two documents alone, with no window involved.
    QCOMPARE(mainWindowTitle(autoexec, config), title);
  }

  // The title follows typing, saving and the file commands at once.
  void theTitleFollowsTheScripts() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("mine.cfg"));
    auto* pane = find<QPlainTextEdit>("check");
    clickControl(window(), pane);
    QTest::keyClicks(pane, "x");
    QVERIFY(window().windowTitle().startsWith(QStringLiteral("autoexec.cfg* ")));
    interaction().answerFile(path.toStdString());
    // Save Autoexec As writes mine.cfg; the title then shows the file name without the folder, and
    // no star.
    find<QAction>("mnusave3")->trigger();
    QVERIFY(window().windowTitle().startsWith(QStringLiteral("mine.cfg \u2014 config.cfg ")));
    // Backspace removes the "x", but the empty text now differs from the saved "x", so the star
    // comes back.
    QTest::keyClick(pane, Qt::Key_Backspace);
    QVERIFY(window().windowTitle().startsWith(QStringLiteral("mine.cfg* ")));
    events();
  }

  // Ctrl+F shows the bar with the text to find, Enter there finds the next place in the pane in
  // front, and Escape hides the bar and gives that pane the focus again.
  void theFindBarOpensFindsAndCloses() {
    auto* pane = find<QPlainTextEdit>("check2");
    clickControl(window(), pane);
    // "bind " is five characters, so the first "a" is at 5; typing "A" finds it, so the search
    // ignores case.
    QTest::keyClicks(pane, "bind a x");
    auto* bar = find("findbar");
    QVERIFY(!bar->isVisible());
    QTest::keyClick(pane, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(bar->isVisible());
    auto* text = find<QLineEdit>("findtext");
    QCOMPARE(QApplication::focusWidget(), text);
    QTest::keyClicks(text, "A");
    QTest::keyClick(text, Qt::Key_Return);
    QCOMPARE(pane->textCursor().selectionStart(), 5);
    QCOMPARE(pane->textCursor().selectedText(), QStringLiteral("a"));
    // Escape in the find text hides the bar and sends the focus back to the pane it searched.
    QTest::keyClick(text, Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
    QCOMPARE(QApplication::focusWidget(), pane);
  }

  // View > Wrap Lines wraps the long lines of both panes, and unticked leaves them whole again.
  void wrapLinesTurnsWrappingOnForBothPanes() {
    auto* wrap = find<QAction>("mnuwrap");
    QVERIFY(wrap->isCheckable());
    QVERIFY(!wrap->isChecked());
    // Reads both panes' wrap modes together, so each step checks that the two agree.
    const auto wrapModes = [this] {
      return std::pair(find<QPlainTextEdit>("check")->lineWrapMode(),
                       find<QPlainTextEdit>("check2")->lineWrapMode());
    };
    QCOMPARE(wrapModes(), std::pair(QPlainTextEdit::NoWrap, QPlainTextEdit::NoWrap));
    wrap->trigger();
    QCOMPARE(wrapModes(), std::pair(QPlainTextEdit::WidgetWidth, QPlainTextEdit::WidgetWidth));
    wrap->trigger();
    QCOMPARE(wrapModes(), std::pair(QPlainTextEdit::NoWrap, QPlainTextEdit::NoWrap));
  }

  void panesShowAndTakeTheDocuments() {
    auto* pane = find<QPlainTextEdit>("check");
    clickControl(window(), pane);
    QTest::keyClicks(pane, "alias a");
    QTest::keyClick(pane, Qt::Key_Return);
    QTest::keyClicks(pane, "b");
    // The Return typed in the pane is stored as CR LF in the document.
    QCOMPARE(started_->program->session().autoexec().text(), "alias a\r\nb");

    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("config.cfg")).toStdString();
    // Binary mode keeps the CR LF as written; the pane then shows plain line feeds.
    std::ofstream(path, std::ios::binary) << "bind \"a\" \"x\"\r\nbind \"b\" \"y\"\r\n";
    interaction().answerFile(path);
    find<QAction>("mnuopen2")->trigger();
    QCOMPARE(find<QPlainTextEdit>("check2")->toPlainText(),
             QStringLiteral("bind \"a\" \"x\"\nbind \"b\" \"y\"\n"));

    // The autoexec holds typed text, so New prompts; No discards it and the pane is emptied.
    interaction().answerPrompt(PromptAnswer::No);
    clickControl(window(), find("newauto"));
    QCOMPARE(pane->toPlainText(), QString());
    events();
  }
};

}  // namespace vornix::testing

QTEST_MAIN(vornix::testing::MainWindowTest)
#include "ui_main_window_test.moc"
