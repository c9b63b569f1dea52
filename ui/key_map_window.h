#pragma once

#include <QWidget>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/scripts_snapshot.h"
#include "ui/key_layout.h"
#include "ui/key_neighbour.h"

class QLabel;
class QMenu;
class QPushButton;

namespace vornix {

class IdleRefresh;
class SnapshotWorker;

// `keymap`: a drawn keyboard and mouse that shows, for every key of the game, whether and where
// the two scripts bind it. A click on a key names it in the key selector in use; its context
// menu (`keymenu`: a right click, or the Menu key or Shift+F10 on the focused key) loads its
// binding into the main window to change (`edit`; also the button `editkey` below the
// description, for the key with the focus),
// unbinds it, or moves its binds to the key clicked or pressed next (`movekey`), which Escape
// cancels.
// With "Press a key" (`presskey`) on, the next key or mouse button pressed names its key as a click
// on the drawn key would, and Escape cancels. A key that a script binds and no drawn key is (a
// joystick's `JOY1`, `AUX5`) has a key in a row of its own below the mouse, there only while a
// script binds such a key. A
// window of its own beside the main window: it neither stays above it nor goes down with it. What
// the keys do comes from a snapshot of the scripts made off the window's thread.
class KeyMapWindow : public QWidget {
  Q_OBJECT

 public:
  explicit KeyMapWindow(SnapshotWorker& snapshots);

  // The scripts changed: the map shows them anew once they rest.
  void scriptsChanged();

 signals:
  // A key was clicked: its name as the key selectors write it.
  void keyClicked(const QString& selectorText);
  // Unbind was chosen in a bound key's context menu: the key as the game names it.
  void unbindRequested(const QString& key);
  // Edit was chosen in a bound key's context menu, or the Edit button below the description: the
  // key as the game names it.
  void editRequested(const QString& key);
  // Move to key was chosen on a bound key, then another key named: both as the game names them.
  void moveRequested(const QString& from, const QString& to);
  // Closed with its close box: the next showing creates the window afresh.
  void discarded();

 protected:
  void closeEvent(QCloseEvent* event) override;
  // The board lays its keys out anew at each size; a key hovered or focused shows what it runs
  // below the keyboard; the arrows move the focus to the key drawn that way.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Key {
    QPushButton* button;
    std::string_view name;  // as the game names the key
    QString caption;
  };

  // A button for each key of `placed_` that has none yet.
  void addKeys();
  void placeKeys();
  void showCurrent();
  void showUses(const console::ScriptsSnapshot& snapshot);
  // The row of the undrawn keys that the scripts bind, made anew where they have changed.
  void showOtherKeys(const std::map<std::string, console::KeyUse>& uses);
  // What the key under the pointer does, or else the key with the focus.
  void showDetails();
  [[nodiscard]] std::optional<std::size_t> keyIndexOf(const QObject* object) const;
  bool moveFocus(std::size_t from, int qtKey);
  // With "Press a key" on: an event that presses a key or mouse button names its key. While a
  // move waits for its key, a key pressed names it.
  bool takePress(QEvent* event);
  // A key clicked or pressed: the key a move waits for, or else the key selector's.
  void nameKey(std::string_view key);
  void cancelWaiting();
  void showEditKey();
  // Emits the signal with the key's name as the game spells it.
  void emitForKey(void (KeyMapWindow::*signal)(const QString&), std::size_t index);
  [[nodiscard]] bool mayBeBound(std::size_t index) const;
  // The key's context menu, at a point of the key.
  void showMenu(std::size_t index, const QPoint& at);

  SnapshotWorker& snapshots_;
  // The keys drawn: key_layout::keys(), then the undrawn keys that the scripts bind.
  std::vector<key_layout::PlacedKey> placed_;
  QWidget* board_;
  std::vector<Key> keys_;  // as placed_ lists them
  std::optional<std::size_t> hovered_;
  QLabel* details_ = nullptr;
  QPushButton* pressKey_ = nullptr;
  QPushButton* editKey_ = nullptr;
  std::optional<std::size_t> focusedKey_;  // the key that had the focus last: the one Edit edits
  // The right button that named its key opens no context menu, which the window system sends after
  // its press or its release.
  bool rightPressTaken_ = false;
  QMenu* menu_ = nullptr;
  QAction* edit_ = nullptr;
  QAction* unbind_ = nullptr;
  QAction* move_ = nullptr;
  std::optional<std::string_view> movingFrom_;  // the key a move waits to be given a key for
  std::optional<std::size_t> menuKey_;          // the key whose menu was shown last
  IdleRefresh* refresh_ = nullptr;
};

}  // namespace vornix
