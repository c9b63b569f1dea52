/*
 * Builds the main window's widgets from constant tables: the menus, a toolbar strip, four tab
 * pages and the buttons under the tabs. buildMainWindowLayout sets up the window and its
 * fixed-size client, then runs buildMenus, buildToolbar and buildTab for each TabSpec. buildTab
 * makes each control with makeControl and places it through the TabControl. A second pass then
 * links caption labels to their inputs and trims captions clear of their neighbours. The panes and
 * tab control the caller needs are found afterwards by object name, so the names in the tables are
 * what the rest of the window relies on.
 */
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
#include "ui/drop_down.h"
#include "ui/file_command_table.h"
#include "ui/label_fit.h"
#include "ui/picture_button.h"
#include "ui/qt_text.h"
#include "ui/status_bar.h"
#include "ui/tab_control.h"
#include "ui/window_style.h"

namespace vornix {
namespace {

// The client is fixed at this size. The toolbar strip takes its width, and the bottom buttons at y
// 520 lie inside its 558 rows.
constexpr QSize kClientSize{468, 558};
// Spans x from -1 to 480, past both sides of the 468-pixel client. Its top at 32 lies under the
// 35-row toolbar strip, which is why the strip is raised last.
constexpr QRect kTabControl{-1, 32, 482, 472};
// Passed to TabControl and used as the size of kTabs.
constexpr int kTabCount = 4;

// The band below the tabs shows the system's button-shadow colour.
class Backdrop : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // Repaints the whole widget on every paint event, so the parts of the client not covered by
  // children show the Dark role.
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter(this).fillRect(rect(), palette().color(QPalette::Dark));
  }
};

// The toolbar strip: a raised band with a white top and left edge and a black line at 33.
class ToolbarStrip : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // The strip is 35 rows high (set in buildToolbar), so the black line at y 33 leaves row 34 in
  // the window colour.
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

// One toolbar check box, placed in the strip's coordinates.
struct ToolbarSwitch {
  std::string_view name;
  std::string_view caption;
  QRect geometry;
};

// The same tip goes on all three switches.
constexpr std::string_view kSwitchToolTip =
    "Select these for different types of binds. You can combine them also";

// A caption wider in the platform's font than its check box or option widens it rather than being
// cut.
QRect widenedToCaption(const QWidget& box, const QRect& geometry) {
  // Only the right edge moves, and never inward: a 49-wide box with a size hint of 60 becomes 60
  // wide, while a hint of 40 leaves it at 49.
  return geometry.adjusted(0, 0, std::max(0, box.sizeHint().width() - geometry.width()), 0);
}

// Made in this order, which is also their default focus order.
constexpr std::array kSwitches = {
    ToolbarSwitch{.name = "Check6", .caption = "Weapons", .geometry = {248, 8, 73, 13}},
    ToolbarSwitch{.name = "Check1", .caption = "Chat", .geometry = {320, 8, 49, 13}},
    ToolbarSwitch{.name = "Check5", .caption = "Radio", .geometry = {384, 8, 49, 13}},
};

// Label and Price both become a QLabel; only Label is trimmed by keepClearOfRightNeighbour in
// buildTab's second pass.
enum class Kind { Label, TextBox, Selector, Option, Frame, Pane, Memo, ListBox, Button, Price };

// One control of a tab. A label with no width or no height takes its text's; `parent` names the
// frame that holds the control, `buddy` the input that a caption label stands for. An empty
// text of the last four is none.
struct ControlSpec {
  Kind kind;
  std::string_view name;
  std::string_view text{};
  QRect geometry;
  std::string_view toolTip{};
  std::string_view buddy{};
  std::string_view parent{};
  std::string_view accessibleName{};
};

// An empty size, so buildTab's isEmpty test sizes the control from its own text.
constexpr QSize kFit{0, 0};
// Pixels kept free between a caption's right edge and the next control on its line.
constexpr int kCaptionGap = 2;
// The input column used by most caption and input pairs; the chat tab's topic selector sits at 168
// instead.
constexpr int kInputLeft = 184;
constexpr int kInputWidth = 161;

// Without a size, the rectangle is empty and the control fits its text.
constexpr QRect at(int left, int top, QSize size = kFit) {
  return {QPoint(left, top), size};
}
// Selectors are always 21 high and kInputWidth wide.
constexpr QRect selectorAt(int left, int top) {
  return {left, top, kInputWidth, 21};
}

