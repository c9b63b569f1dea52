#include "composer/session.h"

#include "game/game_process.h"

namespace vornix {

Session::Session(Interaction& dialogs, ComposerFeedback& feedback)
    : composer_(autoexec_, config_, feedback),
      files_(autoexec_, config_, dialogs, {}, [] { return console::isGameRunning(); }) {}

}  // namespace vornix
