#include "ui/key_map_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cmath>

#include "game/game_names.h"
#include "game/key_play.h"
#include "game/key_uses.h"
#include "game/pressed_keys.h"
#include "ui/artwork.h"
#include "ui/idle_refresh.h"
#include "ui/key_layout.h"
#include "ui/keyboard.h"
#include "ui/snapshot_worker.h"
#include "ui/window_style.h"

namespace vornix {
namespace {

using console::KeyState;

// Pixels in a quarter of a key's width: as the window opens, and at its smallest, where the
// captions are still whole at the smallest legible size.
constexpr double kQuarter = 10;
constexpr double kSmallestQuarter = 8;
constexpr double kSmallestPoints = 7;
constexpr double kPointsPerQuarter = 0.75;
// Of a key's width, the air before the next key.
constexpr double kGap = 0.2;
constexpr int kDetailsLines = 3;

// How each use of a key looks: a colour, and for those who do not see it a mark and a border.
struct Look {
  KeyState state;
  const char* colour;
  const char* border;
  const char* mark;
  const char* legend;
};

constexpr std::array kLooks = {
    Look{KeyState::Free, "#ffffff", "solid", "", "free"},
    Look{KeyState::Config, "#c9defc", "solid", "c", "bound in config.cfg"},
    Look{KeyState::Autoexec, "#cdf2c8", "solid", "a", "bound in autoexec.cfg"},
    Look{KeyState::Both, "#ffc2c2", "double", "a+c",
         "bound in both scripts: whichever runs last wins"},
    Look{KeyState::NestedOnly, "#fff0b8", "dashed", "~",
         "bound only inside an alias or another key's command"},
    Look{KeyState::Repeated, "#e3cffc", "dotted", "2\u00d7",
         "bound more than once in one script: the last line wins"},
};

// Beside its use, a key whose play the script check finds fault with bears a mark of its own.
constexpr const char* kPlayFindingMark = "!";
constexpr const char* kPlayFindingLegend =
    "what the key does when pressed or let go has a finding: see Check Scripts";

const Look& lookOf(KeyState state) {
  return *std::find_if(kLooks.begin(), kLooks.end(),
                       [state](const Look& look) { return look.state == state; });
}

// The key with the focus wears a wider frame in a colour no use has.
QString styleOf(const Look& look) {
  return QStringLiteral(
             "QPushButton { background-color: %1; border: 2px %2 #555555; border-radius: 3px; }"
             "QPushButton:focus { border: 3px %2 #1a5fb4; }")
      .arg(QLatin1String(look.colour), QLatin1String(look.border));
}

// `key_` and the key's name where it is a word, else `key_` and the character's code.
QString buttonName(std::string_view key) {
  const bool word = std::all_of(key.begin(), key.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
  return QStringLiteral("key_") +
         (word ? QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()))
               : QString::number(static_cast<unsigned char>(key.front())));
}

void addLegendRow(QWidget* box, QVBoxLayout* layout, const char* mark, const QString& style,
                  const char* legend) {
  auto* row = new QHBoxLayout;
  auto* sample = new QLabel(QString::fromUtf8(mark), box);
  sample->setAlignment(Qt::AlignCenter);
  sample->setFixedSize(static_cast<int>(4 * kQuarter), 22);
  sample->setStyleSheet(style);
  sample->setAccessibleName(QString::fromUtf8(legend));
  row->addWidget(sample);
  row->addWidget(new QLabel(QString::fromUtf8(legend), box), 1);
  layout->addLayout(row);
}

QSize boardSize(double quarter, int rows) {
  return {static_cast<int>(std::ceil(key_layout::boardWidth() * quarter)),
          static_cast<int>(std::ceil(rows * key_layout::kRowHeight * quarter))};
}

// The keyboard's own room: as large as it opens, as small as its captions allow, for the keys
// drawn now.
class Board final : public QWidget {
 public:
  Board(const std::vector<key_layout::PlacedKey>& keys, QWidget* parent)
      : QWidget(parent), keys_(keys) {}
  [[nodiscard]] QSize sizeHint() const override {
    return boardSize(kQuarter, key_layout::boardRows(keys_));
  }
  [[nodiscard]] QSize minimumSizeHint() const override {
    return boardSize(kSmallestQuarter, key_layout::boardRows(keys_));
  }