// The two panes' names, "check" and "check2", are what buildMainWindowLayout looks up to return
// the autoexec and config panes.
const std::vector<ControlSpec>& configurationTab() {
  static const std::vector<ControlSpec> kTab = {
      {.kind = Kind::Label,
       .name = "Label17",
       .text = "Counter-Strike Autoexec File:",
       .geometry = at(40, 40),
       .buddy = "check"},
      {.kind = Kind::Pane,
       .name = "check",
       .geometry = {40, 64, 377, 169},
       .toolTip = "Autoexec file (aliases go in here)"},
      {.kind = Kind::Label,
       .name = "Label20",
       .text = "Counter-Strike Config File:",
       .geometry = at(40, 248),
       .buddy = "check2"},
      {.kind = Kind::Pane,
       .name = "check2",
       .geometry = {40, 272, 377, 165},
       .toolTip = "Config file (binds/chat/radio goes in here)"},
  };
  // Built on the first call; the returned reference stays valid for the program's life.
  return kTab;
}

// The lines of the "Bind Weapons" tab above the loadout: a caption and its input.
struct InputRow {
  // Shared by the caption and its input, so both sit on the same line.
  int top;
  Kind kind;
  std::string_view label;
  std::string_view caption;
  std::string_view input;
  std::string_view toolTip;
};

// Rows at 40 and 72, one kRowPitch apart, so the loadout that starts at 104 continues the same
// spacing.
constexpr std::array kInputRows = {
    InputRow{.top = 40,
             .kind = Kind::TextBox,
             .label = "Label15",
             .caption = "Alias Name:",
             .input = "alias",
             .toolTip = "Name of the alias - eg - \"buy_mp5\""},
    InputRow{.top = 72,
             .kind = Kind::Selector,
             .label = "Label16",
             .caption = "Bind To:",
             .input = "key_select",
             .toolTip = "Selects the key that will activate the alias"},
};

// First loadout line; the rows above it end at 72.
constexpr int kLoadoutTop = 104;
// Vertical distance between consecutive loadout lines.
constexpr int kRowPitch = 32;
constexpr int kTotalGap = 8;
constexpr int kButtonGap = 40;

// Room for a price label; its height also sets the height of the "$" and total labels through
// kOnPriceLine.
constexpr QSize kPriceSize{65, 17};
// As wide as its text, as high as a price, so that the text stands on the price's line.
constexpr QSize kOnPriceLine{0, kPriceSize.height()};
// Two pixels left of where a narrower "$" would stand, so that the wider one of Debian's fonts
// keeps a pixel of air before its amount.
constexpr int kDollarLeft = 366;
// Read out as a word, not as a bare sign.
constexpr std::string_view kDollarName = "dollars";

