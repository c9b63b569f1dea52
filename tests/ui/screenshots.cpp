// Takes pictures of the program's windows for the documentation: vornix-screenshots FOLDER
// The main window is shown after one insertion, with every bind type ticked and choices made.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <iostream>

#include "composer/session.h"
#include "ui/about_window.h"
#include "ui/how_to_use_window.h"
#include "ui/key_map_window.h"
#include "ui/script_check_window.h"
#include "ui/splash_window.h"
#include "window_interaction.h"

namespace vornix::testing {
namespace {

// Drives one started program through the steps main() calls. Each picture is saved as NAME.png in
// the folder and its path is printed. Every save function returns false if any file failed, but it
// still tries the rest.
class Tour {
 public:
  explicit Tour(const QDir& folder) : folder_(folder) {}

  // The program's own splash window is gone by now: one of its own, on a clock that never moves,
  // draws the same picture.
  bool saveSplash() {
    ManualProgramClock stopped;
    SplashWindow splash(stopped);
    return save(splash, QStringLiteral("splash"));
  }

  void insertAnAlias() {
    click("Check6");
    type("alias", "buy_mp5");
    choose("key_select", "F5");
    choose("weapon_select", "MP5 Navy");
    choose("clip_select", "Fill Primary Clips");
    choose("item_select", "Kevlar Vest & Helmet");
    // The alias is inserted before fillEveryTab runs, so later pictures show the inserted text
    // alongside a fresh set of choices, and saveToolWindows finds F5 bound.
    click("ins");
  }

  void fillEveryTab() {
    click("Check6");
    click("Check1");
    click("Check5");
    type("alias", "buy_ak");
    choose("key_select", "F6");
    choose("weapon_select", "AK-47");
    choose("pistol_select", "Desert Eagle");
    choose("clip_select", "Fill All Clips");
    choose("item_select", "Kevlar Vest & Helmet");
    choose("conc_select", "2");
    choose("he_select", "1");
    choose("directed_chat", "Team Only");
    click("pre_option");
    choose("topic_select", "Enemy Spotted");
    // The message list is not a combo box, so its second row is clicked at its on-screen rectangle
    // once its tab is shown.
    auto* messages = started_.find<QListWidget>("message_select");
    showTabOf(started_.window(), messages);
    QTest::mouseClick(messages->viewport(), Qt::LeftButton, {},
                      messages->visualItemRect(messages->item(1)).center());
    choose("radio", "Cover Me");
  }

  bool saveTabs() {
    auto* tabs = started_.find<QTabWidget>("alerror2alerror2");
    const QStringList names = {QStringLiteral("main-configuration"), QStringLiteral("main-weapons"),
                               QStringLiteral("main-chat"), QStringLiteral("main-radio")};
    bool saved = true;
    // names has four entries, so the tab widget is expected to have no more than four tabs.
    for (int tab = 0; tab < tabs->count(); ++tab) {
      tabs->setCurrentIndex(tab);
      // save is called before && so a failed tab does not keep later tabs from being saved.
      saved = save(started_.window(), names[tab]) && saved;
    }
    // Returns to the first tab so later steps start from it.
    tabs->setCurrentIndex(0);
    return saved;
  }

  bool saveAuxiliaryWindows() {
    // Each window is opened through its menu action before its accessor is read.
    started_.find<QAction>("mnuabout")->trigger();
    bool saved = save(*started_.program->about(), QStringLiteral("about"));
    started_.find<QAction>("mnuhowtouse")->trigger();
    return save(*started_.program->howToUse(), QStringLiteral("how-to-use")) && saved;
  }

