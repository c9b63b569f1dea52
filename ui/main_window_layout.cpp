#include "ui/main_window_layout.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "composer/loadout.h"
#include "ui/artwork.h"
#include "ui/choice_list.h"
#include "ui/document_pane.h"
#include "ui/file_command_table.h"
#include "ui/label_fit.h"
#include "ui/picture_button.h"
#include "ui/qt_text.h"
#include "ui/tab_control.h"
#include "ui/window_style.h"

namespace vornix {
namespace {

constexpr QSize kClientSize{468, 558};
constexpr QRect kTabControl{-1, 32, 482, 472};
constexpr int kTabCount = 4;

// The band below the tabs shows the system's button-shadow colour.
class Backdrop : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter(this).fillRect(rect(), palette().color(QPalette::Dark));
  }
};

// The toolbar strip: a raised band with a white top and left edge and a black line at 33.
class ToolbarStrip : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(Qt::white);
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, 0, 0, height() - 1);
    painter.setPen(Qt::black);
    painter.drawLine(0, 33, width() - 1, 33);
  }
};

struct ToolbarSwitch {
  const char* name = nullptr;
  const char* caption = nullptr;
  QRect geometry;
};

constexpr const char* kSwitchToolTip =
    "Select these for different types of binds. You can combine them also";

// A caption wider in the platform's font than its check box or option widens it rather than being
// cut.
QRect widenedToCaption(const QWidget& box, const QRect& geometry) {
  return geometry.adjusted(0, 0, std::max(0, box.sizeHint().width() - geometry.width()), 0);
}

constexpr std::array<ToolbarSwitch, 3> kSwitches = {{
    {"Check6", "Weapons", {248, 8, 73, 13}},
    {"Check1", "Chat", {320, 8, 49, 13}},
    {"Check5", "Radio", {384, 8, 49, 13}},
}};

enum class Kind { Label, TextBox, Selector, Option, Frame, Pane, Memo, ListBox, Button, Price };

// One control of a tab. A label with no width or no height takes its text's; `parent` names the
// frame that holds the control, `buddy` the input that a caption label stands for.
struct ControlSpec {
  Kind kind;
  const char* name;
  const char* text;
  QRect geometry;
  const char* toolTip = nullptr;
  const char* buddy = nullptr;
  const char* parent = nullptr;
  const char* accessibleName = nullptr;
};

constexpr QSize kFit{0, 0};
constexpr int kCaptionGap = 2;
constexpr int kInputLeft = 184;
constexpr int kInputWidth = 161;

constexpr QRect at(int left, int top, QSize size = kFit) {
  return {QPoint(left, top), size};
}
constexpr QRect selectorAt(int left, int top) {
  return {left, top, kInputWidth, 21};
}

const std::vector<ControlSpec>& configurationTab() {
  static const std::vector<ControlSpec> kTab = {
      {Kind::Label, "Label17", "Counter-Strike Autoexec File:", at(40, 40), nullptr, "check"},
      {Kind::Pane, "check", "", {40, 64, 377, 169}, "Autoexec file (aliases go in here)"},
      {Kind::Label, "Label20", "Counter-Strike Config File:", at(40, 248), nullptr, "check2"},
      {Kind::Pane,
       "check2",
       "",
       {40, 272, 377, 165},
       "Config file (binds/chat/radio goes in here)"},
  };
  return kTab;
}

// The lines of the "Bind Weapons" tab above the loadout: a caption and its input.
struct InputRow {
  int top;
  Kind kind;
  const char* label;
  const char* caption;
  const char* input;
  const char* toolTip;
};

constexpr std::array kInputRows = {
    InputRow{40, Kind::TextBox, "Label15", "Alias Name:", "alias",
             "Name of the alias - eg - \"buy_mp5\""},
    InputRow{72, Kind::Selector, "Label16", "Bind To:", "key_select",
             "Selects the key that will activate the alias"},
};

constexpr int kLoadoutTop = 104;
constexpr int kRowPitch = 32;
constexpr int kTotalGap = 8;
constexpr int kButtonGap = 40;

constexpr QSize kPriceSize{65, 17};
// As wide as its text, as high as a price, so that the text stands on the price's line.
constexpr QSize kOnPriceLine{0, kPriceSize.height()};
// Two pixels left of where a narrower "$" would stand, so that the wider one of Debian's fonts
// keeps a pixel of air before its amount.
constexpr int kDollarLeft = 366;
// Read out as a word, not as a bare sign.
constexpr const char* kDollarName = "dollars";

