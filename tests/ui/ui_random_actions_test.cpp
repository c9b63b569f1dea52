// Long random sequences of user actions on the real window. After every action the window must
// show what the logic holds, and the logic must hold what a second composer holds that was given
// the same actions directly, by name.
//
// VORNIX_RANDOM_SEED and VORNIX_RANDOM_STEPS choose another run than the fixed one of the suite:
//   VORNIX_RANDOM_SEED=7 VORNIX_RANDOM_STEPS=20000 ui_random_actions_test
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <random>
#include <string>

#include "composer/session.h"
#include "composer_snapshot.h"
#include "support/field_text.h"
#include "support/scripted_interaction.h"
#include "ui/script_edit.h"
#include "window_interaction.h"

namespace vornix::testing {
namespace {

// Reads an unsigned number from the environment, or `fallback` when the variable is unset or
// empty; text that is not a number reads as 0, as QByteArray::toUInt gives on failure.
std::uint32_t setting(const char* name, std::uint32_t fallback) {
  const QByteArray value = qgetenv(name);
  return value.isEmpty() ? fallback : value.toUInt();
}

// The controls whose leaving runs a check.
constexpr std::array<const char*, 4> kLeaveChecked = {"alias", "key_select", "key2_select",
                                                      "key3_select"};
constexpr std::array<const char*, 3> kSwitches = {"Check6", "Check1", "Check5"};
constexpr std::array<const char*, 2> kOptions = {"custom_option", "pre_option"};
// "ins" appears twice, so pick() presses it in 2 of 6 draws and each other button in 1 of 6;
// plainKey also presses only the buttons named here with Enter.
constexpr std::array<const char*, 6> kButtons = {"Command1", "Command2", "radioclear",
                                                 "Command3", "ins",      "ins"};
constexpr std::array<const char*, 11> kSelectors = {
    "key_select", "weapon_select", "pistol_select", "clip_select",  "item_select", "conc_select",
    "he_select",  "nv_select",     "directed_chat", "topic_select", "radio"};
// For the combo boxes in this list, typeInto types into the box's line edit rather than the box
// itself.
constexpr std::array<const char*, 5> kTypable = {"alias", "key_select", "key2_select",
                                                 "key3_select", "message"};
// Names that the conflict checks find in the documents, and keys bound there.
constexpr std::array<const char*, 6> kTyped = {"a", "used", " ", "F5", "x", "b"};

// Drives the real window and a second Session side by side: each action is done with mouse and key
// events on window_, then told to model_ by name, and compare() checks after every action that
// both hold the same state, documents and user-visible events.
class RandomSession {
 public:
  // model_ gets the same scripted interaction for both of its roles, so its dialogs and events can
  // be compared with the window's.
  explicit RandomSession(std::uint32_t seed)
      : random_(seed), model_(modelInteraction_, modelInteraction_) {
    const std::string autoexec = "alias \"used\" \"slot1\"\r\n";
    const std::string config = "bind \"F5\" \"x\"\r\n";
    // Both sessions start from the same two documents, so the conflict checks on either side find
    // the same "used" alias and the same F5 bind.
    for (Session* session : {&window_.program->session(), &model_}) {
      session->autoexec().setText(autoexec);
      session->config().setText(config);
    }
  }

  // One random action; what differs, after which actions, when the window and the logic
  // disagree after it.
  std::optional<QString> step() {
    // The action is recorded before comparing, so a failure report ends with the action that
    // caused it; with 30 actions recorded, mid(18) joins actions 19 to 30, the last 12.
    history_.append(act());
    // Lets pending events run, so the window's queued updates reach its logic before the states
    // are compared.
    QTest::qWait(0);
    if (auto fault = compare()) {
      return history_.mid(std::max<qsizetype>(0, history_.size() - 12)).join(QStringLiteral("; ")) +
             QStringLiteral(": ") + *fault;
    }
    return std::nullopt;
  }

 private:
  template <typename T = QWidget>
  T* find(const char* name) {
    return window_.find<T>(name);
  }
  MainWindow& window() { return window_.window(); }
  Composer& model() { return model_.composer(); }

  // Uniform in [0, n-1]; callers check that a list or box is not empty before passing its count.
  std::size_t below(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }
  template <typename T, std::size_t count>
  const T& pick(const std::array<T, count>& items) {
    return items[below(count)];
  }

  // Only the enabled state counts here; clickToggle also checks visibility itself.
  bool usable(QWidget* widget) { return widget->isEnabled(); }

