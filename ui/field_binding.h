#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "composer/composer.h"

class QWidget;

namespace vornix {

// Ties every control of the main window to its field of the composer state, by name: the user's
// actions (choosing an entry, typing, a click, the focus leaving) go to the logic, and after each
// of them every control shows its field again. What the window does to itself while it shows the
// fields is never taken for a user action.
class FieldBinding : public QObject {
  Q_OBJECT

 public:
  // Stops a build with assertions when a field shown has no control, or one of the wrong kind.
  FieldBinding(Composer& composer, QWidget& window);

  // What is wrong with the window's controls for the fields they show, one line each.
  [[nodiscard]] static QStringList problems(const QWidget& window);

  // Runs an action on the logic, then shows the outcome.
  void run(const std::function<void()>& action);
  // Shows every field in its control.
  void refresh();
  // Gives a control the focus as the program, not the user: the control that loses it is not left.
  void focusControl(std::string_view name);

 signals:
  // After every refresh, for what else the window shows.
  void refreshed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void bind(const FieldEntry& entry, QWidget* widget);
  void bindText(std::string_view name, Text ComposerState::*field, QWidget* widget);
  void bindSelector(std::string_view name, Selector ComposerState::*field, QWidget* widget);
  void bindToggle(std::string_view name, Toggle ComposerState::*field, QWidget* widget);
  void bindList(std::string_view name, ListBox ComposerState::*field, QWidget* widget);
  void bindControl(std::string_view name, Control ComposerState::*field, QWidget* widget);
  void forward(const std::function<void()>& action);
  bool isLeaving(const QEvent* event) const;
  // The bound button whose press took the focus, if the focus left for one.
  [[nodiscard]] std::optional<std::string_view> pressedButton(const QEvent* event) const;
  void click(std::string_view name);
  void leaveWaitingForClick();

  // A control left for a button being pressed: it is checked once the click is taken, or once
  // the press ends without one.
  struct PendingLeave {
    std::string_view left;
    std::string_view clicked;
  };

  Composer& composer_;
  QWidget& window_;
  std::vector<std::function<void()>> shows_;
  std::vector<std::pair<QObject*, std::string_view>> leaveWatched_;
  std::vector<std::pair<QObject*, std::string_view>> clickWatched_;
  std::optional<PendingLeave> pendingLeave_;
  bool showing_ = false;
  bool programFocus_ = false;
};

}  // namespace vornix
