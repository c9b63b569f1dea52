#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "documents/script_file.h"
#include "text/result.h"

namespace vornix {

// The steps of a save that a caller may replace to see what a failure at that moment leaves
// behind.
struct SaveSteps {
  // The last step of writing a whole file, the backup's as much as the script's.
  ReplaceFile replace = ::rename;
  // The write of a script that has other names (hard links), in place.
  std::function<Result<void>(const std::string& path, std::string_view bytes)> overwrite =
      overwriteScriptFile;
};

// The copy of a script as it was before its last save, beside it: "config.cfg.bak".
std::string backupPathOf(const std::string& path);

// Saves `bytes` as the script's whole content. A file already there is first copied to its backup,
// written as safely as the script, replacing the previous backup; without a backup nothing is
// saved. A script with other names stays one file with them: it is written in place, and put back
// from the copy if that write fails.
Result<void> saveScript(const std::string& path, std::string_view bytes,
                        const SaveSteps& steps = {});

}  // namespace vornix
