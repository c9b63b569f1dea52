// File > Open Game Folder on a fake home folder, and File > Open Recent across two runs.
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "composer/session.h"
#include "support/temp_folder.h"
#include "ui/game_folder_dialog.h"
#include "ui/main_window.h"
#include "ui/program.h"
#include "window_interaction.h"

namespace vornix::testing {

class GameFolderTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<StartedProgram> started_;
  std::unique_ptr<TempFolder> home_;
  // The real HOME is kept so cleanup can restore it once the program is gone.
  QByteArray realHome_;
  std::string cstrike_;

  Session& session() { return started_->program->session(); }

 private slots:
  // Steam for Linux in a fake home, with the game's config.cfg and no autoexec.cfg yet.
  void init() {
    home_ = std::make_unique<TempFolder>();
    realHome_ = qgetenv("HOME");
    // HOME points at the temporary folder before StartedProgram is made, so the program only ever
    // sees the fake Steam install.
    qputenv("HOME", QByteArray::fromStdString(home_->file("")));
    cstrike_ = home_->file(".local/share/Steam/steamapps/common/Half-Life/cstrike");
    std::filesystem::create_directories(cstrike_);
    put(cstrike_ + "/config.cfg", "bind \"w\" \"+forward\"\n");
    started_ = std::make_unique<StartedProgram>();
  }
  // The program is destroyed before HOME is restored and the folder removed, so it never runs
  // against the real home or a deleted folder.
  void cleanup() {
    QVERIFY(started_->interaction.problems().empty());
    started_.reset();
    qputenv("HOME", realHome_);
    home_.reset();
  }

  void opensTheFolderFoundAndOffersItAgainAfterARestart() {
    // The answer is queued before the menu is triggered; the scripted folder dialog then returns
    // cstrike_ without showing anything.
    started_->interaction.answerFile(cstrike_);
    started_->find<QAction>("mnuopengame")->trigger();
    QCOMPARE(started_->interaction.takeEvents(),
             std::vector<Event>({folderDialogEvent({cstrike_})}));
    QCOMPARE(session().config().text(), std::string_view("bind \"w\" \"+forward\"\n"));
    // The autoexec gets a name in the chosen folder even though no autoexec.cfg exists there yet.
    QCOMPARE(session().autoexec().currentFileName(), cstrike_ + "/autoexec.cfg");
    auto* recent = started_->find<QMenu>("mnurecent");
    QVERIFY(recent->isEnabled());
    QCOMPARE(started_->find<QAction>("mnurecent1")->text(),
             QStringLiteral("&1 Game folder: ") + QString::fromStdString(cstrike_));

    // After the restart nothing is loaded, yet the recent entry and the autoexec dialog's folder
    // survive through the settings.
    started_->restart();
    QCOMPARE(session().config().text(), std::string_view());
    QCOMPARE(session().autoexec().dialogFolder(), cstrike_);
    started_->find<QAction>("mnurecent1")->trigger();
    // Reopening from Open Recent shows no dialog, so no events are recorded.
    QVERIFY(started_->interaction.takeEvents().empty());
    QCOMPARE(session().config().text(), std::string_view("bind \"w\" \"+forward\"\n"));
  }

  // A fresh run knows nothing recent: the menu is there, disabled.
  void aFreshRunHasNothingRecent() {
    QVERIFY(!started_->find<QMenu>("mnurecent")->isEnabled());
    QVERIFY(started_->find<QAction>("mnurecent1") == nullptr);
    QVERIFY(started_->settings.settings.allKeys().isEmpty());
  }

  // The real dialog: a folder found is chosen with Open, and nothing without one.
  void theDialogOffersTheFoldersFound() {
    GameFolderDialog dialog(
        {QStringLiteral("/games/one/cstrike"), QStringLiteral("/games/two/cstrike")}, nullptr);
    auto* folders = dialog.findChild<QListWidget*>(QStringLiteral("folders"));
    QCOMPARE(folders->count(), 2);
    // Row 1 is the second folder, so Open must return "/games/two/cstrike".
    folders->setCurrentRow(1);
    dialog.findChild<QPushButton*>(QStringLiteral("open"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.chosen(), QStringLiteral("/games/two/cstrike"));
    // With no folders found, Open stays disabled and nothing can be chosen.
    const GameFolderDialog none({}, nullptr);
    QVERIFY(!none.findChild<QPushButton*>(QStringLiteral("open"))->isEnabled());
  }
};

}  // namespace vornix::testing

QTEST_MAIN(vornix::testing::GameFolderTest)
#include "ui_game_folder_test.moc"