 private:
  const std::vector<key_layout::PlacedKey>& keys_;
};

std::optional<key_layout::Direction> directionOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Left:
      return key_layout::Direction::Left;
    case Qt::Key_Right:
      return key_layout::Direction::Right;
    case Qt::Key_Up:
      return key_layout::Direction::Up;
    case Qt::Key_Down:
      return key_layout::Direction::Down;
    default:
      return std::nullopt;
  }
}

QWidget* legend(QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  for (const Look& look : kLooks) {
    addLegendRow(box, layout, look.mark,
                 QStringLiteral("background-color: %1; border: 2px %2 #555555;")
                     .arg(QLatin1String(look.colour), QLatin1String(look.border)),
                 look.legend);
  }
  addLegendRow(box, layout, kPlayFindingMark, {}, kPlayFindingLegend);
  return box;
}

}  // namespace

KeyMapWindow::KeyMapWindow(SnapshotWorker& snapshots)
    : QWidget(nullptr, Qt::Window),
      snapshots_(snapshots),
      placed_(key_layout::keys().begin(), key_layout::keys().end()),
      board_(new Board(placed_, this)) {
  setObjectName(QStringLiteral("keymap"));
  setWindowTitle(QStringLiteral("Key Map"));
  setWindowIcon(programIcon());
  setFont(controlFont());
  closeOnEscape(*this);
  auto* layout = new QVBoxLayout(this);
  addKeys();
  board_->installEventFilter(this);
  layout->addWidget(board_, 1);
  // After the keys, so that it follows them in the window's order.
  // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer)
  details_ = new QLabel(this);
  details_->setObjectName(QStringLiteral("details"));
  // A long description wraps rather than widening the window, in room kept for it.
  details_->setWordWrap(true);
  details_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  details_->setMinimumHeight(kDetailsLines * details_->fontMetrics().lineSpacing());
  layout->addWidget(details_);
  // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer)
  pressKey_ = new QPushButton(QStringLiteral("&Press a key"), this);
  pressKey_->setObjectName(QStringLiteral("presskey"));
  pressKey_->setCheckable(true);
  pressKey_->setToolTip(QStringLiteral(
      "The next key or mouse button you press names its key, as a click on it would; Escape "
      "cancels"));
  pressKey_->installEventFilter(this);
  // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer)
  editKey_ = new QPushButton(QStringLiteral("&Edit"), this);
  editKey_->setObjectName(QStringLiteral("editkey"));
  editKey_->setToolTip(QStringLiteral(
      "Loads the alias and bind of the key with the focus into the main window, where Replace "
      "Alias/Bind writes them again where they stand"));
  // A click leaves the focus on the key it edits.
  editKey_->setFocusPolicy(Qt::TabFocus);
  connect(editKey_, &QPushButton::clicked, this, [this] {
    if (focusedKey_) {
      emitForKey(&KeyMapWindow::editRequested, *focusedKey_);
    }
  });
  auto* pressRow = new QHBoxLayout;
  pressRow->addWidget(editKey_);
  pressRow->addWidget(pressKey_);
  pressRow->addStretch(1);
  layout->addLayout(pressRow);
  layout->addWidget(legend(this));
  // A press anywhere in the window, the margins and the legend too, may name a key.
  installEventFilter(this);
  connect(&snapshots_, &SnapshotWorker::ready, this,
          [this](const std::shared_ptr<const console::ScriptsSnapshot>& snapshot) {
            if (isVisible()) {
              showUses(*snapshot);
            }
          });
  refresh_ = new IdleRefresh(*this, [this] { showCurrent(); });
  // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer)
  menu_ = new QMenu(this);
  menu_->setObjectName(QStringLiteral("keymenu"));
  edit_ = menu_->addAction(QStringLiteral("&Edit"));
  edit_->setObjectName(QStringLiteral("edit"));
  connect(edit_, &QAction::triggered, this, [this] {
    if (menuKey_) {
      emitForKey(&KeyMapWindow::editRequested, *menuKey_);
    }
  });
  unbind_ = menu_->addAction(QStringLiteral("&Unbind"));
  unbind_->setObjectName(QStringLiteral("unbind"));
  connect(unbind_, &QAction::triggered, this, [this] {
    if (menuKey_) {
      emitForKey(&KeyMapWindow::unbindRequested, *menuKey_);
    }
  });
  move_ = menu_->addAction(QStringLiteral("&Move to key…"));
  move_->setObjectName(QStringLiteral("movekey"));
  connect(move_, &QAction::triggered, this, [this] {
    if (menuKey_) {
      movingFrom_ = keys_[*menuKey_].name;
      showDetails();
    }
  });
}

