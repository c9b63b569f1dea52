/*
 * Builds a session by wiring the composer and the file commands to the session's two scripts. The
 * file commands get callbacks that ask whether the game is running and where its folders lie under
 * the user's home.
 */
#include "composer/session.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "game/game_folders.h"
#include "game/game_process.h"

namespace vornix {
namespace {

std::vector<std::string> gameFoldersOfThisUser() {
  const char* home = std::getenv("HOME");
  std::vector<std::string> folders;
  // With HOME unset or empty no search is made and the list is empty.
  if (home != nullptr && *home != '\0') {
    for (const std::filesystem::path& folder : console::findGameFolders(home)) {
      folders.push_back(folder.string());
    }
  }
  return folders;
}

}  // namespace

// The callbacks run each time they are called, so they answer for that moment.
Session::Session(Interaction& dialogs, ComposerFeedback& feedback)
    : composer_(autoexec_, config_, feedback),
      files_(
          autoexec_, config_, dialogs, {}, [] { return console::isGameRunning(); },
          [] { return gameFoldersOfThisUser(); }) {}

}  // namespace vornix
