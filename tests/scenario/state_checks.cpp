/*
 * Checks the state that a scenario line states: control text, enabled and checked state, list
 * entries and choice, focus, the front tab, window visibility, the two script documents, files on
 * disk, whether the program runs and a control's font. Each public check takes the scene and the
 * parsed values of its line. It reads the live widgets, the session or the disk, and returns
 * nullopt on a match or a mismatch naming what was expected and what was seen. Text comparisons go
 * through compareText, so both sides appear quoted.
 */
#include "state_checks.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <cstdint>
#include <optional>

#include "composer/session.h"
#include "controls.h"
#include "scene.h"
#include "support/field_text.h"
#include "text.h"
#include "ui/pane_text.h"
#include "ui/program.h"
#include "ui/script_edit.h"
#include "ui/window_style.h"

namespace vornix::scenario::checks {
namespace {

// Largest difference in points between a drawn and an expected font size that still counts as
// equal.
constexpr double kPointTolerance = 0.01;
// How long a focus check waits for a window manager to answer an activation.
constexpr int kWindowManagerWaitMs = 2000;

QString yesNo(bool value) {
  return value ? QStringLiteral("yes") : QStringLiteral("no");
}

// Passes the length explicitly, so the text needs no ending NUL and may contain one.
QString utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Any name other than autoexec selects the config document.
const ScriptDocument& documentNamed(Scene& scene, const QString& name) {
  return name == QLatin1String("autoexec") ? scene.session().autoexec() : scene.session().config();
}

Outcome noControl(const QString& name) {
  return mismatch(QStringLiteral("a control named ") + name, QStringLiteral("none"));
}

// Quoting both sides lets blanks, line breaks and control characters show in the failure text.
Outcome compareText(const QString& what, const QString& expected, const QString& actual) {
  if (expected == actual) {
    return std::nullopt;
  }
  return mismatch(what + QLatin1Char(' ') + quoted(expected), quoted(actual));
}

// The text a one-line control shows; nullopt for a control without a text.
std::optional<QString> shownText(const Control& control) {
  // An action's text is used first; widget kinds follow in this order, and a widget matching none
  // has no one-line text.
  if (control.action != nullptr) {
    return control.action->text();
  }
  const QWidget* widget = control.widget;
  if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
    return line->text();
  }
  if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
    return combo->currentText();
  }
  if (const auto* label = qobject_cast<const QLabel*>(widget)) {
    return label->text();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
    return button->text();
  }
  if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
    return frame->title();
  }
  if (const auto* list = qobject_cast<const QListView*>(widget)) {
    return list->currentIndex().data().toString();
  }
  if (const auto* status = qobject_cast<const QStatusBar*>(widget)) {
    return status->currentMessage();
  }
  // Any other window shows its title; a non-window widget gives nullopt, and text() then looks for
  // a field of that name.
  if (widget->isWindow()) {
    return widget->windowTitle();
  }
  return std::nullopt;
}

// A multi-line box: its text as the program holds it (line breaks CR LF), which the box must show
// with one line break each.
Outcome multiLineText(Scene& scene, const QString& name, const QPlainTextEdit& box,
                      const QString& expected) {
  // The held text comes from the session's field of this name; when there is none, the shown text
  // with each LF turned into CR LF stands in.
  const auto held = testing::fieldText(scene.session(), name.toStdString());
  // A script pane shows a long line in pieces, which are no line breaks of its text.
  const auto* pane = qobject_cast<const ScriptEdit*>(&box);
  const QString showing = pane != nullptr ? pane->scriptText() : box.toPlainText();
  const QString text = held ? utf8(*held) : QString(showing).replace(u'\n', QStringLiteral("\r\n"));
  if (auto failure = compareText(name + QStringLiteral(" holding"), expected, text)) {
    return failure;
  }
  // The expected document text is converted to the form the box should show, so one expected value
  // checks both what is held and what is shown.
  const QString shown = pane_text::fromDocument(expected.toStdString());
  return compareText(name + QStringLiteral(" showing"), shown, showing);
}

}  // namespace