// A key added later follows the last for Tab, and shows, as the board does already.
void KeyMapWindow::addKeys() {
  for (std::size_t i = keys_.size(); i < placed_.size(); ++i) {
    const key_layout::PlacedKey& placed = placed_[i];
    auto* button = new QPushButton(board_);
    button->setObjectName(buttonName(placed.name));
    button->installEventFilter(this);
    if (!keys_.empty()) {
      QWidget::setTabOrder(keys_.back().button, button);
    }
    button->show();
    // A button takes "&" for the mark of its access key: the "&" key shows it doubled.
    keys_.push_back(
        Key{button, placed.name,
            QString::fromUtf8(placed.caption.data(), static_cast<qsizetype>(placed.caption.size()))
                .replace(u'&', QStringLiteral("&&"))});
    connect(button, &QPushButton::clicked, this, [this, name = placed.name] { nameKey(name); });
  }
}

// The keys grow and shrink with the board, keeping their shape, and their captions with them.
void KeyMapWindow::placeKeys() {
  const QSize room = board_->size();
  const int rows = key_layout::boardRows(placed_);
  const double quarter = std::min(room.width() / static_cast<double>(key_layout::boardWidth()),
                                  room.height() / (rows * key_layout::kRowHeight));
  const QSize used = boardSize(quarter, rows);
  const double left = (room.width() - used.width()) / 2.0;
  const double top = (room.height() - used.height()) / 2.0;
  QFont font = this->font();
  font.setPointSizeF(std::max(kSmallestPoints, kPointsPerQuarter * quarter));
  const auto pixels = [](double length) { return static_cast<int>(std::lround(length)); };
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    const key_layout::PlacedKey& key = placed_[i];
    const int x = pixels(left + key.left * quarter);
    const int y = pixels(top + key.row * key_layout::kRowHeight * quarter);
    keys_[i].button->setGeometry(x, y, pixels(left + (key.left + key.width - kGap) * quarter) - x,
                                 pixels(key_layout::kKeyHeight * quarter));
    keys_[i].button->setFont(font);
  }
}

void KeyMapWindow::scriptsChanged() {
  refresh_->schedule();
}

void KeyMapWindow::showCurrent() {
  if (const auto snapshot = snapshots_.current()) {
    showUses(*snapshot);
  } else {
    snapshots_.request();
  }
}

void KeyMapWindow::showOtherKeys(const std::map<std::string, console::KeyUse>& uses) {
  std::vector<std::string_view> bound;
  for (const std::string_view key : key_layout::undrawnKeys()) {
    const auto found = uses.find(std::string(key));
    if (found != uses.end() && !found->second.binds.empty()) {
      bound.push_back(key);
    }
  }
  const std::size_t drawn = key_layout::keys().size();
  if (std::equal(bound.begin(), bound.end(), placed_.begin() + static_cast<std::ptrdiff_t>(drawn),
                 placed_.end(), [](std::string_view key, const key_layout::PlacedKey& placed) {
                   return key == placed.name;
                 })) {
    return;
  }
  // The keys after the drawn ones go, and the indices that named them with them.
  for (std::size_t i = drawn; i < keys_.size(); ++i) {
    keys_[i].button->hide();
    keys_[i].button->deleteLater();
  }
  keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(drawn), keys_.end());
  for (std::optional<std::size_t>* index : {&hovered_, &menuKey_}) {
    if (*index && **index >= drawn) {
      index->reset();
    }
  }
  placed_ = key_layout::withOtherKeys(bound);
  addKeys();
  board_->updateGeometry();
  placeKeys();
}