const std::vector<ControlSpec>& weaponsTab() {
  static const std::vector<ControlSpec> kTab = [] {
    std::vector<ControlSpec> tab;
    for (const InputRow& row : kInputRows) {
      tab.push_back({Kind::Label, row.label, row.caption, at(40, row.top), nullptr, row.input});
      const int height = row.kind == Kind::TextBox ? 19 : 21;
      tab.push_back(
          {row.kind, row.input, "", {kInputLeft, row.top, kInputWidth, height}, row.toolTip});
    }
    // The slots' names and texts are string literals, so each view ends where its literal does.
    int top = kLoadoutTop;
    for (const LoadoutSlot& slot : kLoadout) {
      tab.push_back({Kind::Label, slot.captionName.data(), slot.captionText.data(), at(40, top),
                     nullptr, slot.selectorName.data()});
      tab.push_back({Kind::Selector, slot.selectorName.data(), "", selectorAt(kInputLeft, top),
                     slot.toolTip.data()});
      tab.push_back({Kind::Label, slot.dollarName.data(), "$", at(kDollarLeft, top, kOnPriceLine),
                     nullptr, nullptr, nullptr, kDollarName});
      tab.push_back({Kind::Price, slot.priceName.data(), "0", at(376, top, kPriceSize), nullptr,
                     nullptr, nullptr, slot.priceDescription.data()});
      top += kRowPitch;
    }
    // The total stands a little apart below the last price, the clear button below the total.
    top += kTotalGap;
    tab.push_back({Kind::Label, "Label7", "TOTAL COST:", at(296, top, kOnPriceLine)});
    tab.push_back({Kind::Label, "Label14", "$", at(kDollarLeft, top, kOnPriceLine), nullptr,
                   nullptr, nullptr, kDollarName});
    tab.push_back({Kind::Price, "total_cost", "0", at(376, top, kPriceSize), nullptr, nullptr,
                   nullptr, "Total cost"});
    tab.push_back({Kind::Button,
                   "Command1",
                   "Clear Fields",
                   {168, top + kButtonGap, 113, 25},
                   "Clear all fields on the Bind Weapons tab"});
    return tab;
  }();
  return kTab;
}

const std::vector<ControlSpec>& chatTab() {
  static const std::vector<ControlSpec> kTab = {
      {Kind::Label, "Label18", "Directed At:", at(40, 40), nullptr, "directed_chat"},
      {Kind::Selector, "directed_chat", "", selectorAt(kInputLeft, 40),
       "Direction of chat message"},
      {Kind::Label, "Label23", "Bind To:", at(40, 72), nullptr, "key2_select"},
      {Kind::Selector, "key2_select", "", selectorAt(kInputLeft, 72),
       "Selects the key that will activate the chat message"},
      {Kind::Option,
       "custom_option",
       "Custom Message",
       {96, 112, 129, 17},
       "Type in your own custom message"},
      {Kind::Option,
       "pre_option",
       "Predefined Message",
       {240, 112, 129, 17},
       "Use a predefined message"},
      {Kind::Frame, "Frame2", "Custom Message", {24, 136, 425, 105}},
      {Kind::Memo,
       "message",
       "",
       {40, 168, 393, 57},
       "Enter in your custom message",
       nullptr,
       nullptr,
       "Custom Message"},
      {Kind::Frame, "Frame1", "Predefined Message", {24, 264, 425, 153}},
      {Kind::Label, "Label21", "Topic of Message:", at(40, 296), nullptr, "topic_select", "Frame1"},
      // In the frame with their caption, where a screen reader finds the caption of each.
      {Kind::Selector, "topic_select", "", selectorAt(168, 296), "Topic of predefined message",
       nullptr, "Frame1"},
      {Kind::ListBox,
       "message_select",
       "",
       {40, 328, 393, 69},
       "Predefined message",
       nullptr,
       "Frame1",
       "Predefined Message"},
      {Kind::Button,
       "Command2",
       "Clear Fields",
       {168, 432, 113, 25},
       "Clear all fields on the Bind Chat tab"},
  };
  return kTab;
}

const std::vector<ControlSpec>& radioTab() {
  static const std::vector<ControlSpec> kTab = {
      {Kind::Label, "Label22", "Radio Message:", at(40, 40), nullptr, "radio"},
      {Kind::Selector, "radio", "", selectorAt(kInputLeft, 40),
       "Select the appropriate Radio Message"},
      {Kind::Label, "Label19", "Bind To:", at(40, 72), nullptr, "key3_select"},
      {Kind::Selector, "key3_select", "", selectorAt(kInputLeft, 72),
       "Selects the key that will activate the chat message"},
      {Kind::Button,
       "radioclear",
       "Clear Fields",
       {168, 120, 113, 25},
       "Clear all fields on the Bind Radio tab"},
  };
  return kTab;
}

