#include "ui/field_binding.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <cassert>

#include "composer/overloaded.h"
#include "ui/choice_list.h"
#include "ui/pane_text.h"

namespace vornix {
namespace {

QString qt(const std::string& text) {
  return QString::fromStdString(text);
}

QStringList qtList(const std::vector<std::string>& entries) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(entries.size()));
  for (const std::string& entry : entries) {
    list.append(qt(entry));
  }
  return list;
}

QStringList itemsOf(const QComboBox& combo) {
  QStringList items;
  for (int i = 0; i < combo.count(); ++i) {
    items.append(combo.itemText(i));
  }
  return items;
}

QStringList itemsOf(const QListWidget& list) {
  QStringList items;
  for (int i = 0; i < list.count(); ++i) {
    items.append(list.item(i)->text());
  }
  return items;
}

// A multi-line box shows one '\n' per line break; the field holds CR LF.
QString shownText(const std::string& text) {
  return pane_text::fromDocument(text);
}

template <typename... Widget>
bool isOneOf(const QWidget* widget) {
  return ((qobject_cast<const Widget*>(widget) != nullptr) || ...);
}

// Whether the widget can show a field of this role and take what the user does with it.
bool fitsRole(const FieldEntry& entry, const QWidget* widget) {
  switch (entry.role) {
    case Role::Typed:
      return isOneOf<QLineEdit, QPlainTextEdit>(widget);
    case Role::Chosen:
      return std::holds_alternative<ListBox ComposerState::*>(entry.field)
                 ? isOneOf<ChoiceList>(widget)
                 : isOneOf<QComboBox>(widget);
    case Role::Clicked:
      return isOneOf<QAbstractButton>(widget);
    case Role::Switched:
      return isOneOf<QCheckBox>(widget);
    case Role::Option:
      return isOneOf<QRadioButton>(widget);
    case Role::Display:
      return isOneOf<QLabel, QGroupBox>(widget);
    case Role::Hidden:
      return false;
  }
  return false;
}

QWidget* controlOf(const QWidget& window, std::string_view name) {
  return window.findChild<QWidget*>(
      QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace

QStringList FieldBinding::problems(const QWidget& window) {
  QStringList found;
  for (const FieldEntry& entry : fieldTable()) {
    const QWidget* widget = controlOf(window, entry.name);
    const QString name =
        QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size()));
    if (entry.role == Role::Hidden) {
      if (widget != nullptr) {
        found.append(name + QStringLiteral(" is a hidden field but has a control"));
      }
    } else if (widget == nullptr) {
      found.append(name + QStringLiteral(" has no control"));
    } else if (!fitsRole(entry, widget)) {
      found.append(name + QStringLiteral(" has a control of the wrong kind, ") +
                   QString::fromLatin1(widget->metaObject()->className()));
    }
  }
  return found;
}

FieldBinding::FieldBinding(Composer& composer, QWidget& window)
    : QObject(&window), composer_(composer), window_(window) {
  const QStringList wrong = problems(window);
  for (const QString& problem : wrong) {
    qCritical("%s", qPrintable(problem));
  }
  assert(wrong.isEmpty() && "every field shown has a control of its kind");
  for (const FieldEntry& entry : fieldTable()) {
    if (auto* widget = controlOf(window, entry.name)) {
      bind(entry, widget);
      if (entry.onLostFocus != nullptr) {
        widget->installEventFilter(this);
        leaveWatched_.emplace_back(widget, entry.name);
      }
    }
  }
  refresh();
}

void FieldBinding::run(const std::function<void()>& action) {
  action();
  refresh();
}

void FieldBinding::refresh() {
  showing_ = true;
  for (const auto& show : shows_) {
    show();
  }
  showing_ = false;
  emit refreshed();
}