const std::vector<ControlSpec>& weaponsTab() {
  // An immediately invoked lambda, so the table is computed once, on first use.
  static const std::vector<ControlSpec> kTab = [] {
    std::vector<ControlSpec> tab;
    for (const InputRow& row : kInputRows) {
      tab.push_back({.kind = Kind::Label,
                     .name = row.label,
                     .text = row.caption,
                     .geometry = at(40, row.top),
                     .buddy = row.input});
      // A text box is two pixels lower than a selector.
      const int height = row.kind == Kind::TextBox ? 19 : 21;
      tab.push_back({.kind = row.kind,
                     .name = row.input,
                     .geometry = {kInputLeft, row.top, kInputWidth, height},
                     .toolTip = row.toolTip});
    }
    // Each slot adds four controls on one line: caption, selector, "$" and price. With slots at
    // 104, 136, 168 and so on, each line moves down by kRowPitch.
    int top = kLoadoutTop;
    for (const LoadoutSlot& slot : kLoadout) {
      tab.push_back({.kind = Kind::Label,
                     .name = slot.captionName,
                     .text = slot.captionText,
                     .geometry = at(40, top),
                     .buddy = slot.selectorName});
      tab.push_back({.kind = Kind::Selector,
                     .name = slot.selectorName,
                     .geometry = selectorAt(kInputLeft, top),
                     .toolTip = slot.toolTip});
      tab.push_back({.kind = Kind::Label,
                     .name = slot.dollarName,
                     .text = "$",
                     .geometry = at(kDollarLeft, top, kOnPriceLine),
                     .accessibleName = kDollarName});
      // Starts at "0" and sits right of the "$" at 366.
      tab.push_back({.kind = Kind::Price,
                     .name = slot.priceName,
                     .text = "0",
                     .geometry = at(376, top, kPriceSize),
                     .accessibleName = slot.priceDescription});
      top += kRowPitch;
    }
    // The total stands a little apart below the last price, the clear button below the total.
    top += kTotalGap;
    // With k slots, the total line lands at 104 + 32k + 8, and the clear button 40 pixels below
    // it.
    tab.push_back({.kind = Kind::Label,
                   .name = "Label7",
                   .text = "TOTAL COST:",
                   .geometry = at(296, top, kOnPriceLine)});
    tab.push_back({.kind = Kind::Label,
                   .name = "Label14",
                   .text = "$",
                   .geometry = at(kDollarLeft, top, kOnPriceLine),
                   .accessibleName = kDollarName});
    tab.push_back({.kind = Kind::Price,
                   .name = "total_cost",
                   .text = "0",
                   .geometry = at(376, top, kPriceSize),
                   .accessibleName = "Total cost"});
    tab.push_back({.kind = Kind::Button,
                   .name = "Command1",
                   .text = "Clear Fields",
                   .geometry = {168, top + kButtonGap, 113, 25},
                   .toolTip = "Clear all fields on the Bind Weapons tab"});
    return tab;
  }();
  return kTab;
}

// A frame must come before the controls that name it as their parent, because buildTab finds the
// parent among the controls already made.
const std::vector<ControlSpec>& chatTab() {
  static const std::vector<ControlSpec> kTab = {
      {.kind = Kind::Label,
       .name = "Label18",
       .text = "Directed At:",
       .geometry = at(40, 40),
       .buddy = "directed_chat"},
      {.kind = Kind::Selector,
       .name = "directed_chat",
       .geometry = selectorAt(kInputLeft, 40),
       .toolTip = "Direction of chat message"},
      {.kind = Kind::Label,
       .name = "Label23",
       .text = "Bind To:",
       .geometry = at(40, 72),
       .buddy = "key2_select"},
      {.kind = Kind::Selector,
       .name = "key2_select",
       .geometry = selectorAt(kInputLeft, 72),
       .toolTip = "Selects the key that will activate the chat message"},
      {.kind = Kind::Option,
       .name = "custom_option",
       .text = "Custom Message",
       .geometry = {96, 112, 129, 17},
       .toolTip = "Type in your own custom message"},
      {.kind = Kind::Option,
       .name = "pre_option",
       .text = "Predefined Message",
       .geometry = {240, 112, 129, 17},
       .toolTip = "Use a predefined message"},
      {.kind = Kind::Frame,
       .name = "Frame2",
       .text = "Custom Message",
       .geometry = {24, 136, 425, 105}},
      {.kind = Kind::Memo,
       .name = "message",
       .geometry = {40, 168, 393, 57},
       .toolTip = "Enter in your custom message",
       .accessibleName = "Custom Message"},
      {.kind = Kind::Frame,
       .name = "Frame1",
       .text = "Predefined Message",
       .geometry = {24, 264, 425, 153}},
      {.kind = Kind::Label,
       .name = "Label21",
       .text = "Topic of Message:",
       .geometry = at(40, 296),
       .buddy = "topic_select",
       .parent = "Frame1"},
      // In the frame with their caption, where a screen reader finds the caption of each.
      {.kind = Kind::Selector,
       .name = "topic_select",
       .geometry = selectorAt(168, 296),
       .toolTip = "Topic of predefined message",
       .parent = "Frame1"},
      {.kind = Kind::ListBox,
       .name = "message_select",
       .geometry = {40, 328, 393, 69},
       .toolTip = "Predefined message",
       .parent = "Frame1",
       .accessibleName = "Predefined Message"},
      {.kind = Kind::Button,
       .name = "Command2",
       .text = "Clear Fields",
       .geometry = {168, 432, 113, 25},
       .toolTip = "Clear all fields on the Bind Chat tab"},
  };
  return kTab;
}