struct TabSpec {
  const char* caption;
  const std::vector<ControlSpec>& (*controls)();
};

constexpr std::array<TabSpec, kTabCount> kTabs = {{
    {"Configuration File", configurationTab},
    {"Bind Weapons", weaponsTab},
    {"Bind Chat", chatTab},
    {"Bind Radio", radioTab},
}};

struct BottomButton {
  const char* name = nullptr;
  const char* caption = nullptr;
  QRect geometry;
  const char* toolTip = nullptr;
};

constexpr std::array<BottomButton, 2> kBottomButtons = {{
    {"ins", "Insert Alias/Bind", {104, 520, 113, 25}, "Insert the alias/bind"},
    {"Command3", "Clear All Fields", {232, 520, 113, 25}, "Clear all fields in all tabs"},
}};

// A menu item; an item without a name is a separator line.
struct MenuItem {
  const char* name;
  const char* caption;
  const char* shortcut = nullptr;
};

// The File menu starts with the file commands; the other items follow them.
struct MenuSpec {
  const char* name;
  const char* caption;
  bool startsWithFileCommands;
  std::span<const MenuItem> items;
};

constexpr MenuItem kSeparator{nullptr, nullptr};

constexpr std::array<MenuItem, 2> kFileMenuEnd = {{
    kSeparator,
    {"mnuexit", "E&xit"},
}};

constexpr std::array<MenuItem, 4> kViewMenu = {{
    {"mnufonts", "&Fonts"},
    kSeparator,
    {"mnukeymap", "&Key Map", "Ctrl+K"},
    {"mnucheck", "C&heck Scripts"},
}};

constexpr std::array<MenuItem, 3> kHelpMenu = {{
    {"mnuhowtouse", "How to &Use", "F1"},
    kSeparator,
    {"mnuabout", "A&bout"},
}};

const std::array<MenuSpec, 3> kMenus = {{
    {"mnufile", "&File", true, kFileMenuEnd},
    {"mnuview", "&View", false, kViewMenu},
    {"mnuhelp", "&Help", false, kHelpMenu},
}};

void addMenuItem(QMenu& menu, std::string_view name, std::string_view caption,
                 std::string_view shortcut) {
  QAction* action = menu.addAction(toQString(caption));
  action->setObjectName(toQString(name));
  if (!shortcut.empty()) {
    action->setShortcut(QKeySequence(toQString(shortcut)));
  }
}

void addFileCommands(QMenu& menu, std::span<const FileCommandEntry> commands) {
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const FileCommandEntry& command = commands[i];
    if (i > 0 && command.menuGroup != commands[i - 1].menuGroup) {
      menu.addSeparator();
    }
    addMenuItem(menu, command.menuItem, command.caption, command.shortcut);
  }
}

void buildMenus(QMainWindow& window, std::span<const FileCommandEntry> commands) {
  for (const MenuSpec& spec : kMenus) {
    QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(spec.caption));
    menu->setObjectName(QLatin1String(spec.name));
    if (spec.startsWithFileCommands) {
      addFileCommands(*menu, commands);
    }
    for (const MenuItem& item : spec.items) {
      if (item.name == nullptr) {
        menu->addSeparator();
        continue;
      }
      addMenuItem(*menu, item.name, item.caption, item.shortcut != nullptr ? item.shortcut : "");
    }
  }
}

QWidget* buildToolbar(QWidget* client, std::span<const FileCommandEntry> commands) {
  auto* strip = new ToolbarStrip(client);
  strip->setObjectName(QStringLiteral("Picture2"));
  strip->setGeometry(0, 0, kClientSize.width(), 35);
  for (const FileCommandEntry& command : commands) {
    if (!command.button.empty()) {
      makeFileCommandButton(strip, command, QPoint(command.toolbarLeft, 5));
    }
  }
  for (const ToolbarSwitch& spec : kSwitches) {
    auto* box = new QCheckBox(QString::fromUtf8(spec.caption), strip);
    box->setObjectName(QLatin1String(spec.name));
    box->setToolTip(QString::fromUtf8(kSwitchToolTip));
    box->setGeometry(widenedToCaption(*box, spec.geometry));
  }
  return strip;
}

QComboBox* makeSelector(QWidget* parent) {
  auto* combo = new QComboBox(parent);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  // Typing changes the text and nothing else: no completion, and no entry chosen for a typed
  // text, which the selector would otherwise do on Enter or when the focus leaves it.
  combo->setCompleter(nullptr);
  QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
  combo->setMaxVisibleItems(16);
  return combo;
}