  // The tool windows over scripts that hold a few lines the game misreads.
  bool saveToolWindows() {
    Session& session = started_.program->session();
    // The lines are appended to what the insertion already wrote, so the earlier alias stays in
    // the script.
    session.autoexec().setText(std::string(session.autoexec().text()) +
                               "alias s1 \"slot1\"\r\nalias s1 \"slot2\"\r\n"
                               "bind F3 \"buyak;s1\"\r\nalias +z \"bind MOUSE2 -z\"\r\n");
    session.config().setText(std::string(session.config().text()) +
                             "\nbind \"w\" \"+forward\"\nbind \"A\" \"+jump\"\n"
                             "bind \"MOUSE4\" \"+duck\"\nbind \"f3\" \"+use\"\n");
    started_.find<QAction>("mnukeymap")->trigger();
    // The key the tour bound, hovered: below the keyboard, what it does.
    auto* f5 = started_.program->keyMap()->findChild<QPushButton*>(QStringLiteral("key_F5"));
    // Waits until F5's accessible name mentions buys, so the key map shows the binding made in
    // insertAnAlias. A timeout counts as a failed save.
    bool saved =
        QTest::qWaitFor([f5] { return f5->accessibleName().contains(QStringLiteral("buys")); });
    f5->setFocus();
    // A synthetic Enter event makes the key look hovered without moving the real cursor.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(f5, &enter);
    saved = save(*started_.program->keyMap(), QStringLiteral("key-map")) && saved;
    saved = saveKeyMenu(*started_.program->keyMap(), *f5) && saved;
    started_.find<QAction>("mnucheck")->trigger();
    return save(*started_.program->scriptCheck(), QStringLiteral("check-scripts")) && saved;
  }

 private:
  void click(const char* name) { clickControl(started_.window(), started_.find(name)); }
  void type(const char* name, const char* text) {
    click(name);
    QTest::keyClicks(started_.find(name), text);
  }
  void choose(const char* name, const char* entry) {
    chooseEntry(started_.window(), started_.find<QComboBox>(name), QLatin1String(entry));
  }

  // The menu is a window of its own: the screen is taken where the Key Map and the menu lie.
  bool saveKeyMenu(QWidget& keyMap, QWidget& key) {
    // A keyboard-reason request at the key's centre, given in both local and global coordinates.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, key.rect().center(),
                              key.mapToGlobal(key.rect().center()));
    QCoreApplication::sendEvent(&key, &request);
    auto* menu = keyMap.findChild<QMenu*>(QStringLiteral("keymenu"));
    // Gives the menu time to be painted before the screen is grabbed.
    QTest::qWait(200);
    // grab() would capture one widget only. The union of both frames is taken from the screen so
    // the key map and its menu appear in one picture.
    const QRect area = keyMap.frameGeometry().united(menu->geometry());
    const QString path = folder_.filePath(QStringLiteral("key-menu.png"));
    const bool saved =
        keyMap.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(path);
    // The menu is closed whether or not the file was written.
    menu->close();
    if (!saved) {
      std::cerr << "cannot write " << path.toStdString() << '\n';
      return false;
    }
    std::cout << path.toStdString() << '\n';
    return true;
  }

  bool save(QWidget& window, const QString& name) {
    // Lets pending events and painting finish before the window is grabbed.
    QTest::qWait(200);
    const QString path = folder_.filePath(name + QStringLiteral(".png"));
    if (!window.grab().save(path)) {
      std::cerr << "cannot write " << path.toStdString() << '\n';
      return false;
    }
    std::cout << path.toStdString() << '\n';
    return true;
  }

  QDir folder_;
  StartedProgram started_;
};

}  // namespace
}  // namespace vornix::testing

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // QApplication is built first because it removes its own options from argv before the count is
  // checked. Exit codes are 2 for wrong usage, 1 if any picture failed, and 0 otherwise.
  if (argc != 2) {
    std::cerr << "usage: vornix-screenshots FOLDER\n";
    return 2;
  }
  vornix::testing::Tour tour{QDir(QString::fromLocal8Bit(argv[1]))};
  // Every later step runs even after a failed save; saved only remembers that one failed. The
  // order matters: the tool windows rely on the alias inserted before them.
  bool saved = tour.saveSplash();
  tour.insertAnAlias();
  tour.fillEveryTab();
  saved = tour.saveTabs() && saved;
  saved = tour.saveAuxiliaryWindows() && saved;
  saved = tour.saveToolWindows() && saved;
  return saved ? 0 : 1;
}