// Caption and selector pairs at 40 and 72, with the clear button below them.
const std::vector<ControlSpec>& radioTab() {
  static const std::vector<ControlSpec> kTab = {
      {.kind = Kind::Label,
       .name = "Label22",
       .text = "Radio Message:",
       .geometry = at(40, 40),
       .buddy = "radio"},
      {.kind = Kind::Selector,
       .name = "radio",
       .geometry = selectorAt(kInputLeft, 40),
       .toolTip = "Select the appropriate Radio Message"},
      {.kind = Kind::Label,
       .name = "Label19",
       .text = "Bind To:",
       .geometry = at(40, 72),
       .buddy = "key3_select"},
      {.kind = Kind::Selector,
       .name = "key3_select",
       .geometry = selectorAt(kInputLeft, 72),
       .toolTip = "Selects the key that will activate the chat message"},
      {.kind = Kind::Button,
       .name = "radioclear",
       .text = "Clear Fields",
       .geometry = {168, 120, 113, 25},
       .toolTip = "Clear all fields on the Bind Radio tab"},
  };
  return kTab;
}

// Holds a function rather than a table, so each tab's static table is built only when buildTab
// calls it.
struct TabSpec {
  std::string_view caption;
  const std::vector<ControlSpec>& (*controls)();
};

// Pages are added in this order; page 0 is shown first.
constexpr std::array<TabSpec, kTabCount> kTabs = {
    TabSpec{.caption = "Configuration File", .controls = configurationTab},
    TabSpec{.caption = "Bind Weapons", .controls = weaponsTab},
    TabSpec{.caption = "Bind Chat", .controls = chatTab},
    TabSpec{.caption = "Bind Radio", .controls = radioTab},
};

// A button on the client under the tab control, which ends at y 504.
struct BottomButton {
  std::string_view name;
  std::string_view caption;
  QRect geometry;
  std::string_view toolTip;
  bool hidden = false;
};

// All three sit at y 520, between the tab control and the client's bottom edge.
constexpr std::array kBottomButtons = {
    BottomButton{.name = "ins",
                 .caption = "Insert Alias/Bind",
                 .geometry = {104, 520, 113, 25},
                 .toolTip = "Insert the alias/bind"},
    BottomButton{.name = "Command3",
                 .caption = "Clear All Fields",
                 .geometry = {232, 520, 113, 25},
                 .toolTip = "Clear all fields in all tabs"},
    // Shown only while a key's binding is being edited.
    BottomButton{.name = "canceledit",
                 .caption = "Cancel edit",
                 .geometry = {360, 520, 97, 25},
                 .toolTip = "Leave the binding as it is and go back to composing (Escape)",
                 .hidden = true},
};

// A menu item; an item without a name is a separator line.
struct MenuItem {
  // A default item has an empty name, which buildMenus turns into a separator.
  std::string_view name;
  std::string_view caption;
  std::string_view shortcut{};
  bool checkable = false;
};

// The File menu starts with the file commands; the other items follow them.
struct MenuSpec {
  // When startsWithFileCommands is set, `items` follows the file commands in the menu.
  std::string_view name;
  std::string_view caption;
  bool startsWithFileCommands;
  std::span<const MenuItem> items;
};

constexpr MenuItem kSeparator{};

// Closes the File menu: a separator and Exit after the file commands.
constexpr std::array kFileMenuEnd = {
    kSeparator,
    MenuItem{.name = "mnuexit", .caption = "E&xit"},
};

constexpr std::array kEditMenu = {
    MenuItem{.name = "mnufind", .caption = "&Find...", .shortcut = "Ctrl+F"},
    MenuItem{.name = "mnufindnext", .caption = "Find &Next", .shortcut = "F3"},
    MenuItem{.name = "mnufindprevious", .caption = "Find &Previous", .shortcut = "Shift+F3"},
};

constexpr std::array kViewMenu = {
    MenuItem{.name = "mnufonts", .caption = "&Fonts"},
    MenuItem{.name = "mnuwrap", .caption = "&Wrap Lines", .checkable = true},
    kSeparator,
    MenuItem{.name = "mnukeymap", .caption = "&Key Map", .shortcut = "Ctrl+K"},
    MenuItem{.name = "mnucheck", .caption = "C&heck Scripts"},
};