// A multi-line box is checked on both held and shown text, any other control on what it shows.
// Only when no control of that name shows text is the name looked up as a hidden field, and only
// when neither exists does the check fail for a missing name.
Outcome text(Scene& scene, const Values& values) {
  const QString& name = textAt(values, 0);
  const QString& expected = textAt(values, 1);
  const auto control = findControl(scene, name);
  if (control) {
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(control->widget)) {
      return multiLineText(scene, name, *box, expected);
    }
    if (const auto shown = shownText(*control)) {
      return compareText(name + QStringLiteral(" showing"), expected, *shown);
    }
  }
  // A hidden field of the main window.
  if (const auto held = testing::fieldText(scene.session(), name.toStdString())) {
    return compareText(name + QStringLiteral(" holding"), expected, utf8(*held));
  }
  return mismatch(QStringLiteral("a control or field named ") + name, QStringLiteral("none"));
}

Outcome enabled(Scene& scene, const Values& values) {
  const QString& name = textAt(values, 0);
  const auto control = findControl(scene, name);
  if (!control) {
    return noControl(name);
  }
  // A control without a widget is taken to be an action.
  const bool actual =
      control->widget != nullptr ? control->widget->isEnabled() : control->action->isEnabled();
  if (actual == truthAt(values, 1)) {
    return std::nullopt;
  }
  return mismatch(name + QStringLiteral(" enabled ") + yesNo(truthAt(values, 1)),
                  QStringLiteral("enabled ") + yesNo(actual));
}

Outcome checked(Scene& scene, const Values& values) {
  const QString& name = textAt(values, 0);
  const auto control = findControl(scene, name);
  if (!control) {
    return noControl(name);
  }
  // Only an action or a button can be checked; when a control has both, the button's state is the
  // one compared.
  const auto* button = qobject_cast<const QAbstractButton*>(control->widget);
  if (control->action == nullptr && button == nullptr) {
    return mismatch(name + QStringLiteral(" to be a check box or option button"),
                    QStringLiteral("another kind of control"));
  }
  const bool actual = button != nullptr ? button->isChecked() : control->action->isChecked();
  if (actual == truthAt(values, 1)) {
    return std::nullopt;
  }
  return mismatch(name + QStringLiteral(" checked ") + yesNo(truthAt(values, 1)),
                  QStringLiteral("checked ") + yesNo(actual));
}

namespace {

// The entries of a selector's or list box's list; nullopt for another control.
std::optional<QStringList> listOf(const Control& control) {
  // A list view is read in column 0 under its root index, so a view showing a subtree lists only
  // that subtree.
  QStringList items;
  if (const auto* combo = qobject_cast<const QComboBox*>(control.widget)) {
    for (int i = 0; i < combo->count(); ++i) {
      items.append(combo->itemText(i));
    }
    return items;
  }
  if (const auto* list = qobject_cast<const QListView*>(control.widget)) {
    const QAbstractItemModel& model = *list->model();
    for (int row = 0; row < model.rowCount(list->rootIndex()); ++row) {
      items.append(model.index(row, 0, list->rootIndex()).data().toString());
    }
    return items;
  }
  return std::nullopt;
}

struct ListLookup {
  std::optional<QStringList> items;
  Outcome failure;
};

// Gives either the entries or the failure, for a missing control or one that is neither a selector
// nor a list box.
ListLookup lookUpList(Scene& scene, const QString& name) {
  const auto control = findControl(scene, name);
  if (!control) {
    return {std::nullopt, noControl(name)};
  }
  auto items = listOf(*control);
  if (!items) {
    return {std::nullopt, mismatch(name + QStringLiteral(" to be a selector or a list box"),
                                   QStringLiteral("another kind of control"))};
  }
  return {items, std::nullopt};
}

}  // namespace

