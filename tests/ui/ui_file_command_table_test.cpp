// The table of file commands: every window that shows a command is built from it, and a row that
// names something a window lacks stops that window from being built.
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "documents/file_commands.h"
#include "ui/file_command_table.h"
#include "ui/how_to_use_window.h"
#include "ui/main_window_layout.h"
#include "ui/unknown_name.h"

namespace vornix::testing {
namespace {

using Table = std::vector<FileCommandEntry>;

Table realTable() {
  const auto table = fileCommandTable();
  return {table.begin(), table.end()};
}

FileCommandEntry& rowOf(Table& table, std::string_view menuItem) {
  return *std::find_if(table.begin(), table.end(), [menuItem](const FileCommandEntry& row) {
    return row.menuItem == menuItem;
  });
}

// Builds the main window's controls and the How to Use window from the table; the message of the
// UnknownName that stopped either, or nothing.
std::string buildError(const Table& table) {
  try {
    QMainWindow window;
    buildMainWindowLayout(window, table);
    const HowToUseWindow howToUse(table);
  } catch (const UnknownName& error) {
    return error.what();
  }
  return {};
}

}  // namespace

class FileCommandTableTest : public QObject {
  Q_OBJECT

 private slots:
  void theProgramsTableBuildsEveryWindow() { QCOMPARE(buildError(realTable()), std::string()); }

  void aWrongNameStopsTheBuildWithThatName() {
    struct Case {
      const char* what;
      const char* row;
      std::string_view FileCommandEntry::*field;
      const char* value;
      const char* message;
    };
    const Case cases[] = {
        {"a line the How to Use window lacks", "mnuopen", &FileCommandEntry::howToUseLine,
         "Label99", "unknown How to Use line \"Label99\""},
        {"a How to Use line other than a \"-Click on\" one", "mnuopen2",
         &FileCommandEntry::howToUseLine, "Label1", "unknown How to Use line \"Label1\""},
        {"a How to Use line for a command without a button", "mnusave",
         &FileCommandEntry::howToUseLine, "Label12",
         "unknown toolbar button for the How to Use line \"Label12\""},
        {"a picture the program lacks", "mnusave4", &FileCommandEntry::picture, "save_confg.svg",
         "unknown picture \"save_confg.svg\""},
        {"a button without a picture", "mnuproject", &FileCommandEntry::picture, "",
         "unknown picture \"\""},
    };
    for (const Case& test : cases) {
      Table table = realTable();
      rowOf(table, test.row).*test.field = test.value;
      QVERIFY2(buildError(table) == test.message, test.what);
    }
  }

  // A new command is one more row: it reaches the File menu, the toolbar and the How to Use
  // window with all that the row says of it.
  void aNewRowReachesEveryWindow() {
    Table table = realTable();
    table.push_back({"mnutest", "&Test All", "Ctrl+T", table.back().menuGroup + 1, "testall",
                     "save_all.svg", "Test All", 216, "Label5", &FileCommands::newConfig});
    rowOf(table, "mnuopen2").howToUseLine = "";

    QMainWindow window;
    buildMainWindowLayout(window, table);
    const QList<QAction*> items = window.findChild<QMenu*>(QStringLiteral("mnufile"))->actions();
    const auto item = std::find_if(items.begin(), items.end(), [](const QAction* action) {
      return action->objectName() == QStringLiteral("mnutest");
    });
    QVERIFY(item != items.end());
    QCOMPARE((*item)->text(), QStringLiteral("&Test All"));
    QCOMPARE((*item)->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    QVERIFY((*std::prev(item))->isSeparator());
    QCOMPARE((*std::next(item, 2))->objectName(), QStringLiteral("mnuexit"));

    const auto* button = window.findChild<QToolButton*>(QStringLiteral("testall"));
    QVERIFY(button != nullptr);
    QCOMPARE(button->geometry(), QRect(216, 5, 25, 25));
    QCOMPARE(button->toolTip(), QStringLiteral("Test All"));
    QVERIFY(!button->icon().isNull());

    HowToUseWindow howToUse(table);
    QVERIFY(howToUse.findChild<QToolButton*>(QStringLiteral("openconfig")) == nullptr);
    auto* shortcut = howToUse.findChild<QToolButton*>(QStringLiteral("testall"));
    QVERIFY(shortcut != nullptr);
    void (FileCommands::*clicked)() = nullptr;
    connect(&howToUse, &HowToUseWindow::commandClicked,
            [&clicked](const FileCommandEntry& command) { clicked = command.run; });
    shortcut->click();
    QVERIFY(clicked == &FileCommands::newConfig);
  }
};

}  // namespace vornix::testing

QTEST_MAIN(vornix::testing::FileCommandTableTest)
#include "ui_file_command_table_test.moc"
