#include "documents/script_save.h"

#include <sys/stat.h>

#include <cerrno>

namespace vornix {
namespace {

// What the file holds now when that is not `known`; nullopt when it holds `known`, or when it
// cannot be read, which leaves nothing to lose.
std::optional<std::string> changedFrom(const std::string& path, std::string_view known) {
  Result<std::string> now = readScriptFile(path);
  if (now.failed() || now.value() == known) {
    return std::nullopt;
  }
  return now.value();
}

SaveOutcome changed(const std::string& path, std::string bytes) {
  return {.result = Result<void>::failure("Could not save " + path +
                                          ": it was changed on disk while it was being saved."),
          .changedOnDisk = std::move(bytes)};
}

// Writes the whole file as writeScriptFile() does, but replaces it only while it still holds
// `known`.
SaveOutcome replaceIfUnchanged(const std::string& path, std::string_view bytes,
                               std::string_view known, const SaveSteps& steps) {
  std::optional<std::string> changedMeanwhile;
  const ReplaceFile replace = [&](const char* from, const char* to) {
    changedMeanwhile = changedFrom(to, known);
    if (changedMeanwhile) {
      errno = EAGAIN;
      return -1;
    }
    return steps.replace(from, to);
  };
  Result<void> written = writeScriptFile(path, bytes, replace);
  if (changedMeanwhile) {
    return changed(path, std::move(*changedMeanwhile));
  }
  return {.result = std::move(written)};
}

}  // namespace

std::string backupPathOf(const std::string& path) {
  return path + ".bak";
}

SaveOutcome saveScriptOver(const std::string& path, std::string_view bytes,
                           std::optional<FileFingerprint> expected, const SaveSteps& steps) {
  struct stat status {};
  // A new file has nothing to keep, and a device or a pipe holds no content to copy.
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
    return {.result = writeScriptFile(path, bytes, steps.replace)};
  }
  const std::string notSaved = "Could not back up " + path + ", so it was not saved. ";
  const Result<std::string> old = readScriptFile(path);
  if (old.failed()) {
    return {.result = Result<void>::failure(notSaved + old.reason())};
  }
  if (expected && fingerprintOf(old.value()) != *expected) {
    return changed(path, old.value());
  }
  const std::string backup = backupPathOf(path);
  if (const Result<void> backedUp = writeScriptFile(backup, old.value(), steps.replace);
      backedUp.failed()) {
    return {.result = Result<void>::failure(notSaved + backedUp.reason())};
  }
  // The backup holds what is replaced only while nothing else wrote the file meanwhile.
  if (status.st_nlink < 2) {
    return replaceIfUnchanged(path, bytes, old.value(), steps);
  }
  if (auto changedMeanwhile = changedFrom(path, old.value())) {
    return changed(path, std::move(*changedMeanwhile));
  }
  const Result<void> written = steps.overwrite(path, bytes);
  if (written.succeeded()) {
    return {};
  }
  if (overwriteScriptFile(path, old.value()).succeeded()) {
    return {.result = Result<void>::failure(written.reason() + ". It was put back as it was.")};
  }
  return {.result = Result<void>::failure(written.reason() + ". The file as it was is in " +
                                          backup + ".")};
}

Result<void> saveScript(const std::string& path, std::string_view bytes, const SaveSteps& steps) {
  return saveScriptOver(path, bytes, std::nullopt, steps).result;
}

}  // namespace vornix