QWidget* makeControl(const ControlSpec& spec, QWidget* parent) {
  const QString text = QString::fromUtf8(spec.text);
  switch (spec.kind) {
    case Kind::Label:
    case Kind::Price:
      return new QLabel(text, parent);
    case Kind::TextBox:
      return new QLineEdit(parent);
    case Kind::Selector:
      return makeSelector(parent);
    case Kind::Option: {
      auto* option = new QRadioButton(text, parent);
      // The logic decides which option is chosen; both may be unchosen.
      option->setAutoExclusive(false);
      return option;
    }
    case Kind::Frame:
      return new QGroupBox(text, parent);
    case Kind::Pane: {
      auto* pane = new DocumentPane(parent);
      pane->setFont(verdana(8.25));
      return pane;
    }
    case Kind::Memo: {
      auto* memo = new QPlainTextEdit(parent);
      memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      memo->setTabChangesFocus(true);
      return memo;
    }
    case Kind::ListBox:
      return new ChoiceList(parent);
    case Kind::Button:
      return new QPushButton(text, parent);
  }
  return nullptr;
}

// A caption ends with a gap before the next control on its line.
void keepClearOfRightNeighbour(QLabel& caption) {
  int next = std::numeric_limits<int>::max();
  for (const QObject* child : caption.parentWidget()->children()) {
    const auto* sibling = qobject_cast<const QWidget*>(child);
    if (sibling != nullptr && sibling != &caption && sibling->x() > caption.x() &&
        sibling->geometry().top() <= caption.geometry().bottom() &&
        sibling->geometry().bottom() >= caption.geometry().top()) {
      next = std::min(next, sibling->x());
    }
  }
  if (next != std::numeric_limits<int>::max()) {
    shrinkToWidth(caption, next - caption.x() - kCaptionGap);
  }
}

void buildTab(TabControl& tabs, const TabSpec& spec) {
  QWidget* page = tabs.addPage(QString::fromUtf8(spec.caption));
  const auto& controls = spec.controls();
  for (const ControlSpec& control : controls) {
    QWidget* parent =
        control.parent != nullptr ? page->findChild<QWidget*>(QLatin1String(control.parent)) : page;
    QWidget* widget = makeControl(control, parent);
    widget->setObjectName(QLatin1String(control.name));
    if (control.toolTip != nullptr) {
      widget->setToolTip(QString::fromUtf8(control.toolTip));
    }
    if (control.accessibleName != nullptr) {
      widget->setAccessibleName(QString::fromUtf8(control.accessibleName));
    }
    QRect geometry = control.geometry;
    if (geometry.isEmpty()) {
      widget->adjustSize();
      geometry.setSize(geometry.size().expandedTo(widget->size()));
    }
    if (control.kind == Kind::Option) {
      geometry = widenedToCaption(*widget, geometry);
    }
    tabs.place(page, widget, geometry);
  }
  for (const ControlSpec& control : controls) {
    if (control.buddy != nullptr) {
      page->findChild<QLabel*>(QLatin1String(control.name))
          ->setBuddy(page->findChild<QWidget*>(QLatin1String(control.buddy)));
    }
    if (control.kind == Kind::Label) {
      keepClearOfRightNeighbour(*page->findChild<QLabel*>(QLatin1String(control.name)));
    }
  }
}

}  // namespace

MainWindowPanes buildMainWindowLayout(QMainWindow& window,
                                      std::span<const FileCommandEntry> commands) {
  window.setWindowTitle(QStringLiteral("Vornix - Beta v0.3"));
  window.setWindowIcon(programIcon());
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint);
  window.setFont(controlFont());
  buildMenus(window, commands);

  auto* client = new Backdrop(&window);
  client->setFixedSize(kClientSize);
  window.setCentralWidget(client);
  window.layout()->setSizeConstraint(QLayout::SetFixedSize);

  QWidget* toolbar = buildToolbar(client, commands);
  auto* tabs = new TabControl(client, kTabControl, kTabCount);
  tabs->setObjectName(QStringLiteral("alerror2alerror2"));
  for (const TabSpec& tab : kTabs) {
    buildTab(*tabs, tab);
  }
  tabs->setCurrentIndex(0);

  for (const BottomButton& spec : kBottomButtons) {
    auto* button = new QPushButton(QString::fromUtf8(spec.caption), client);
    button->setObjectName(QLatin1String(spec.name));
    button->setToolTip(QString::fromUtf8(spec.toolTip));
    button->setGeometry(spec.geometry);
  }
  // The strip's raised edge lies over the top of the tabs.
  toolbar->raise();

  return {client->findChild<DocumentPane*>(QStringLiteral("check")),
          client->findChild<DocumentPane*>(QStringLiteral("check2"))};
}

}  // namespace vornix