void FieldBinding::focusControl(std::string_view name) {
  auto* widget = window_.findChild<QWidget*>(
      QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  // A control on a tab that is not in front cannot take the focus; the tab stays as it is.
  if (widget == nullptr || !widget->isVisibleTo(&window_)) {
    return;
  }
  programFocus_ = true;
  widget->setFocus(Qt::OtherFocusReason);
  programFocus_ = false;
}

// The user's actions only: nothing that the window does while it shows the fields.
void FieldBinding::forward(const std::function<void()>& action) {
  if (!showing_) {
    run(action);
  }
}

void FieldBinding::bind(const FieldEntry& entry, QWidget* widget) {
  std::visit(Overloaded{
                 [&](Text ComposerState::*field) { bindText(entry.name, field, widget); },
                 [&](Selector ComposerState::*field) { bindSelector(entry.name, field, widget); },
                 [&](Toggle ComposerState::*field) { bindToggle(entry.name, field, widget); },
                 [&](ListBox ComposerState::*field) { bindList(entry.name, field, widget); },
                 [&](Control ComposerState::*field) { bindControl(entry.name, field, widget); },
             },
             entry.field);
}

void FieldBinding::bindText(std::string_view name, Text ComposerState::*field, QWidget* widget) {
  const auto& state = composer_.state();
  if (auto* line = qobject_cast<QLineEdit*>(widget)) {
    connect(line, &QLineEdit::textEdited, this, [this, name](const QString& text) {
      forward([this, name, text] { composer_.type(name, text.toStdString()); });
    });
    shows_.emplace_back([&state, field, line] {
      const QString text = qt((state.*field).text);
      if (line->text() != text) {
        line->setText(text);
      }
      line->setEnabled((state.*field).enabled);
    });
  } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
    connect(box, &QPlainTextEdit::textChanged, this, [this, name, box] {
      forward(
          [this, name, box] { composer_.type(name, pane_text::toDocument(box->toPlainText())); });
    });
    shows_.emplace_back([&state, field, box] {
      const QString text = shownText((state.*field).text);
      if (box->toPlainText() != text) {
        box->setPlainText(text);
      }
      box->setEnabled((state.*field).enabled);
    });
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    // A price label's accessible name says what it prices; its amount reaches a screen reader
    // as the description.
    shows_.emplace_back([&state, field, label] {
      const QString text = qt((state.*field).text);
      if (label->text() != text) {
        label->setText(text);
      }
      const QString amount = tr("%1 dollars").arg(text);
      if (label->accessibleDescription() != amount) {
        label->setAccessibleDescription(amount);
      }
      label->setEnabled((state.*field).enabled);
    });
  }
}

void FieldBinding::bindSelector(std::string_view name, Selector ComposerState::*field,
                                QWidget* widget) {
  auto* combo = qobject_cast<QComboBox*>(widget);
  if (combo == nullptr) {
    return;
  }
  connect(combo, &QComboBox::activated, this, [this, name, combo](int index) {
    const QString entry = combo->itemText(index);
    forward([this, name, entry] { composer_.choose(name, entry.toStdString()); });
  });
  if (QLineEdit* line = combo->lineEdit()) {
    connect(line, &QLineEdit::textEdited, this, [this, name](const QString& text) {
      forward([this, name, text] { composer_.type(name, text.toStdString()); });
    });
  }
  const auto& state = composer_.state();
  shows_.emplace_back([&state, field, combo] {
    const Selector& selector = state.*field;
    const QStringList entries = qtList(selector.entries);
    if (itemsOf(*combo) != entries) {
      combo->clear();
      combo->addItems(entries);
      combo->setCurrentIndex(-1);
    }
    const QString text = qt(selector.text);
    if (combo->currentText() != text) {
      combo->setCurrentIndex(static_cast<int>(entries.indexOf(text)));
      combo->setEditText(text);
    }
    combo->setEnabled(selector.enabled);
  });
}

void FieldBinding::bindToggle(std::string_view name, Toggle ComposerState::*field,
                              QWidget* widget) {
  auto* button = qobject_cast<QAbstractButton*>(widget);
  if (button == nullptr) {
    return;
  }
  connect(button, &QAbstractButton::clicked, this, [this, name] { click(name); });
  button->installEventFilter(this);
  clickWatched_.emplace_back(button, name);
  const auto& state = composer_.state();
  shows_.emplace_back([&state, field, button] {
    if (button->isChecked() != (state.*field).checked) {
      button->setChecked((state.*field).checked);
    }
    button->setEnabled((state.*field).enabled);
  });
}