void KeyMapWindow::showUses(const console::ScriptsSnapshot& snapshot) {
  const auto& uses = snapshot.uses();
  showOtherKeys(uses);
  for (Key& key : keys_) {
    const auto canonical = console::keyOf(key.name);
    const auto found = canonical ? uses.find(*canonical) : uses.end();
    const console::KeyUse* use = found == uses.end() ? nullptr : &found->second;
    const Look& look = lookOf(use == nullptr ? KeyState::Free : use->state());
    const console::KeyDescription& described = snapshot.description(canonical.value_or(""));
    const QString mark =
        QString::fromUtf8(look.mark) +
        (described.playHasFinding ? QString::fromUtf8(kPlayFindingMark) : QString());
    key.button->setText(mark.isEmpty() ? key.caption : key.caption + u'\n' + mark);
    key.button->setStyleSheet(styleOf(look));
    const QString description = QString::fromStdString(described.text);
    key.button->setToolTip(description);
    key.button->setAccessibleName(
        QString::fromUtf8(key.name.data(), static_cast<qsizetype>(key.name.size())) +
        QStringLiteral(": ") + description);
  }
  showDetails();
}

// While a move waits, the line says what it waits for rather than what a key does.
void KeyMapWindow::showDetails() {
  if (movingFrom_) {
    details_->setText(QStringLiteral("Click the key to move %1 to, or press it; Escape cancels")
                          .arg(QString::fromUtf8(movingFrom_->data(),
                                                 static_cast<qsizetype>(movingFrom_->size()))));
    return;
  }
  const std::optional<std::size_t> shown = hovered_ ? hovered_ : keyIndexOf(focusWidget());
  details_->setText(shown ? keys_[*shown].button->accessibleName() : QString());
  showEditKey();
}

std::optional<std::size_t> KeyMapWindow::keyIndexOf(const QObject* object) const {
  const auto found = std::find_if(keys_.begin(), keys_.end(),
                                  [object](const Key& key) { return key.button == object; });
  return found == keys_.end() ? std::nullopt
                              : std::optional(static_cast<std::size_t>(found - keys_.begin()));
}

// Every press is taken while waiting, even of a key the game does not know: none may click, move
// the focus or close the window meanwhile. The release of a press taken finds no button down.
// A move takes the keyboard's presses alone: a click on a drawn key names that key.
bool KeyMapWindow::takePress(QEvent* event) {
  std::optional<std::string_view> key;
  const bool mouseTaken = pressKey_->isChecked();
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      event->accept();
      return true;
    case QEvent::KeyPress: {
      const auto* press = dynamic_cast<QKeyEvent*>(event);
      if (press == nullptr || press->isAutoRepeat()) {
        return true;
      }
      if (press->key() == Qt::Key_Escape) {
        cancelWaiting();
        return true;
      }
      key = console::keyOfQtKey(press->key(), press->modifiers().testFlag(Qt::KeypadModifier));
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      if (!mouseTaken) {
        return false;
      }
      const auto* press = dynamic_cast<QMouseEvent*>(event);
      key = press == nullptr ? std::nullopt
                             : console::keyOfQtMouseButton(static_cast<int>(press->button()));
      rightPressTaken_ = press != nullptr && press->button() == Qt::RightButton;
      break;
    }
    case QEvent::Wheel: {
      if (!mouseTaken) {
        return false;
      }
      const auto* wheel = dynamic_cast<QWheelEvent*>(event);
      if (wheel == nullptr || wheel->angleDelta().y() == 0) {
        return true;
      }
      key = console::keyOfWheel(wheel->angleDelta().y() > 0);
      break;
    }
    default:
      return false;
  }
  if (key) {
    pressKey_->setChecked(false);
    nameKey(*key);
  }
  return true;
}

void KeyMapWindow::nameKey(std::string_view key) {
  if (!movingFrom_) {
    emit keyClicked(QString::fromStdString(console::selectorTextFor(key)));
    return;
  }
  const std::string_view from = *movingFrom_;
  cancelWaiting();
  const auto text = [](std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  };
  emit moveRequested(text(from), text(key));
}

