#include "ui/how_to_use_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "ui/artwork.h"
#include "ui/keyboard.h"
#include "ui/picture_button.h"
#include "ui/unknown_name.h"
#include "ui/window_style.h"

namespace vornix {
namespace {

constexpr QRect kPlace{758, 184, 258, 444};
constexpr int kLeft = 16;
constexpr int kTextWidth = 232;
constexpr double kHeadingPoints = 8.25;
constexpr double kInstructionPoints = 6.75;

constexpr const char* kClickOn = "-Click on          in the toolbar or from the menu.";

struct Line {
  int top;
  const char* name;
  const char* text;
  bool heading;
};

constexpr std::array<Line, 12> kLines = {{
    {24, "Label1", "1. Load your autoexec.cfg file", true},
    {48, "Label2", kClickOn, false},
    {72, "Label3", R"(-Find C:\Sierra\Half-Life\cstrike\autoexec.cfg (by default))", false},
    {112, "Label6", "2. Load your config.cfg file", true},
    {136, "Label5", kClickOn, false},
    {160, "Label4", R"(-Find C:\Sierra\Half-Life\cstrike\config.cfg (by default))", false},
    {192, "Label7", "3. Create your aliases", true},
    {216, "Label8",
     "-Select the tick boxes at the top depending on what you want to bind the alias for - you "
     "may select more than one tick box if you want to (for example) create an alias for a "
     "weapon, then say a radio message.",
     false},
    {288, "Label9", "-Use the simple menus to select what you want to create an alias for.", false},
    {320, "Label10", "-When finished, click on \"Insert\" at the bottom of the program.", false},
    {352, "Label11", "4. Save your files", true},
    {376, "Label12", kClickOn, false},
}};

// A command's button stands in the gap of its "-Click on" line, this much above the line's text.
constexpr int kButtonRise = 8;

// Throws UnknownName for a command whose line is not one of the "-Click on" lines, or that has no
// button to show there.
void requireClickOnLines(std::span<const FileCommandEntry> commands) {
  for (const FileCommandEntry& command : commands) {
    if (command.howToUseLine.empty()) {
      continue;
    }
    const bool isClickOnLine = std::any_of(kLines.begin(), kLines.end(), [&](const Line& line) {
      return line.name == command.howToUseLine && line.text == std::string_view(kClickOn);
    });
    if (!isClickOnLine) {
      throw UnknownName("How to Use line", command.howToUseLine);
    }
    if (command.button.empty()) {
      throw UnknownName("toolbar button for the How to Use line", command.howToUseLine);
    }
  }
}

// The buttons stand in the middle of the blanks after "-Click on", wherever the instructions' font
// puts them, so that they cover none of the words.
int gapCentre() {
  const QFontMetrics metrics(verdana(kInstructionPoints));
  const QString line = QString::fromUtf8(kClickOn);
  const qsizetype blanks = line.indexOf(QStringLiteral("  "));
  const qsizetype words = line.indexOf(QStringLiteral(" in "));
  return kLeft + (metrics.horizontalAdvance(line.left(blanks)) +
                  metrics.horizontalAdvance(line.left(words + 1))) /
                     2;
}

// The fixed place, moved as little as needed to lie wholly on the screen.
QRect placeOnScreen() {
  const QScreen* screen = QGuiApplication::screenAt(kPlace.topLeft());
  if (screen == nullptr) {
    screen = QGuiApplication::primaryScreen();
  }
  if (screen == nullptr) {
    return kPlace;
  }
  const QRect available = screen->availableGeometry();
  QRect place = kPlace;
  place.moveLeft(
      std::max(available.left(), std::min(place.left(), available.right() + 1 - place.width())));
  place.moveTop(
      std::max(available.top(), std::min(place.top(), available.bottom() + 1 - place.height())));
  return place;
}

}  // namespace

HowToUseWindow::HowToUseWindow(std::span<const FileCommandEntry> commands)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("howtouse"));
  setWindowTitle(QStringLiteral("How to Use"));
  closeOnEscape(*this);
  setWindowIcon(programIcon());
  setFont(controlFont());
  requireClickOnLines(commands);

  // Lines that follow one another closely would overlap if each took all the height it wants.
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    const Line& line = kLines[i];
    auto* label = new QLabel(QString::fromUtf8(line.text), this);
    label->setObjectName(QLatin1String(line.name));
    label->setFont(line.heading ? verdana(kHeadingPoints, true) : verdana(kInstructionPoints));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int next = i + 1 < kLines.size() ? kLines[i + 1].top : kPlace.height();
    label->setGeometry(kLeft, line.top, kTextWidth,
                       std::min(label->heightForWidth(kTextWidth), next - line.top));
    // Each button comes right after its line, so that a screen reader reads them together.
    for (const FileCommandEntry& command : commands) {
      if (command.howToUseLine == line.name) {
        QToolButton* button =
            makeFileCommandButton(this, command, QPoint(gapCentre() - 12, line.top - kButtonRise));
        connect(button, &QToolButton::clicked, this,
                [this, &command] { emit commandClicked(command); });
      }
    }
  }
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setGeometry(64, 408, 129, 25);
  connect(ok, &QPushButton::clicked, this, &QWidget::hide);

  setGeometry(placeOnScreen());
}

void HowToUseWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit discarded();
}

}  // namespace vornix
