// Keyboard and screen-reader access: Tab reaches every enabled control of each tab and window from
// top to bottom, Shift+Tab walks back the same way, and the controls that show no text of their
// own (picture buttons, price fields) carry names for a screen reader.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <memory>
#include <utility>

#include "ui/about_window.h"
#include "ui/how_to_use_window.h"
#include "window_interaction.h"

namespace vornix::testing {
namespace {

// A walk that has not come back after this many steps has lost its way.
constexpr int kMaxSteps = 64;

// A control as the user meets it: the nearest named widget that holds the focus widget, so that an
// editable selector's line edit counts as its selector and a tab bar as its tab control.
QString controlName(const QWidget* widget) {
  for (; widget != nullptr; widget = widget->parentWidget()) {
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_"))) {
      return widget->objectName();
    }
  }
  return QStringLiteral("<unnamed>");
}

// Presses `key` (Tab or Shift+Tab) from `start` until the focus comes back to it, and names each
// control visited on the way, `start` first.
QStringList walk(QWidget* start, Qt::KeyboardModifiers modifiers) {
  start->setFocus(Qt::TabFocusReason);
  const QString first = controlName(QApplication::focusWidget());
  QStringList visited = {first};
  for (int step = 0; step < kMaxSteps; ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
    const QString name = controlName(QApplication::focusWidget());
    if (name == first) {
      return visited;
    }
    visited.append(name);
  }
  visited.append(QStringLiteral("<no way back>"));
  return visited;
}

QStringList reversed(const QStringList& names) {
  return {names.rbegin(), names.rend()};
}

// Tab forward gives `expected`, and Shift+Tab from its first control gives the same cycle
// backwards. The routes are compared as text so that a failure shows the whole way the focus took.
void verifyTabOrder(QWidget* start, const QStringList& expected) {
  const QString separator = QStringLiteral(" > ");
  QCOMPARE(walk(start, Qt::NoModifier).join(separator), expected.join(separator));
  QStringList backwards = reversed(expected);
  backwards.move(backwards.size() - 1, 0);
  QCOMPARE(walk(start, Qt::ShiftModifier).join(separator), backwards.join(separator));
}

QString accessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

// What a screen reader reads as the label of `widget`: the names of the controls that label it.
QStringList accessibleLabels(QWidget* widget) {
  QStringList names;
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  for (const auto& [label, relation] : accessible->relations(QAccessible::Label)) {
    names.append(label->text(QAccessible::Name));
  }
  return names;
}

const QStringList kAbovePage = {
    QStringLiteral("newproject"), QStringLiteral("newauto"),    QStringLiteral("newconfig"),
    QStringLiteral("openauto"),   QStringLiteral("openconfig"), QStringLiteral("saveproject"),
    QStringLiteral("Command7"),   QStringLiteral("saveconfig"), QStringLiteral("Check6"),
    QStringLiteral("Check1"),     QStringLiteral("Check5"),     QStringLiteral("alerror2alerror2"),
};
const QStringList kBottomButtons = {QStringLiteral("ins"), QStringLiteral("Command3")};

}  // namespace

class TabOrderTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<StartedProgram> started_;

  // Presses a switch or an option with the space bar, as a keyboard user does.
  void press(const char* name) {
    QWidget* control = started_->find(name);
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClick(control, Qt::Key_Space);
  }

 private slots:
  void init() { started_ = std::make_unique<StartedProgram>(); }
  void cleanup() {
    QVERIFY(started_->interaction.problems().empty());
    started_.reset();
  }

  void eachTabIsWalkedFromTopToBottom_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<QStringList>("page");
    QTest::newRow("Configuration File")
        << 0 << QStringList() << QStringList{QStringLiteral("check"), QStringLiteral("check2")};
    QTest::newRow("Bind Weapons")
        << 1 << QStringList{QStringLiteral("Check6")}
        << QStringList{QStringLiteral("alias"),         QStringLiteral("key_select"),
                       QStringLiteral("weapon_select"), QStringLiteral("pistol_select"),
                       QStringLiteral("clip_select"),   QStringLiteral("item_select"),
                       QStringLiteral("conc_select"),   QStringLiteral("he_select"),
                       QStringLiteral("nv_select"),     QStringLiteral("Command1")};
    QTest::newRow("Bind Chat, no message kind chosen")
        << 2 << QStringList{QStringLiteral("Check1")}
        << QStringList{QStringLiteral("directed_chat"), QStringLiteral("key2_select"),
                       QStringLiteral("custom_option"), QStringLiteral("pre_option"),
                       QStringLiteral("Command2")};
    QTest::newRow("Bind Chat, custom message")
        << 2 << QStringList{QStringLiteral("Check1"), QStringLiteral("custom_option")}
        << QStringList{QStringLiteral("directed_chat"), QStringLiteral("key2_select"),
                       QStringLiteral("custom_option"), QStringLiteral("pre_option"),
                       QStringLiteral("message"),       QStringLiteral("Command2")};
    QTest::newRow("Bind Chat, predefined message")
        << 2 << QStringList{QStringLiteral("Check1"), QStringLiteral("pre_option")}
        << QStringList{QStringLiteral("directed_chat"), QStringLiteral("key2_select"),
                       QStringLiteral("custom_option"), QStringLiteral("pre_option"),
                       QStringLiteral("topic_select"),  QStringLiteral("message_select"),
                       QStringLiteral("Command2")};
    QTest::newRow("Bind Radio") << 3 << QStringList{QStringLiteral("Check5")}
                                << QStringList{QStringLiteral("radio"),
                                               QStringLiteral("key3_select"),
                                               QStringLiteral("radioclear")};
  }

  void eachTabIsWalkedFromTopToBottom() {
    QFETCH(int, tab);
    QFETCH(QStringList, presses);
    QFETCH(QStringList, page);
    for (const QString& name : presses) {
      press(name.toLatin1().constData());
    }
    // The tab comes to the front from the keyboard: the arrow keys on the focused tab bar.
    auto* tabs = started_->find<QTabWidget>("alerror2alerror2");
    tabs->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < tab; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    }
    QCOMPARE(tabs->currentIndex(), tab);

    verifyTabOrder(started_->find("newproject"), kAbovePage + page + kBottomButtons);
  }

  void captionLabelsNameTheirInputs_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("input");
    const std::array<std::pair<const char*, const char*>, 15> captions = {{
        {"Label17", "check"},
        {"Label20", "check2"},
        {"Label15", "alias"},
        {"Label16", "key_select"},
        {"Label1", "weapon_select"},
        {"Label25", "pistol_select"},
        {"Label2", "clip_select"},
        {"Label3", "item_select"},
        {"Label4", "conc_select"},
        {"Label5", "he_select"},
        {"Label6", "nv_select"},
        {"Label18", "directed_chat"},
        {"Label23", "key2_select"},
        {"Label22", "radio"},
        {"Label19", "key3_select"},
    }};
    for (const auto& [label, input] : captions) {
      QTest::newRow(input) << QString::fromLatin1(label) << QString::fromLatin1(input);
    }
  }

  // A screen reader announces an input by the caption beside it.
  void captionLabelsNameTheirInputs() {
    QFETCH(QString, label);
    QFETCH(QString, input);
    auto* caption = started_->window().findChild<QLabel*>(label);
    auto* control = started_->window().findChild<QWidget*>(input);
    QVERIFY(caption != nullptr && control != nullptr);
    QCOMPARE(caption->buddy(), control);
    QCOMPARE(accessibleLabels(control), QStringList{caption->text()});
  }

  // "Topic of Message:" lies inside its frame and the selector does not, so a screen reader finds
  // no label beside the selector; it reads the selector's purpose from its description instead.
  void topicSelectorIsDescribed() {
    auto* caption = started_->window().findChild<QLabel*>(QStringLiteral("Label21"));
    auto* topic = started_->window().findChild<QWidget*>(QStringLiteral("topic_select"));
    QCOMPARE(caption->buddy(), topic);
    QCOMPARE(QAccessible::queryAccessibleInterface(topic)->text(QAccessible::Description),
             QStringLiteral("Topic of predefined message"));
  }

  void controlsWithoutTextHaveAccessibleNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    const std::array<std::pair<const char*, const char*>, 16> names = {{
        {"newproject", "New All"},
        {"newauto", "New Autoexec File"},
        {"newconfig", "New Config File"},
        {"openauto", "Open Autoexec File"},
        {"openconfig", "Open Config File"},
        {"saveproject", "Save All"},
        {"Command7", "Save Autoexec File"},
        {"saveconfig", "Save Config File"},
        {"weapon_cost", "Sidearm price"},
        {"pistol_cost", "Pistol price"},
        {"clip_cost", "Clips price"},
        {"kevlar_cost", "Kevlar price"},
        {"conc_cost", "Flashbang grenades price"},
        {"he_cost", "High explosion grenades price"},
        {"nv_cost", "Diffusion kit price"},
        {"total_cost", "Total cost"},
    }};
    for (const auto& [control, name] : names) {
      QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(name);
    }
  }

  void controlsWithoutTextHaveAccessibleNames() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    auto* widget = started_->window().findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QCOMPARE(accessibleName(widget), name);
    if (control.endsWith(QLatin1String("_cost"))) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
      QCOMPARE(accessible->text(QAccessible::Description), QStringLiteral("0 dollars"));
    }
  }

  void aboutWindowIsWalkedFromTopToBottom() {
    started_->find<QAction>("mnuabout")->trigger();
    AboutWindow* about = started_->program->about();
    about->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(about));
    verifyTabOrder(
        about->findChild<QWidget*>(QStringLiteral("Label14")),
        {QStringLiteral("Label14"), QStringLiteral("Label13"), QStringLiteral("Command1")});
    QCOMPARE(accessibleName(about->findChild<QWidget*>(QStringLiteral("Label14"))),
             QStringLiteral("Web page"));
    QCOMPARE(accessibleName(about->findChild<QWidget*>(QStringLiteral("Label13"))),
             QStringLiteral("Send a mail"));
  }

  void howToUseWindowIsWalkedFromTopToBottom() {
    started_->find<QAction>("mnuhowtouse")->trigger();
    HowToUseWindow* howToUse = started_->program->howToUse();
    howToUse->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(howToUse));
    // First the text, which the arrow keys scroll, then its buttons, then OK.
    verifyTabOrder(
        howToUse->findChild<QWidget*>(QStringLiteral("instructions")),
        {QStringLiteral("instructions"), QStringLiteral("openauto"), QStringLiteral("openconfig"),
         QStringLiteral("saveproject"), QStringLiteral("Command1")});
    const std::array<std::pair<const char*, const char*>, 3> pictures = {{
        {"openauto", "Open Autoexec File"},
        {"openconfig", "Open Config File"},
        {"saveproject", "Save All"},
    }};
    for (const auto& [button, name] : pictures) {
      QCOMPARE(accessibleName(howToUse->findChild<QWidget*>(QLatin1String(button))),
               QString::fromLatin1(name));
    }
  }
};

}  // namespace vornix::testing

QTEST_MAIN(vornix::testing::TabOrderTest)
#include "ui_tab_order_test.moc"
