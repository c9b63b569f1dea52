#pragma once

#include <string>

#include "interaction.h"
#include "script_document.h"

namespace vornix {

// New, Open, Save, Save As and Save All for the two scripts, the question before unsaved changes
// are lost, and the exit flow.
class FileCommands {
 public:
  FileCommands(ScriptDocument& autoexec, ScriptDocument& config, Interaction& interaction);

  void newAll();
  void newAutoexec();
  void newConfig();
  void openAutoexec();
  void openConfig();
  void saveAll();
  void saveAutoexec();
  void saveConfig();
  void saveAutoexecAs();
  void saveConfigAs();
  // The Exit command and a close request: true when the program may end.
  bool exitFlow();

  // "1" after the user cancelled the autoexec prompt of New Autoexec File, until New All ends.
  const std::string& cancelcheck() const { return cancelcheck_; }

 private:
  ScriptDocument& autoexec_;
  ScriptDocument& config_;
  Interaction& interaction_;
  std::string cancelcheck_ = "0";
};

}  // namespace vornix
