/*
 * Wires a bottom toolbar, hidden at first, to the window's find menu items. Opening it shows the
 * bar and selects the text to find. Return, Find Next and Find Previous search the pane that last
 * had the focus, and Escape hides the bar and gives that pane the focus. The pane starts as
 * autoexec and changes only when the focus lands on one of the two panes, so focus moving into the
 * find field keeps the last pane. Results and failures go to the status bar.
 */
#include "ui/find_bar.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStatusBar>
#include <QTextCursor>

#include "ui/script_edit.h"
#include "ui/unknown_name.h"

namespace vornix {
namespace {

// Looks the action up by its object name, so a menu item that is not there throws during
// construction instead of leaving a signal unconnected.
QAction* menuItem(const QMainWindow& window, const char* name) {
  auto* action = window.findChild<QAction*>(QLatin1String(name));
  if (action == nullptr) {
    throw UnknownName("menu item of the main window", name);
  }
  return action;
}

}  // namespace

FindBar::FindBar(QMainWindow& window, ScriptEdit& autoexec, ScriptEdit& config)
    : QToolBar(&window), window_(window), pane_(&autoexec), text_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("findbar"));
  setMovable(false);
  setFloatable(false);
  // The bar has no entry in the window's toolbar toggle menu; it is shown through open.
  toggleViewAction()->setVisible(false);
  auto* caption = new QLabel(QStringLiteral("Fi&nd:"), this);
  caption->setBuddy(text_);
  text_->setObjectName(QStringLiteral("findtext"));
  text_->setAccessibleName(QStringLiteral("Text to find"));
  addWidget(caption);
  addWidget(text_);
  QAction* next = menuItem(window, "mnufindnext");
  QAction* previous = menuItem(window, "mnufindprevious");
  addAction(previous);
  addAction(next);
  window.addToolBar(Qt::BottomToolBarArea, this);
  hide();

  connect(menuItem(window, "mnufind"), &QAction::triggered, this, &FindBar::open);
  connect(next, &QAction::triggered, this, [this] { find({}); });
  connect(previous, &QAction::triggered, this, [this] { find(QTextDocument::FindBackward); });
  connect(text_, &QLineEdit::returnPressed, this, [this] { find({}); });
  connect(qApp, &QApplication::focusChanged, this,
          [this, &autoexec, &config](QWidget* /*old*/, QWidget* now) {
            if (now == &autoexec || now == &config) {
              pane_ = now == &autoexec ? &autoexec : &config;
            }
          });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  // Escape closes the bar only while the focus is inside it, so Escape pressed in a pane is not
  // caught here.
  escape->setContext(Qt::WidgetWithChildrenShortcut);
  connect(escape, &QShortcut::activated, this, &FindBar::close);
}

void FindBar::open() {
  show();
  text_->setFocus(Qt::ShortcutFocusReason);
  text_->selectAll();
}

// The bar goes, and the pane it searched takes the focus with the place found selected.
void FindBar::close() {
  hide();
  pane_->setFocus(Qt::OtherFocusReason);
}

// QTextDocument::find walks the blocks of the pane itself: a script of millions of lines is
// neither copied nor converted to be searched.
void FindBar::find(QTextDocument::FindFlags direction) {
  const QString wanted = text_->text();
  // An empty text to find opens the bar for typing instead of searching.
  if (wanted.isEmpty()) {
    open();
    return;
  }
  const QTextDocument* text = pane_->document();
  QTextCursor found = text->find(wanted, pane_->textCursor(), direction);
  if (found.isNull()) {
    // When nothing matches past the cursor, the search starts again from the top, or from the end
    // when going backward, and the message says so.
    QTextCursor otherEnd(pane_->document());
    if (direction.testFlag(QTextDocument::FindBackward)) {
      otherEnd.movePosition(QTextCursor::End);
    }
    found = text->find(wanted, otherEnd, direction);
    if (found.isNull()) {
      say(QStringLiteral("Cannot find \"%1\"").arg(wanted));
      return;
    }
    say(QStringLiteral("Found on line %1 (from the %2 again)")
            .arg(pane_->lineNumberOf(found.block()))
            .arg(direction.testFlag(QTextDocument::FindBackward) ? QStringLiteral("end")
                                                                 : QStringLiteral("top")));
  } else {
    say(QStringLiteral("Found on line %1").arg(pane_->lineNumberOf(found.block())));
  }
  pane_->setTextCursor(found);
  pane_->ensureCursorVisible();
}

void FindBar::say(const QString& message) {
  window_.statusBar()->showMessage(message);
}

}  // namespace vornix