Outcome entries(Scene& scene, const Values& values) {
  const QString& name = textAt(values, 0);
  const ListLookup lookup = lookUpList(scene, name);
  if (!lookup.items) {
    return lookup.failure;
  }
  const auto count = static_cast<std::int64_t>(lookup.items->size());
  if (count == countAt(values, 1)) {
    return std::nullopt;
  }
  return mismatch(QStringLiteral("%1 entries in the list of %2").arg(countAt(values, 1)).arg(name),
                  QString::number(count));
}

Outcome entry(Scene& scene, const Values& values) {
  const QString& name = textAt(values, 0);
  const std::int64_t number = countAt(values, 1);
  const ListLookup lookup = lookUpList(scene, name);
  if (!lookup.items) {
    return lookup.failure;
  }
  const auto count = static_cast<std::int64_t>(lookup.items->size());
  // Entries are numbered from 1. Zero, a negative number or one past the end fails with the list's
  // size; number 3 on a two-entry list reports 2 entries.
  if (number < 1 || number > count) {
    return mismatch(QStringLiteral("an entry %1 in the list of %2").arg(number).arg(name),
                    QStringLiteral("%1 entries").arg(count));
  }
  return compareText(QStringLiteral("entry %1 of %2").arg(number).arg(name), textAt(values, 2),
                     lookup.items->at(number - 1));
}

Outcome chosen(Scene& scene, const Values& values) {
  const QString& name = textAt(values, 0);
  const auto control = findControl(scene, name);
  if (!control) {
    return noControl(name);
  }
  const auto* list = qobject_cast<const QListView*>(control->widget);
  if (list == nullptr) {
    return mismatch(name + QStringLiteral(" to be a list box"),
                    QStringLiteral("another kind of control"));
  }
  const QModelIndexList selected = list->selectionModel()->selectedIndexes();
  // Only the first selected index counts. Both sides become quoted text or the word none, so an
  // expected none matches an empty selection.
  const QString actual =
      selected.isEmpty() ? QStringLiteral("none") : quoted(selected.first().data().toString());
  const std::optional<QString>& wanted = optionalTextAt(values, 1);
  const QString expected = wanted ? quoted(*wanted) : QStringLiteral("none");
  if (actual == expected) {
    return std::nullopt;
  }
  return mismatch(QStringLiteral("chosen in ") + name + QLatin1Char(' ') + expected, actual);
}

Outcome focus(Scene& scene, const Values& values) {
  const QString& name = textAt(values, 0);
  const auto control = findControl(scene, name);
  if (!control || control->widget == nullptr) {
    return noControl(name);
  }
  // A window has the focus when it is the active window, whichever of its controls holds it.
  const auto holds = [widget = control->widget] {
    return widget->isWindow() ? widget->isActiveWindow() : holdsFocus(widget);
  };
  // Under a window manager, activation is a request that the manager answers in its own time.
  if (holds() || QTest::qWaitFor(holds, kWindowManagerWaitMs)) {
    return std::nullopt;
  }
  // For a window, the failure names the active window's object name; for a control, whatever
  // focusName reports.
  const QWidget* active = QApplication::activeWindow();
  return mismatch(
      QStringLiteral("the focus on ") + name,
      QStringLiteral("it on ") +
          (control->widget->isWindow()
               ? (active != nullptr ? active->objectName() : QStringLiteral("no window"))
               : focusName()));
}

Outcome tab(Scene& scene, const Values& values) {
  const QTabWidget* tabs = tabControl(scene);
  // Without a tab control the text is empty, so the check passes only when the expected tab text
  // is empty too.
  const QString actual = tabs == nullptr ? QString() : tabs->tabText(tabs->currentIndex());
  return compareText(QStringLiteral("tab in front"), textAt(values, 0), actual);
}

Outcome visible(Scene& scene, const Values& values) {
  const QString& name = textAt(values, 0);
  const QWidget* window = scene.window(name);
  // A window that does not exist counts as not visible, so visible no passes for a closed window.
  const bool actual = window != nullptr && window->isVisible();
  if (actual == truthAt(values, 1)) {
    return std::nullopt;
  }
  return mismatch(name + QStringLiteral(" visible ") + yesNo(truthAt(values, 1)),
                  QStringLiteral("visible ") + yesNo(actual));
}