  // The control that the focus is in and whose leaving runs a check, if any.
  const char* focusedChecked() {
    // Returns the first name in kLeaveChecked whose control is the focus widget or contains it,
    // and nullptr when nothing has the focus.
    const QWidget* focus = QApplication::focusWidget();
    for (const char* name : kLeaveChecked) {
      QWidget* control = find(name);
      if (focus != nullptr && (focus == control || control->isAncestorOf(focus))) {
        return name;
      }
    }
    return nullptr;
  }

  // The focus leaves the checked control it was in for `target`: the model leaves it too.
  void leaveFor(QWidget* target) {
    // Must run before the click or press on `target`, because afterwards the focus has already
    // moved and the control that was left can no longer be found.
    if (const char* left = leftFor(target)) {
      model().leave(left);
    }
  }

  // The checked control that a press on `button` takes the focus from, if any.
  const char* leftFor(QWidget* button) {
    // Nothing is left when `button` is the focused checked control or lies inside it, for example
    // the arrow of key_select while its line edit has the focus.
    const char* left = focusedChecked();
    return left != nullptr && button != find(left) && !find(left)->isAncestorOf(button) ? left
                                                                                        : nullptr;
  }

  // A click that takes the focus from a checked control is taken whole before that control is
  // checked as left.
  void clickModel(const char* left, const char* name) {
    // With a checked control being left, the model gets the click and the leave as one call, in
    // the order the window runs them.
    if (left != nullptr) {
      model().clickLeaving(left, name);
    } else {
      model().click(name);
    }
  }

  // A click on the header of the tab that holds `control`, when it is not in front.
  void bringToFront(QWidget* control) {
    // showTab returns early for the current page and records a leave for the focused checked
    // control; the string it returns is dropped here, so the tab switch does not appear in the
    // history.
    auto* tabs = find<QTabWidget>("alerror2alerror2");
    for (int i = 0; i < tabs->count(); ++i) {
      if (tabs->widget(i)->isAncestorOf(control)) {
        showTab(i);
      }
    }
  }

  // Each of the eleven cases is drawn with probability 1/11; the default branch takes draw 10.
  QString act() {
    switch (below(11)) {
      case 0:
        return clickToggle(pick(kSwitches));
      case 1:
        return clickToggle(pick(kOptions));
      case 2:
        return clickButton(pick(kButtons));
      case 3:
        return chooseByMouse(pick(kSelectors));
      case 4:
        return chooseInList();
      case 5:
        return arrowInList();
      case 6:
        return typeInto(pick(kTypable));
      case 7:
        return tabKey(below(2) == 0);
      case 8:
        return showTab(static_cast<int>(below(4)));
      case 9:
        return plainKey(below(2) == 0 ? Qt::Key_Return : Qt::Key_Escape);
      default:
        return menuCommand();
    }
  }

  // Hidden toggles are skipped too, because a mouse click on a hidden widget has no effect in the
  // window while the model would still count it.
  QString clickToggle(const char* name) {
    QWidget* toggle = find(name);
    bringToFront(toggle);
    if (!toggle->isVisible() || !usable(toggle)) {
      return QStringLiteral("nothing");
    }
    // Computed before the click, while the focus is still where it was.
    const char* left = leftFor(toggle);
    QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(6, toggle->height() / 2));
    clickModel(left, name);
    return QStringLiteral("click ") + QLatin1String(name);
  }

  // Unlike clickToggle, a button is not checked for visibility before the click.
  QString clickButton(const char* name) {
    QWidget* button = find(name);
    bringToFront(button);
    if (!usable(button)) {
      return QStringLiteral("nothing");
    }
    const char* left = leftFor(button);
    QTest::mouseClick(button, Qt::LeftButton);
    clickModel(left, name);
    return QStringLiteral("click ") + QLatin1String(name);
  }

