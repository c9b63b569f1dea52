// What assistive technologies find in the windows, and that their actions do what the mouse does.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>

#include "composer/session.h"
#include "composer_snapshot.h"
#include "ui/about_window.h"
#include "ui/how_to_use_window.h"
#include "window_interaction.h"

namespace vornix::testing {
namespace {

// Qt's accessibility view of an object, the interface a screen reader uses.
QAccessibleInterface* accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

// What a user's action left behind: the logic's state, what the window shows ticked, and what
// the user was shown or heard.
struct Outcome {
  QStringList state;
  QStringList ticked;
  std::vector<Event> events;
  std::vector<QString> opened;

  bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(StartedProgram& started) {
  // The logic's state comes from the snapshot, and the other parts are filled in below.
  Outcome outcome{snapshotOf(started.program->session().composer().state()), {}, {}, {}};
  for (const QAbstractButton* button : started.window().findChildren<QAbstractButton*>()) {
    if (button->isCheckable()) {
      // For example, a ticked Check6 adds "Check6+".
      outcome.ticked.append(button->objectName() + (button->isChecked() ? u'+' : u'-'));
    }
  }
  // The events are taken, so each call sees only what happened since the previous one.
  outcome.events = started.interaction.takeEvents();
  outcome.opened = started.opened;
  return outcome;
}

// The bind types ticked and the custom message chosen, so that every button on the tabs is
// enabled.
void enableEverything(StartedProgram& started) {
  for (const char* name : {"Check6", "Check1", "Check5", "custom_option"}) {
    clickControl(started.window(), started.find(name));
  }
  // The events from the enabling clicks are dropped, so outcomes compare only what the tested
  // action caused.
  started.interaction.takeEvents();
}

// The buttons on the tabs, the bottom buttons and the switches: none of them opens a dialog.
QStringList buttonsToTry(StartedProgram& started) {
  QStringList names;
  for (const QAbstractButton* button : started.window().findChildren<QAbstractButton*>()) {
    // Keeps named buttons that have a tooltip. It skips Qt's internal qt_ buttons and those whose
    // parent is Picture2.
    if (!button->objectName().isEmpty() && !button->objectName().startsWith(u"qt_") &&
        button->toolTip() != QString() && button->parentWidget()->objectName() != u"Picture2") {
      names.append(button->objectName());
    }
  }
  // The switches are tried whatever the filter above decided.
  for (const char* name : {"Check6", "Check1", "Check5"}) {
    names.append(QLatin1String(name));
  }
  return names;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  // Every action that a screen reader offers on a button or a switch has the effect of a click.
  void everyAccessibleActionDoesWhatTheMouseDoes() {
    // probe is used only to find the names and their actions. Each trial uses two fresh programs,
    // so one action's effect never carries into the next.
    StartedProgram probe;
    enableEverything(probe);
    const QStringList names = buttonsToTry(probe);
    // A floor on the count catches a filter that suddenly matches almost nothing. The message
    // lists what was found.
    QVERIFY2(names.size() >= 9, qPrintable(names.join(u' ')));
    int tried = 0;
    for (const QString& name : names) {
      const QStringList actions =
          accessible(probe.find(name.toLatin1().constData()))->actionInterface()->actionNames();
      for (const QString& action : actions) {
        // The focus action only moves focus, so there is no click effect to compare.
        if (action == QAccessibleActionInterface::setFocusAction()) {
          continue;
        }
        StartedProgram byMouse;
        enableEverything(byMouse);
        clickControl(byMouse.window(), byMouse.find(name.toLatin1().constData()));
        const Outcome clicked = outcomeOf(byMouse);

        StartedProgram byReader;
        enableEverything(byReader);
        QWidget* control = byReader.find(name.toLatin1().constData());
        // The control's tab is shown first so the control is visible when the action runs.
        showTabOf(byReader.window(), control);
        accessible(control)->actionInterface()->doAction(action);
        // Qt presses a button by an animated click, which ends a little later.
        std::vector<Event> heard;
        // Each poll takes the events anew, so they are gathered in heard across retries and
        // compared together with those of the click.
        const auto sameAsClicked = [&] {
          Outcome outcome = outcomeOf(byReader);
          heard.insert(heard.end(), outcome.events.begin(), outcome.events.end());
          outcome.events = heard;
          return outcome == clicked;
        };
        // QTRY retries until the outcomes match or its timeout ends, which covers the delayed end
        // of the animated click.
        QTRY_VERIFY2(sameAsClicked(), qPrintable(name + u' ' + action));
        ++tried;
      }
    }
    // At least as many actions were tried as there are names. This is a total, not a count per
    // name.
    QVERIFY(tried >= names.size());
  }

  void theLinksAreFollowedAndTellTheirAddress() {
    StartedProgram started;
    started.find<QAction>("mnuabout")->trigger();
    AboutWindow* about = started.program->about();
    // Label14 must open the web address, and Label13 a mailto link to the mail address.
    const std::pair<const char*, QString> links[] = {
        {"Label14", AboutWindow::webAddress()},
        {"Label13", QStringLiteral("mailto:") + AboutWindow::mailAddress()},
    };
    for (const auto& [name, address] : links) {
      QAccessibleInterface* link = accessible(about->findChild<QLabel*>(QLatin1String(name)));
      QCOMPARE(link->role(), QAccessible::Link);
      // section(u':', -1) keeps what follows the last colon, so the description need not carry a
      // scheme such as mailto:.
      QVERIFY(link->text(QAccessible::Description).contains(address.section(u':', -1)));
      link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      // opened records each address the program opened, and the last one must be from this press.
      QCOMPARE(started.opened.back(), address);
    }
    // One opening per link and no more.
    QCOMPARE(started.opened.size(), std::size(links));
  }

  void enterOnTheAboutWindowsFirstFocusPressesOk() {
    StartedProgram started;
    started.find<QAction>("mnuabout")->trigger();
    AboutWindow* about = started.program->about();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTRY_VERIFY(QApplication::focusWidget() != nullptr &&
                QApplication::focusWidget()->window() == about);
    // Return goes to whatever first holds the focus. The window must close without opening any
    // link.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!about->isVisible());
    QVERIFY(started.opened.empty());
  }

  void theOptionsAreRadioButtons() {
    StartedProgram started;
    for (const char* name : {"custom_option", "pre_option"}) {
      QCOMPARE(accessible(started.find(name))->role(), QAccessible::RadioButton);
    }
    for (const char* name : {"Check6", "Check1", "Check5"}) {
      QCOMPARE(accessible(started.find(name))->role(), QAccessible::CheckBox);
    }
  }

  // Every caption is related to the control it names, and every input has a name to be read.
  void everyCaptionIsRelatedToItsControl() {
    StartedProgram started;
    int captions = 0;
    for (const QLabel* label : started.window().findChildren<QLabel*>()) {
      // Only labels with a buddy count as captions.
      if (label->buddy() == nullptr) {
        continue;
      }
      const auto relations = accessible(label->buddy())->relations(QAccessible::Label);
      // The buddy's Label relations must include this very label, not just some label.
      const bool related = std::any_of(relations.begin(), relations.end(), [label](const auto& r) {
        return r.first->object() == label;
      });
      QVERIFY2(related, qPrintable(label->objectName() + u' ' + label->buddy()->objectName()));
      ++captions;
    }
    // At least 14 captions, so a window that lost its buddies fails instead of passing with
    // nothing checked.
    QVERIFY(captions >= 14);
    const auto inputs = started.window().findChildren<QWidget*>();
    for (QWidget* input : inputs) {
      const bool takesInput = qobject_cast<const QComboBox*>(input) != nullptr ||
                              qobject_cast<const QLineEdit*>(input) != nullptr ||
                              qobject_cast<const QPlainTextEdit*>(input) != nullptr ||
                              qobject_cast<const QListWidget*>(input) != nullptr;
      // Unnamed and qt_-prefixed widgets are skipped; only named inputs are checked.
      if (!takesInput || input->objectName().isEmpty() || input->objectName().startsWith(u"qt_")) {
        continue;
      }
      QAccessibleInterface* control = accessible(input);
      // Either a related caption or a name of its own is enough for the input to be read.
      QVERIFY2(!control->relations(QAccessible::Label).isEmpty() ||
                   !control->text(QAccessible::Name).isEmpty(),
               qPrintable(input->objectName()));
    }
  }

  // Each picture button is read right after its "-Click on" line, in a window of its own.
  void howToUseIsReadInOrder() {
    StartedProgram started;
    started.find<QAction>("mnuhowtouse")->trigger();
    HowToUseWindow* howToUse = started.program->howToUse();
    QCOMPARE(accessible(howToUse)->role(), QAccessible::Window);
    // The lines and their buttons lie together on the page that the window scrolls.
    QAccessibleInterface* page =
        accessible(howToUse->findChild<QWidget*>(QStringLiteral("Label1"))->parentWidget());
    const auto indexOf = [page, howToUse](const char* name) {
      return page->indexOfChild(accessible(howToUse->findChild<QWidget*>(QLatin1String(name))));
    };
    const std::pair<const char*, const char*> pairs[] = {
        {"Label2", "openauto"}, {"Label5", "openconfig"}, {"Label12", "saveproject"}};
    for (const auto& [line, button] : pairs) {
      QVERIFY(indexOf(line) >= 0);
      // The button must be the very next child after its line, so a reader reaches it right after
      // that line.
      QCOMPARE(indexOf(button), indexOf(line) + 1);
    }
  }

  void noLabelIsReadAsABareSign() {
    StartedProgram started;
    int signs = 0;
    for (QLabel* label : started.window().findChildren<QLabel*>()) {
      const QString read = accessible(label)->text(QAccessible::Name);
      // Labels showing only "$" are counted, and there must be exactly eight of them.
      if (label->text() == QStringLiteral("$")) {
        ++signs;
      }
      // An empty name is allowed; any other name needs at least one letter or digit, so a bare
      // sign fails.
      QVERIFY2(read.isEmpty() || std::any_of(read.begin(), read.end(),
                                             [](QChar c) { return c.isLetterOrNumber(); }),
               qPrintable(label->objectName() + u' ' + read));
    }
    QCOMPARE(signs, 8);
  }
};

}  // namespace vornix::testing

QTEST_MAIN(vornix::testing::AccessibilityTest)
#include "ui_accessibility_test.moc"
