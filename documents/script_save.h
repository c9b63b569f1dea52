#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "documents/file_fingerprint.h"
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

// How a save ended.
struct SaveOutcome {
  Result<void> result = Result<void>::success();
  // Set when the save stopped, replacing nothing, because the file held other bytes than it
  // should: what it holds. The result then says so.
  std::optional<std::string> changedOnDisk{};
};

// Saves `bytes` as the script's whole content. A file already there is first copied to its backup,
// written as safely as the script, replacing the previous backup; without a backup nothing is
// saved. A script with other names stays one file with them: it is written in place, and put back
// from the copy if that write fails.
//
// Something else may write the file at any moment: a file that holds other bytes than `expected`
// (what the caller last read or wrote, if it knows), or whose bytes change between its backup and
// its replacement, is left as it is. The file is read again just before it is replaced, which
// leaves only the moment of the replacement itself open to a write from outside.
SaveOutcome saveScriptOver(const std::string& path, std::string_view bytes,
                           std::optional<FileFingerprint> expected, const SaveSteps& steps = {});

// saveScriptOver() without an expectation.
Result<void> saveScript(const std::string& path, std::string_view bytes,
                        const SaveSteps& steps = {});

}  // namespace vornix