  // Opens the list by its arrow, as the mouse does, and clicks an entry.
  QString chooseByMouse(const char* name) {
    auto* combo = find<QComboBox>(name);
    bringToFront(combo);
    if (!usable(combo) || combo->count() == 0) {
      return QStringLiteral("nothing");
    }
    // The style computes the arrow's rectangle as for an editable box, so the press lands on the
    // arrow rather than in a text field.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = true;
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxArrow, combo);
    // The leave is recorded before the press because the press itself moves the focus into the
    // box.
    leaveFor(combo);
    // The list opens on the press; the button goes up again over the list, choosing nothing.
    QTest::mousePress(combo, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView* view = combo->view();
    // When the popup does not appear, the button is released again and the model is told nothing,
    // so both sides still agree.
    if (!view->isVisible() || !QTest::qWaitForWindowExposed(view->window())) {
      QTest::mouseRelease(combo, Qt::LeftButton, {}, arrow.center());
      return QStringLiteral("open ") + QLatin1String(name) + QStringLiteral(", refused");
    }
    const int row = static_cast<int>(below(static_cast<std::size_t>(combo->count())));
    const QString entry = combo->itemText(row);
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    // The list takes a release only once the mouse has moved over it.
    QTest::mouseMove(view->viewport(), view->visualRect(index).center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    // The model is told the entry by its text, not by its row.
    model().choose(name, entry.toStdString());
    return QStringLiteral("choose ") + QLatin1String(name) + u' ' + entry;
  }

  QString chooseInList() {
    auto* list = find<QListWidget>("message_select");
    bringToFront(list);
    if (!usable(list) || list->count() == 0) {
      return QStringLiteral("nothing");
    }
    // Often the entry already shown: choosing it again is a choice too.
    const auto& chosen = model().state().predefinedMessages.chosen;
    // When the model has a chosen row, half the draws click that same row, so choosing the entry
    // already chosen is exercised as well.
    const int row = chosen && below(2) == 0
                        ? static_cast<int>(*chosen)
                        : static_cast<int>(below(static_cast<std::size_t>(list->count())));
    list->scrollToItem(list->item(row));
    // Scrolling comes first, so the item's rectangle is inside the viewport when the click is
    // computed.
    leaveFor(list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
    model().choose("message_select", list->item(row)->text().toStdString());
    return QStringLiteral("click message ") + QString::number(row);
  }

  // Down or Up in the list when it has the focus: the entry next to the chosen one, the first
  // when none is chosen.
  QString arrowInList() {
    auto* list = find<QListWidget>("message_select");
    if (QApplication::focusWidget() != list || list->count() == 0) {
      return QStringLiteral("nothing");
    }
    const bool down = below(2) == 0;
    const ListBox& box = model().state().predefinedMessages;
    const int last = list->count() - 1;
    const int from = box.chosen ? static_cast<int>(*box.chosen) : -1;
    // The model's chosen row predicts where the key goes: none chosen (-1) gives row 0; Up from
    // row 0 gives 0 again, and Down from the last row stays on the last row.
    const int to = from < 0 ? 0 : std::clamp(from + (down ? 1 : -1), 0, last);
    QTest::keyClick(list, down ? Qt::Key_Down : Qt::Key_Up);
    // A key at the end of the list changes nothing, so the model gets a choice only when the row
    // actually moves.
    if (to != from) {
      model().choose("message_select", box.entries[static_cast<std::size_t>(to)]);
    }
    return down ? QStringLiteral("Down in the list") : QStringLiteral("Up in the list");
  }

  QString typeInto(const char* name) {
    QWidget* control = find(name);
    bringToFront(control);
    if (!usable(control)) {
      return QStringLiteral("nothing");
    }
    QWidget* box = control;
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
      box = combo->lineEdit();
    }
    leaveFor(control);
    // Clicks 4 pixels in from the left edge at mid height; if this does not put the focus inside
    // the control, nothing is typed and nothing is told to the model.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    const QWidget* focus = QApplication::focusWidget();
    if (focus != control && !control->isAncestorOf(focus)) {
      return QStringLiteral("click into ") + QLatin1String(name) + QStringLiteral(", refused");
    }
    // Moves the caret to the end so that each key appends, matching `text += c`; a QPlainTextEdit
    // needs Ctrl+End, because End alone stops at the end of the current line.
    QTest::keyClick(
        box, Qt::Key_End,
        qobject_cast<QPlainTextEdit*>(box) != nullptr ? Qt::ControlModifier : Qt::NoModifier);
    const std::string typed = pick(kTyped);
    // Starts from the model's current text of the field.
    std::string text = *fieldText(model_, name);
    for (const char c : typed) {
      QTest::keyClick(box, c);
      text += c;
      // The model gets the whole new text after every character; typing "used" into an empty field
      // sends "u", "us", "use" and "used".
      model().type(name, text);
    }
    return QStringLiteral("type ") + QString::fromStdString(typed) + QStringLiteral(" into ") +
           QLatin1String(name);
  }

  // Acts only while the focus is in the main window; the model records the leave before the Tab
  // key moves the focus.
  QString tabKey(bool forward) {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != &window()) {
      return QStringLiteral("nothing");
    }
    if (const char* left = focusedChecked()) {
      model().leave(left);
    }
    QTest::keyClick(focus, Qt::Key_Tab, forward ? Qt::NoModifier : Qt::ShiftModifier);
    return forward ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab");
  }

