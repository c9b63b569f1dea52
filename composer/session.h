/*
 * A session owns the autoexec and config documents and hands references to them to the composer
 * and the file commands, so every part edits the same two scripts. The accessors give each part
 * out, both changeable and read-only.
 */
#pragma once

#include "composer/composer.h"
#include "composer/composer_feedback.h"
#include "documents/file_commands.h"
#include "documents/interaction.h"
#include "documents/script_document.h"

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

 private:
  // These come before composer_ and files_ so they exist when those are built with references to
  // them; keep this order.
  ScriptDocument autoexec_{"autoexec.cfg", "autoexec"};
  ScriptDocument config_{"config.cfg", "config"};
  Composer composer_;
  FileCommands files_;
};

}  // namespace vornix
