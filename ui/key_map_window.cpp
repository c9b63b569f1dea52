#include "ui/key_map_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "composer/session.h"
#include "game/game_names.h"
#include "game/key_play.h"
#include "game/key_uses.h"
#include "ui/idle_refresh.h"
#include "ui/key_layout.h"
#include "ui/keyboard.h"

namespace vornix {
namespace {

using console::KeyState;

constexpr int kQuarter = 10;  // pixels in a quarter of a key's width
constexpr int kRowHeight = 38;
constexpr int kKeyHeight = 34;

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

QString styleOf(const Look& look) {
  return QStringLiteral(
             "QPushButton { background-color: %1; border: 2px %2 #555555; "
             "border-radius: 3px; font-size: 7pt; }"
             "QPushButton:focus { border-color: #1a5fb4; }")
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
  sample->setFixedSize(4 * kQuarter, 22);
  sample->setStyleSheet(style);
  sample->setAccessibleName(QString::fromUtf8(legend));
  row->addWidget(sample);
  row->addWidget(new QLabel(QString::fromUtf8(legend), box), 1);
  layout->addLayout(row);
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

KeyMapWindow::KeyMapWindow(const Session& session, QWidget* parent)
    : QWidget(parent, Qt::Tool), session_(session) {
  setObjectName(QStringLiteral("keymap"));
  setWindowTitle(QStringLiteral("Key Map"));
  closeOnEscape(*this);
  auto* layout = new QVBoxLayout(this);
  auto* board = new QWidget(this);
  addKeys(board);
  layout->addWidget(board);
  // After the keys, so that it follows them in the window's order.
  // NOLINTNEXTLINE(cppcoreguidelines-prefer-member-initializer)
  details_ = new QLabel(this);
  details_->setObjectName(QStringLiteral("details"));
  layout->addWidget(details_);
  layout->addWidget(legend(this));
  refresh_ = new IdleRefresh(*this, [this] { showUses(); });
}

void KeyMapWindow::addKeys(QWidget* board) {
  int width = 0;
  int height = 0;
  for (const key_layout::KeyRow& row : key_layout::rows()) {
    int x = row.x;
    for (const key_layout::KeyCap& cap : row.keys) {
      x += cap.gapBefore;
      const std::string_view shown = cap.caption.empty() ? cap.name : cap.caption;
      auto* button = new QPushButton(board);
      button->setObjectName(buttonName(cap.name));
      button->setGeometry(x * kQuarter, row.y * kRowHeight, cap.width * kQuarter - 2, kKeyHeight);
      button->installEventFilter(this);
      keys_.push_back(Key{button, std::string(cap.name),
                          QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size()))});
      const std::string text = console::selectorTextFor(cap.name);
      connect(button, &QPushButton::clicked, this,
              [this, text] { emit keyClicked(QString::fromStdString(text)); });
      x += cap.width;
      width = std::max(width, x * kQuarter);
      height = std::max(height, (row.y + 1) * kRowHeight);
    }
  }
  board->setFixedSize(width, height);
}

void KeyMapWindow::scriptsChanged() {
  refresh_->schedule();
}

void KeyMapWindow::showUses() {
  const auto uses = console::keyUses(session_.scriptsReading());
  const console::AliasesInForce aliases(session_.scriptsReading());
  for (const Key& key : keys_) {
    const auto canonical = console::keyOf(key.name);
    const auto found = canonical ? uses.find(*canonical) : uses.end();
    const console::KeyUse* use = found == uses.end() ? nullptr : &found->second;
    const Look& look = lookOf(use == nullptr ? KeyState::Free : use->state());
    const console::KeyDescription described = console::describeKey(use, aliases);
    const QString mark =
        QString::fromUtf8(look.mark) +
        (described.playHasFinding ? QString::fromUtf8(kPlayFindingMark) : QString());
    key.button->setText(mark.isEmpty() ? key.caption : key.caption + u'\n' + mark);
    key.button->setStyleSheet(styleOf(look));
    const QString description = QString::fromStdString(described.text);
    key.button->setToolTip(description);
    key.button->setAccessibleName(QString::fromStdString(key.name) + QStringLiteral(": ") +
                                  description);
  }
}

bool KeyMapWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter || event->type() == QEvent::FocusIn) {
    if (const auto* button = qobject_cast<QPushButton*>(watched)) {
      details_->setText(button->accessibleName());
    }
  }
  return QWidget::eventFilter(watched, event);
}

void KeyMapWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  emit discarded();
}

}  // namespace vornix
