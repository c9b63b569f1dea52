#include "documents/script_save.h"

#include <sys/stat.h>

namespace vornix {

std::string backupPathOf(const std::string& path) {
  return path + ".bak";
}

Result<void> saveScript(const std::string& path, std::string_view bytes, const SaveSteps& steps) {
  struct stat status {};
  // A new file has nothing to keep, and a device or a pipe holds no content to copy.
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return writeScriptFile(path, bytes, steps.replace);
  }
  const std::string notSaved = "Could not back up " + path + ", so it was not saved. ";
  const Result<std::string> old = readScriptFile(path);
  if (old.failed()) {
    return Result<void>::failure(notSaved + old.reason());
  }
  const std::string backup = backupPathOf(path);
  if (const Result<void> backedUp = writeScriptFile(backup, old.value(), steps.replace);
      backedUp.failed()) {
    return Result<void>::failure(notSaved + backedUp.reason());
  }
  if (status.st_nlink < 2) {
    return writeScriptFile(path, bytes, steps.replace);
  }
  const Result<void> written = steps.overwrite(path, bytes);
  if (written.succeeded()) {
    return Result<void>::success();
  }
  if (overwriteScriptFile(path, old.value()).succeeded()) {
    return Result<void>::failure(written.reason() + ". It was put back as it was.");
  }
  return Result<void>::failure(written.reason() + ". The file as it was is in " + backup + ".");
}

}  // namespace vornix
