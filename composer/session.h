#pragma once

#include <cstdint>
#include <optional>

#include "composer/composer.h"
#include "composer/composer_feedback.h"
#include "documents/file_commands.h"
#include "documents/interaction.h"
#include "documents/script_document.h"
#include "game/scripts_reading.h"

namespace vornix {

// One run of the program: the two scripts, the composition logic and the file commands.
class Session {
 public:
  Session(Interaction& dialogs, ComposerFeedback& feedback);

  ScriptDocument& autoexec() { return autoexec_; }
  ScriptDocument& config() { return config_; }
  Composer& composer() { return composer_; }
  FileCommands& files() { return files_; }
  const FileCommands& files() const { return files_; }
  const ScriptDocument& autoexec() const { return autoexec_; }
  const ScriptDocument& config() const { return config_; }
  const Composer& composer() const { return composer_; }

  // The two scripts as the game reads them, shared by the key map and the script check: read
  // again only after either changed. It views the texts: take it anew after a change.
  [[nodiscard]] const console::ScriptsReading& scriptsReading() const;

 private:
  struct Reading {
    std::uint64_t autoexecChanges;
    std::uint64_t configChanges;
    console::ScriptsReading reading;
  };

  ScriptDocument autoexec_{"autoexec.cfg", "autoexec"};
  ScriptDocument config_{"config.cfg", "config"};
  Composer composer_;
  FileCommands files_;
  // Kept from one question to the next, which changes nothing the session shows.
  mutable std::optional<Reading> reading_;
};

}  // namespace vornix