  // A click on a tab header; the checked control on the page that goes loses the focus.
  QString showTab(int index) {
    auto* tabs = find<QTabWidget>("alerror2alerror2");
    if (tabs->currentIndex() == index) {
      return QStringLiteral("nothing");
    }
    if (const char* left = focusedChecked()) {
      model().leave(left);
    }
    QTabBar* headers = tabs->tabBar();
    QTest::mouseClick(headers, Qt::LeftButton, {}, headers->tabRect(index).center());
    return QStringLiteral("tab ") + QString::number(index);
  }

  // Enter clicks a focused button, as a click does; otherwise Enter and Escape do nothing in the
  // main window's controls. Buttons whose dialogs the session does not answer are left alone.
  QString plainKey(Qt::Key key) {
    // Plain text edits are skipped because Return inserts a line break in them instead of acting
    // on the window.
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || focus->window() != &window() ||
        qobject_cast<QPlainTextEdit*>(focus) != nullptr) {
      return QStringLiteral("nothing");
    }
    // Only buttons listed in kButtons are pressed with Enter; for any other focused push button
    // the step does nothing.
    if (key == Qt::Key_Return && qobject_cast<QPushButton*>(focus) != nullptr) {
      const QByteArray name = focus->objectName().toLatin1();
      if (std::find(kButtons.begin(), kButtons.end(), name) == kButtons.end()) {
        return QStringLiteral("nothing");
      }
      QTest::keyClick(focus, key);
      model().click(name.constData());
      return QStringLiteral("Enter on ") + QLatin1String(name);
    }
    QTest::keyClick(focus, key);
    return key == Qt::Key_Return ? QStringLiteral("Enter") : QStringLiteral("Escape");
  }

  // A command whose dialog the user cancels.
  QString menuCommand() {
    // Each entry pairs a menu action's object name with the same command called directly on the
    // model's FileCommands.
    static constexpr std::array<std::pair<const char*, void (FileCommands::*)()>, 2> kCommands = {{
        {"mnusave", &FileCommands::saveAutoexecAs},
        {"mnnusave2", &FileCommands::saveConfigAs},
    }};
    const auto& [name, command] = pick(kCommands);
    // Both interactions are set to cancel the next file dialog before either side runs the
    // command.
    window_.interaction.cancelFile();
    modelInteraction_.cancelFile();
    find<QAction>(name)->trigger();
    (model_.files().*command)();
    return QStringLiteral("menu ") + QLatin1String(name) + QStringLiteral(", cancelled");
  }

  // What differs, if anything.
  std::optional<QString> compare() {
    // The checks run from the logic's full state, to the two documents, to the user-visible
    // events, and only then to the widgets; the first difference found is the one reported.
    const ComposerState& shown = window_.program->session().composer().state();
    const QStringList logic = snapshotOf(shown);
    const QStringList direct = snapshotOf(model().state());
    for (qsizetype i = 0; i < logic.size(); ++i) {
      if (logic[i] != direct[i]) {
        return QStringLiteral("the window's logic holds ") + logic[i] +
               QStringLiteral(", the direct one ") + direct[i];
      }
    }
    if (window_.program->session().autoexec().text() != model_.autoexec().text() ||
        window_.program->session().config().text() != model_.config().text()) {
      return QStringLiteral("the documents differ");
    }
    // takeEvents drains both queues, so each compare sees only the events since the previous
    // action; a difference is reported by the two counts only.
    const auto seen = window_.interaction.takeEvents();
    const auto expected = modelInteraction_.takeEvents();
    if (seen != expected) {
      return QStringLiteral("the user saw %1 dialogs, focus moves or beeps; the logic made %2")
          .arg(seen.size())
          .arg(expected.size());
    }
    return shownDiffers(shown);
  }