constexpr std::array kHelpMenu = {
    MenuItem{.name = "mnuhowtouse", .caption = "How to &Use", .shortcut = "F1"},
    kSeparator,
    MenuItem{.name = "mnuabout", .caption = "A&bout"},
};

constexpr std::array kMenus = {
    MenuSpec{.name = "mnufile",
             .caption = "&File",
             .startsWithFileCommands = true,
             .items = kFileMenuEnd},
    MenuSpec{
        .name = "mnuedit", .caption = "&Edit", .startsWithFileCommands = false, .items = kEditMenu},
    MenuSpec{
        .name = "mnuview", .caption = "&View", .startsWithFileCommands = false, .items = kViewMenu},
    MenuSpec{
        .name = "mnuhelp", .caption = "&Help", .startsWithFileCommands = false, .items = kHelpMenu},
};

// The shortcut is parsed from its text form, such as "Shift+F3"; an empty text sets none. Returns
// the action so the caller can set further properties.
QAction* addMenuItem(QMenu& menu, std::string_view name, std::string_view caption,
                     std::string_view shortcut) {
  QAction* action = menu.addAction(toQString(caption));
  action->setObjectName(toQString(name));
  if (!shortcut.empty()) {
    action->setShortcut(QKeySequence(toQString(shortcut)));
  }
  return action;
}

// Puts a separator between neighbouring entries whose menuGroup differs, never before the first or
// after the last. Groups A, A, B give two items, a separator, then one item. A group split across
// the list gets a separator at each change.
void addFileCommands(QMenu& menu, std::span<const FileCommandEntry> commands) {
  for (std::size_t i = 0; i < commands.size(); ++i) {
    const FileCommandEntry& command = commands[i];
    if (i > 0 && command.menuGroup != commands[i - 1].menuGroup) {
      menu.addSeparator();
    }
    addMenuItem(menu, command.menuItem, command.caption, command.shortcut);
  }
}

// Menus appear on the bar in kMenus order.
void buildMenus(QMainWindow& window, std::span<const FileCommandEntry> commands) {
  for (const MenuSpec& spec : kMenus) {
    QMenu* menu = window.menuBar()->addMenu(toQString(spec.caption));
    menu->setObjectName(toQString(spec.name));
    if (spec.startsWithFileCommands) {
      addFileCommands(*menu, commands);
    }
    for (const MenuItem& item : spec.items) {
      if (item.name.empty()) {
        menu->addSeparator();
        continue;
      }
      addMenuItem(*menu, item.name, item.caption, item.shortcut)->setCheckable(item.checkable);
    }
  }
}

// Only commands with a non-empty button name get a toolbar button, at their toolbarLeft and five
// pixels from the top. The switches are added after the buttons.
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
    auto* box = new QCheckBox(toQString(spec.caption), strip);
    box->setObjectName(toQString(spec.name));
    box->setToolTip(toQString(kSwitchToolTip));
    box->setGeometry(widenedToCaption(*box, spec.geometry));
  }
  return strip;
}

// Editable, but NoInsert keeps typed text from ever becoming a new entry.
QComboBox* makeSelector(QWidget* parent) {
  auto* combo = new DropDown(parent);
  combo->setEditable(true);
  combo->setInsertPolicy(QComboBox::NoInsert);
  // Typing changes the text and nothing else: no completion, and no entry chosen for a typed
  // text, which the selector would otherwise do on Enter or when the focus leaves it.
  combo->setCompleter(nullptr);
  // A null slot removes every connection from the line edit's editingFinished to the combo.
  QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
  // At most 16 entries show before the popup scrolls.
  combo->setMaxVisibleItems(16);
  return combo;
}

// Only labels, prices, options, frames and buttons use the spec's text; the other kinds ignore it.
QWidget* makeControl(const ControlSpec& spec, QWidget* parent) {
  const QString text = toQString(spec.text);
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
      // The scroll bar stays visible even when the text fits, and Tab moves focus instead of
      // typing a tab.
      memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      memo->setTabChangesFocus(true);
      return memo;
    }
    case Kind::ListBox: {
      auto* list = new ChoiceList(parent);
      // The list cannot grow in the fixed window: a long message wraps onto a second line rather
      // than running on beyond the list's edge.
      list->setWordWrap(true);
      return list;
    }
    case Kind::Button:
      return new QPushButton(text, parent);
  }
  return nullptr;
}

