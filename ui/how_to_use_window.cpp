#include "ui/how_to_use_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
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
// The text scrolls above the OK button, which stays in its place.
constexpr int kTextHeight = 400;
constexpr QRect kOk{64, 408, 129, 25};
constexpr int kRightMargin = 4;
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

// Below the numbered steps, lines that follow one another as closely as their wrapped text allows.
struct FurtherLine {
  const char* name;
  const char* text;
  bool heading;
};

constexpr auto kFurtherLines = std::to_array<FurtherLine>({
    {"Label13", "5. Key Map, Check Scripts and undo", true},
    {"Label14",
     "-View > Key Map (Ctrl+K) draws every key with what it does in both files. Click on a key to "
     "choose it for the alias you are creating; the arrow keys move from key to key, and the "
     "window can be made larger or smaller.",
     false},
    {"Label15",
     "-View > Check Scripts lists every line that the game reads differently from how it looks. "
     "Click on one to see it in its file.",
     false},
    {"Label16",
     "-To undo an insertion, press Ctrl+Z in the file's text on the Configuration File tab.",
     false},
    // The Key Map's key actions: its key menu's items, each a line in the menu's order, then
    // Press a key.
    {"Label20", "6. Key actions in the Key Map", true},
    {"Label21",
     "-Right-click a bound key in the Key Map, or press the Menu key or Shift+F10 on it, for its "
     "menu.",
     false},
    {"Label22",
     "-Unbind takes the key's binds out of both files, and offers to remove an alias that nothing "
     "runs any more.",
     false},
    {"Label23",
     "-Move to key\u2026 moves the key's binds to the free key you click or press next; Escape "
     "cancels.",
     false},
    {"Label26",
     "-Edit loads the key's alias and bind into this window; Replace Alias/Bind writes them again "
     "where they stand. Escape or Cancel edit leaves them as they were.",
     false},
    {"Label24", "-Each file changed is one step of Ctrl+Z in its text.", false},
    {"Label25",
     "-Press a key (Alt+P) chooses the next key or mouse button you press, or a turn of the "
     "wheel, as a click on its key would. Escape cancels.",
     false},
    {"Label17", "7. Where the game keeps its files", true},
    {"Label18", R"(-Windows: C:\Program Files (x86)\Steam\steamapps\common\Half-Life\cstrike)",
     false},
    {"Label19", "-Linux: ~/.steam/steam/steamapps/common/Half-Life/cstrike", false},
});
constexpr int kHeadingGap = 16;
constexpr int kLineGap = 8;

// A command's button stands in the gap of its "-Click on" line, this much above the line's text.
constexpr int kButtonRise = 8;

// A folder's path may break after each of its separators, so that it wraps within the width.
QString breakableAfterSeparators(const char* text) {
  QString breakable = QString::fromUtf8(text);
  constexpr QChar kZeroWidthSpace(0x200B);
  for (qsizetype i = breakable.size() - 1; i >= 0; --i) {
    if (breakable[i] == u'\\' || breakable[i] == u'/') {
      breakable.insert(i + 1, kZeroWidthSpace);
    }
  }
  return breakable;
}

QLabel* addLine(QWidget* page, const char* name, const QString& text, bool heading) {
  auto* label = new QLabel(text, page);
  label->setObjectName(QLatin1String(name));
  label->setFont(heading ? verdana(kHeadingPoints, true) : verdana(kInstructionPoints));
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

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

  // Fixed in size, as the main window is: the text scrolls where it is longer than the window.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName(QStringLiteral("instructions"));
  scroll->setAccessibleName(windowTitle());
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  scroll->setGeometry(0, 0, kPlace.width(), kTextHeight);
  auto* page = new QWidget(scroll);
  const int pageWidth = kPlace.width() - 2 * scroll->frameWidth() -
                        scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
  const int textWidth = std::min(kTextWidth, pageWidth - kLeft - kRightMargin);

  // Lines that follow one another closely would overlap if each took all the height it wants.
  for (std::size_t i = 0; i < kLines.size(); ++i) {
    const Line& line = kLines[i];
    QLabel* label = addLine(page, line.name, QString::fromUtf8(line.text), line.heading);
    const int next = i + 1 < kLines.size() ? kLines[i + 1].top : kOk.top();
    label->setGeometry(kLeft, line.top, textWidth,
                       std::min(label->heightForWidth(textWidth), next - line.top));
    // Each button comes right after its line, so that a screen reader reads them together.
    for (const FileCommandEntry& command : commands) {
      if (command.howToUseLine == line.name) {
        QToolButton* button =
            makeFileCommandButton(page, command, QPoint(gapCentre() - 12, line.top - kButtonRise));
        connect(button, &QToolButton::clicked, this,
                [this, &command] { emit commandClicked(command); });
      }
    }
  }
  int top = kOk.top();
  for (const FurtherLine& line : kFurtherLines) {
    top += line.heading ? kHeadingGap : 0;
    QLabel* label = addLine(page, line.name, breakableAfterSeparators(line.text), line.heading);
    label->setGeometry(kLeft, top, textWidth, label->heightForWidth(textWidth));
    top += label->height() + kLineGap;
  }
  page->resize(pageWidth, top);
  scroll->setWidget(page);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setGeometry(kOk);
  connect(ok, &QPushButton::clicked, this, &QWidget::hide);

  setGeometry(placeOnScreen());
  setFixedSize(kPlace.size());
}

void HowToUseWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  emit discarded();
}

}  // namespace vornix