  std::optional<QString> shownDiffers(const ComposerState& state) {
    // Entries with no widget of that name in the window are skipped.
    for (const FieldEntry& entry : fieldTable()) {
      auto* widget = window().findChild<QWidget*>(
          QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size())));
      if (widget == nullptr) {
        continue;
      }
      const QString name = widget->objectName();
      const auto differs = [&name](const QString& what) {
        return std::optional<QString>(name + QStringLiteral(" shows ") + what);
      };
      if (const auto* text = std::get_if<Text ComposerState::*>(&entry.field)) {
        const Text& field = state.*(*text);
        QString showing;
        if (const auto* line = qobject_cast<QLineEdit*>(widget)) {
          showing = line->text();
        } else if (const auto* label = qobject_cast<QLabel*>(widget)) {
          showing = label->text();
        } else if (const auto* pane = qobject_cast<ScriptEdit*>(widget)) {
          // The script pane is tested before the plain text case, so its script text is used; its
          // line breaks become CR LF again to match the model's text.
          showing = pane->scriptText().replace(u'\n', QStringLiteral("\r\n"));
        } else if (const auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
          showing = memo->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
        }
        if (showing != QString::fromStdString(field.text)) {
          return differs(QStringLiteral("the text \"") + showing + u'"');
        }
        if (widget->isEnabled() != field.enabled) {
          return differs(QStringLiteral("the wrong enabled state"));
        }
      } else if (const auto* selector = std::get_if<Selector ComposerState::*>(&entry.field)) {
        const Selector& field = state.*(*selector);
        const auto* combo = qobject_cast<QComboBox*>(widget);
        if (combo->currentText() != QString::fromStdString(field.text) ||
            static_cast<std::size_t>(combo->count()) != field.entries.size() ||
            combo->isEnabled() != field.enabled) {
          return differs(QStringLiteral("\"") + combo->currentText() + u'"');
        }
      } else if (const auto* toggle = std::get_if<Toggle ComposerState::*>(&entry.field)) {
        const Toggle& field = state.*(*toggle);
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        if (button->isChecked() != field.checked || button->isEnabled() != field.enabled) {
          return differs(button->isChecked() ? QStringLiteral("ticked")
                                             : QStringLiteral("not ticked"));
        }
      } else if (const auto* list = std::get_if<ListBox ComposerState::*>(&entry.field)) {
        const ListBox& field = state.*(*list);
        const auto* box = qobject_cast<QListWidget*>(widget);
        const auto selected = box->selectedItems();
        // The shown row counts only when exactly one item is selected, otherwise -1, matching the
        // -1 used for "none chosen" in the model.
        const int shownRow = selected.size() == 1 ? box->row(selected.first()) : -1;
        const int chosen = field.chosen ? static_cast<int>(*field.chosen) : -1;
        if (shownRow != chosen || static_cast<std::size_t>(box->count()) != field.entries.size() ||
            box->isEnabled() != field.enabled) {
          return differs(QStringLiteral("row %1 chosen, the logic %2").arg(shownRow).arg(chosen));
        }
      } else if (widget->isEnabled() !=
                 (state.*std::get<Control ComposerState::*>(entry.field)).enabled) {
        return differs(QStringLiteral("the wrong enabled state"));
      }
    }
    return std::nullopt;
  }

  std::mt19937 random_;
  QStringList history_;
  // Members are constructed in declaration order, so modelInteraction_ exists before model_ is
  // constructed with it; declaring model_ first would hand it an object not yet constructed.
  StartedProgram window_;
  ScriptedInteraction modelInteraction_;
  Session model_;
};

}  // namespace

class RandomActionsTest : public QObject {
  Q_OBJECT

 private slots:
  void theWindowAndTheLogicAgreeAfterEveryAction() {
    // The defaults, seed 4 and 1500 steps, give the suite's fixed run; the environment variables
    // choose another.
    const std::uint32_t seed = setting("VORNIX_RANDOM_SEED", 4);
    const std::uint32_t steps = setting("VORNIX_RANDOM_STEPS", 1500);
    RandomSession session(seed);
    for (std::uint32_t i = 0; i < steps; ++i) {
      // Stops at the first disagreement; the message gives the seed and the 1-based step, enough
      // to replay the run with the two variables.
      const auto fault = session.step();
      QVERIFY2(!fault, qPrintable(QStringLiteral("seed %1, step %2, after %3")
                                      .arg(seed)
                                      .arg(i + 1)
                                      .arg(fault.value_or(QString()))));
    }
  }
};

}  // namespace vornix::testing

QTEST_MAIN(vornix::testing::RandomActionsTest)
#include "ui_random_actions_test.moc"