// A caption ends with a gap before the next control on its line.
void keepClearOfRightNeighbour(QLabel& caption) {
  // Looks at every widget sharing the caption's parent, whether or not it comes from the tab's
  // table. Keeps the nearest left edge among those to the caption's right whose rows overlap it. A
  // caption at x 40 with a selector at 184 is held to 142 pixels. With no such neighbour the
  // caption is left as it is.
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

// Runs two passes: buddies and neighbours exist only once every control of the page is made and
// placed.
void buildTab(TabControl& tabs, const TabSpec& spec) {
  QWidget* page = tabs.addPage(toQString(spec.caption));
  const auto& controls = spec.controls();
  for (const ControlSpec& control : controls) {
    // Found by name among the page's descendants, so a frame nested anywhere on the page can hold
    // controls.
    QWidget* parent =
        control.parent.empty() ? page : page->findChild<QWidget*>(toQString(control.parent));
    QWidget* widget = makeControl(control, parent);
    widget->setObjectName(toQString(control.name));
    if (!control.toolTip.empty()) {
      widget->setToolTip(toQString(control.toolTip));
    }
    if (!control.accessibleName.empty()) {
      widget->setAccessibleName(toQString(control.accessibleName));
    }
    QRect geometry = control.geometry;
    // A zero width or height fits the control to its text. expandedTo keeps any dimension that was
    // given, so kOnPriceLine takes the text's width and at least the price's 17 rows.
    if (geometry.isEmpty()) {
      widget->adjustSize();
      geometry.setSize(geometry.size().expandedTo(widget->size()));
    }
    // Applied after fitting, so an option's given width is only widened.
    if (control.kind == Kind::Option) {
      geometry = widenedToCaption(*widget, geometry);
    }
    tabs.place(page, widget, geometry);
  }
  for (const ControlSpec& control : controls) {
    if (!control.buddy.empty()) {
      // findChild searches recursively, so captions and inputs inside frames are linked too.
      page->findChild<QLabel*>(toQString(control.name))
          ->setBuddy(page->findChild<QWidget*>(toQString(control.buddy)));
    }
    if (control.kind == Kind::Label) {
      keepClearOfRightNeighbour(*page->findChild<QLabel*>(toQString(control.name)));
    }
  }
}

}  // namespace

// Each bottom button is hidden or shown from its table entry. The toolbar is raised last so it
// stays on top of the tab control.
MainWindowParts buildMainWindowLayout(QMainWindow& window,
                                      std::span<const FileCommandEntry> commands) {
  window.setWindowTitle(QStringLiteral("Vornix - Beta v0.3"));
  window.setWindowIcon(programIcon());
  // No maximise button, matching the fixed size set below.
  window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint);
  window.setFont(controlFont());
  buildMenus(window, commands);
  window.setStatusBar(new StatusBar(&window));

  auto* client = new Backdrop(&window);
  client->setFixedSize(kClientSize);
  window.setCentralWidget(client);
  // The window takes the size of its menu bar, client and status bar and cannot be resized.
  window.layout()->setSizeConstraint(QLayout::SetFixedSize);

  QWidget* toolbar = buildToolbar(client, commands);
  auto* tabs = new TabControl(client, kTabControl, kTabCount);
  tabs->setObjectName(QStringLiteral("alerror2alerror2"));
  for (const TabSpec& tab : kTabs) {
    buildTab(*tabs, tab);
  }
  tabs->setCurrentIndex(0);

  for (const BottomButton& spec : kBottomButtons) {
    auto* button = new QPushButton(toQString(spec.caption), client);
    button->setObjectName(toQString(spec.name));
    button->setToolTip(toQString(spec.toolTip));
    button->setGeometry(spec.geometry);
    button->setHidden(spec.hidden);
  }
  // The strip's raised edge lies over the top of the tabs.
  toolbar->raise();

  // Searches the whole client, so the panes are found inside their tab page by name.
  return {client->findChild<DocumentPane*>(QStringLiteral("check")),
          client->findChild<DocumentPane*>(QStringLiteral("check2")), tabs};
}

}  // namespace vornix