// The button names the key it edits, which the pointer may not be on.
void KeyMapWindow::showEditKey() {
  const bool bound = focusedKey_ && mayBeBound(*focusedKey_);
  const std::string_view name = bound ? keys_[*focusedKey_].name : std::string_view();
  editKey_->setText(bound ? QStringLiteral("&Edit ") +
                                QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()))
                          : QStringLiteral("&Edit"));
  editKey_->setEnabled(bound);
}

void KeyMapWindow::emitForKey(void (KeyMapWindow::*signal)(const QString&), std::size_t index) {
  const std::string_view name = keys_[index].name;
  emit(this->*signal)(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

void KeyMapWindow::cancelWaiting() {
  pressKey_->setChecked(false);
  movingFrom_.reset();
  showDetails();
}

// As the scripts are now, not as the map last drew them, which waits for typing to rest. Without a
// snapshot of them yet, the key may be bound by now: its actions are offered, and each refuses
// itself with a message where the key is free.
bool KeyMapWindow::mayBeBound(std::size_t index) const {
  const auto snapshot = snapshots_.current();
  if (snapshot == nullptr) {
    return true;
  }
  const auto key = console::keyOf(keys_[index].name);
  const auto found = key ? snapshot->uses().find(*key) : snapshot->uses().end();
  return found != snapshot->uses().end() && !found->second.binds.empty();
}

// A free key offers nothing to edit, undo or move: its Edit, Unbind and Move stay greyed.
void KeyMapWindow::showMenu(std::size_t index, const QPoint& at) {
  menuKey_ = index;
  const bool bound = mayBeBound(index);
  edit_->setEnabled(bound);
  unbind_->setEnabled(bound);
  move_->setEnabled(bound);
  menu_->popup(keys_[index].button->mapToGlobal(at));
}

// Tab keeps the board's order; an arrow goes to the key drawn that way, if any.
bool KeyMapWindow::moveFocus(std::size_t from, int qtKey) {
  const auto direction = directionOf(qtKey);
  if (!direction) {
    return false;
  }
  if (const auto to = key_layout::neighbourOf(placed_, from, *direction)) {
    keys_[*to].button->setFocus(Qt::TabFocusReason);
  }
  return true;
}

bool KeyMapWindow::eventFilter(QObject* watched, QEvent* event) {
  if (pressKey_ != nullptr && (pressKey_->isChecked() || movingFrom_) && takePress(event)) {
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress) {
    rightPressTaken_ = false;
  } else if (event->type() == QEvent::ContextMenu && rightPressTaken_) {
    rightPressTaken_ = false;
    return true;
  }
  if (watched == board_) {
    if (event->type() == QEvent::Resize) {
      placeKeys();
    }
    return QWidget::eventFilter(watched, event);
  }
  const auto index = keyIndexOf(watched);
  if (!index) {
    return QWidget::eventFilter(watched, event);
  }
  switch (event->type()) {
    case QEvent::Enter:
      hovered_ = index;
      showDetails();
      break;
    case QEvent::Leave:
      if (hovered_ == index) {
        hovered_.reset();
      }
      showDetails();
      break;
    case QEvent::FocusIn:
      focusedKey_ = index;
      showDetails();
      break;
    case QEvent::ContextMenu: {
      const auto* menu = dynamic_cast<QContextMenuEvent*>(event);
      showMenu(*index, menu != nullptr && menu->reason() == QContextMenuEvent::Mouse
                           ? menu->pos()
                           : keys_[*index].button->rect().center());
      return true;
    }
    case QEvent::KeyPress: {
      const auto* key = dynamic_cast<QKeyEvent*>(event);
      if (key == nullptr) {
        break;
      }
      const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
      if ((key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
          (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        showMenu(*index, keys_[*index].button->rect().center());
        return true;
      }
      if (modifiers == Qt::NoModifier && moveFocus(*index, key->key())) {
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void KeyMapWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  emit discarded();
}

}  // namespace vornix