Outcome document(Scene& scene, const Values& values) {
  const QString& name = textAt(values, 0);
  return compareText(QStringLiteral("the ") + name + QStringLiteral(" document holding"),
                     textAt(values, 1), utf8(documentNamed(scene, name).text()));
}

Outcome changed(Scene& scene, const Values& values) {
  const QString& name = textAt(values, 0);
  const bool actual = documentNamed(scene, name).isChanged();
  if (actual == truthAt(values, 1)) {
    return std::nullopt;
  }
  return mismatch(QStringLiteral("the ") + name + QStringLiteral(" document changed ") +
                      yesNo(truthAt(values, 1)),
                  QStringLiteral("changed ") + yesNo(actual));
}

Outcome file(Scene& /*scene*/, const Values& values) {
  const QString& path = textAt(values, 0);
  const QString& expected = textAt(values, 1);
  // The expected text stands for bytes, so a character above 0xFF fails before the file is read.
  if (const auto character = firstNonByte(expected)) {
    return mismatch(QStringLiteral("bytes, characters up to \\xFF"), characterName(*character));
  }
  QFile file(path);
  // A folder at the path, or a file that cannot be opened, both count as no file.
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
    return mismatch(
        QStringLiteral("a file ") + quoted(path) + QStringLiteral(" holding ") + quoted(expected),
        QStringLiteral("no file"));
  }
  return compareText(QStringLiteral("file ") + quoted(path) + QStringLiteral(" holding"), expected,
                     fromBytes(file.readAll()));
}

Outcome noFile(Scene& /*scene*/, const Values& values) {
  const QString& path = textAt(values, 0);
  const QFileInfo info(path);
  // A dangling symbolic link still fails: exists follows the link, isSymLink does not.
  if (!info.exists() && !info.isSymLink()) {
    return std::nullopt;
  }
  return mismatch(QStringLiteral("no file at ") + quoted(path),
                  info.isDir() ? QStringLiteral("a folder") : QStringLiteral("a file"));
}

Outcome running(Scene& scene, const Values& values) {
  const bool actual = scene.program().isRunning();
  if (actual == truthAt(values, 0)) {
    return std::nullopt;
  }
  return mismatch(QStringLiteral("the program running ") + yesNo(truthAt(values, 0)),
                  QStringLiteral("running ") + yesNo(actual));
}

Outcome font(Scene& scene, const Values& values) {
  const QString& name = textAt(values, 0);
  // values[1] must hold a FontRecord, as the Font argument kind produces.
  const auto& wanted = std::get<testing::FontRecord>(values[1]);
  const auto control = findControl(scene, name);
  if (!control || control->widget == nullptr) {
    return noControl(name);
  }
  // The face really drawn, which differs from the face asked for when that is not installed.
  const QFontInfo info(control->widget->font());
  const QColor color = control->widget->palette().color(QPalette::Text);
  const testing::FontRecord shown{
      info.family().toStdString(),
      info.pointSizeF(),
      info.bold(),
      info.italic(),
      info.underline(),
      info.strikeOut(),
      wanted.color ? std::optional<std::uint32_t>(color.rgb() & 0xFFFFFFU) : std::nullopt};
  testing::FontRecord expected = wanted;
  // The expected face goes through installedFace, since the face compared is the one really drawn.
  expected.face = installedFace(QString::fromStdString(wanted.face)).toStdString();
  // The size drawn may differ from the size asked for by a rounding.
  testing::FontRecord sizedAsExpected = shown;
  // Giving the drawn record the expected size lets == compare everything but size, which is then
  // held to kPointTolerance; 12.5 asked and 12.499 drawn passes.
  sizedAsExpected.size = expected.size;
  if (sizedAsExpected == expected && std::abs(shown.size - expected.size) < kPointTolerance) {
    return std::nullopt;
  }
  return mismatch(name + QStringLiteral(" in ") + describe(expected), describe(shown));
}

}  // namespace vornix::scenario::checks