void FieldBinding::bindList(std::string_view name, ListBox ComposerState::*field, QWidget* widget) {
  auto* list = qobject_cast<ChoiceList*>(widget);
  if (list == nullptr) {
    return;
  }
  connect(list, &ChoiceList::chosen, this, [this, name, list](int row) {
    const QString entry = list->item(row)->text();
    forward([this, name, entry] { composer_.choose(name, entry.toStdString()); });
  });
  // What the list shows by itself after an action that chose nothing goes back to the field.
  connect(list, &ChoiceList::actedWithoutChoice, this, [this] { forward([] {}); });
  const auto& state = composer_.state();
  shows_.emplace_back([&state, field, list] {
    const ListBox& box = state.*field;
    const QStringList entries = qtList(box.entries);
    if (itemsOf(*list) != entries) {
      list->clear();
      list->addItems(entries);
    }
    const int row = box.chosen ? static_cast<int>(*box.chosen) : -1;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    const bool shown = row < 0 ? selected.isEmpty()
                               : selected.size() == 1 && list->row(selected.first()) == row &&
                                     list->currentRow() == row;
    if (!shown) {
      if (row < 0) {
        list->clearSelection();
      } else {
        list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
      }
    }
    list->setEnabled(box.enabled);
  });
}

void FieldBinding::bindControl(std::string_view name, Control ComposerState::*field,
                               QWidget* widget) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    connect(button, &QAbstractButton::clicked, this, [this, name] { click(name); });
    button->installEventFilter(this);
    clickWatched_.emplace_back(button, name);
  }
  const auto& state = composer_.state();
  shows_.emplace_back([&state, field, widget] { widget->setEnabled((state.*field).enabled); });
}

// The focus leaves a control when it moves to another control of the window. Opening a list, a
// message box taking the focus, another window or the menu bar is no leaving.
bool FieldBinding::isLeaving(const QEvent* event) const {
  // A hidden window (closed, or being destroyed) has no user in it.
  if (event->type() != QEvent::FocusOut || showing_ || programFocus_ || !window_.isVisible()) {
    return false;
  }
  const auto reason = dynamic_cast<const QFocusEvent&>(*event).reason();
  if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
      reason == Qt::MenuBarFocusReason) {
    return false;
  }
  // Any list that opens over the window, its own or another selector's, takes the focus only
  // until it closes; the user is choosing, not leaving (and a refused control would otherwise be
  // refused again for each move of the focus into the list).
  const QWidget* now = QApplication::focusWidget();
  return now == nullptr || now->window()->windowType() != Qt::Popup;
}

// Under a window manager, a message box shown between a button's press and its release takes the
// release, and the click is lost; shown again at each try, it would keep the user from the very
// button that clears the refused control. So a press that takes the focus defers the check of
// the control left until the click is taken.
std::optional<std::string_view> FieldBinding::pressedButton(const QEvent* event) const {
  if (dynamic_cast<const QFocusEvent&>(*event).reason() != Qt::MouseFocusReason ||
      !QApplication::mouseButtons().testFlag(Qt::LeftButton)) {
    return std::nullopt;
  }
  const QWidget* now = QApplication::focusWidget();
  const auto it = std::find_if(clickWatched_.begin(), clickWatched_.end(),
                               [now](const auto& item) { return item.first == now; });
  return it == clickWatched_.end() ? std::nullopt : std::optional(it->second);
}

void FieldBinding::click(std::string_view name) {
  if (pendingLeave_ && pendingLeave_->clicked == name) {
    const std::string_view left = pendingLeave_->left;
    pendingLeave_.reset();
    forward([this, left, name] { composer_.clickLeaving(left, name); });
    return;
  }
  forward([this, name] { composer_.click(name); });
}

// After a release that made no click: the press moved off the button, or the button was
// disabled under it.
void FieldBinding::leaveWaitingForClick() {
  if (pendingLeave_) {
    const std::string_view left = pendingLeave_->left;
    pendingLeave_.reset();
    run([this, left] { composer_.leave(left); });
  }
}

bool FieldBinding::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && pendingLeave_) {
    // Runs after the release has made its click, if it makes one.
    QTimer::singleShot(0, this, &FieldBinding::leaveWaitingForClick);
  }
  if (isLeaving(event)) {
    const auto it = std::find_if(leaveWatched_.begin(), leaveWatched_.end(),
                                 [watched](const auto& item) { return item.first == watched; });
    if (it != leaveWatched_.end()) {
      const std::string_view name = it->second;
      if (const auto button = pressedButton(event)) {
        pendingLeave_ = PendingLeave{name, *button};
      } else {
        run([this, name] { composer_.leave(name); });
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vornix
