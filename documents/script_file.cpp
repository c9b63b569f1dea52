#include "documents/script_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vornix {
namespace {

std::string failure(std::string_view what, const std::string& path, int error) {
  return std::string(what) + " " + path + ": " + std::generic_category().message(error);
}

std::string openFailure(const std::string& path, int error) {
  return failure("Could not open", path, error);
}

Result<void> saveFailure(const std::string& path, int error) {
  return Result<void>::failure(failure("Could not save", path, error));
}

// Owns one open file descriptor.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor(Descriptor&&) = delete;
  Descriptor& operator=(Descriptor&&) = delete;
  ~Descriptor() {
    if (valid()) {
      ::close(descriptor_);
    }
  }

  [[nodiscard]] bool valid() const { return descriptor_ >= 0; }
  [[nodiscard]] int get() const { return descriptor_; }

  // Closes now: some file systems report a failed write only here.
  bool close() {
    const int result = ::close(descriptor_);
    descriptor_ = -1;
    return result == 0;
  }

 private:
  int descriptor_;
};

// False with errno set when the bytes could not all be written.
bool writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The bits a new file gets from the user's file-creation mask. The mask can only be read by
// setting it; the program runs on one thread, so setting it back at once disturbs nothing.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return static_cast<mode_t>(0666) & ~mask;
}

// A file's new content must be on the disk before the save counts as done; a pipe or a device has
// nothing to sync.
bool syncIfFile(int descriptor) {
  struct stat status {};
  return ::fstat(descriptor, &status) == 0 &&
         (!S_ISREG(status.st_mode) || ::fsync(descriptor) == 0);
}

// Opens for writing a file whose permission bits deny it to its owner: the bits are lifted only
// for the open, since an open descriptor keeps its right to write. -1 with errno set on failure.
int openDespiteReadOnly(const std::string& path, int flags) {
  const int opened = ::open(path.c_str(), flags);
  struct stat status {};
  if (opened >= 0 || errno != EACCES || ::stat(path.c_str(), &status) != 0 ||
      status.st_uid != ::geteuid()) {
    return opened;
  }
  if (::chmod(path.c_str(), status.st_mode | S_IWUSR) != 0) {
    errno = EACCES;
    return -1;
  }
  const int reopened = ::open(path.c_str(), flags);
  const int error = errno;
  ::chmod(path.c_str(), status.st_mode & 07777U);
  errno = error;
  return reopened;
}

// Puts the bytes into the file where it stands, for a file that must not be replaced: a device or
// a pipe, which a new file would destroy, or a file with more than one name, which a new file
// would split from its other names.
Result<void> writeInPlace(const std::string& path, std::string_view bytes) {
  // Without O_NONBLOCK, opening a pipe that nobody reads would hang the program.
  Descriptor file(openDespiteReadOnly(path, O_WRONLY | O_TRUNC | O_NONBLOCK | O_CLOEXEC));
  if (!file.valid()) {
    return saveFailure(path, errno);
  }
  const int flags = ::fcntl(file.get(), F_GETFL);
  if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0 ||
      !writeAll(file.get(), bytes) || !syncIfFile(file.get()) || !file.close()) {
    return saveFailure(path, errno);
  }
  return Result<void>::success();
}

// Makes the rename itself durable. The new content is already in place when this runs, so a
// folder that cannot be synced only delays when the disk learns of it.
void syncFolder(const std::filesystem::path& file) {
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  const Descriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (handle.valid()) {
    ::fsync(handle.get());
  }
}

// What the new file takes over from the one it replaces.
struct Ownership {
  mode_t mode = 0;
  bool keepsOwner = false;
  uid_t owner = 0;
  gid_t group = 0;
};

// Writes a temporary file beside `target` and moves it over `target` once it is complete.
// `shown` is the name the user chose, which the error text names.
Result<void> replaceWhole(const std::string& shown, const std::filesystem::path& target,
                          std::string_view bytes, const Ownership& ownership,
                          const ReplaceFile& replace) {
  // A fixed short name, so that a target whose name is near the length limit still gets one.
  std::string temporary = (target.parent_path() / ".vornix-save-XXXXXX").string();
  Descriptor file(::mkstemp(temporary.data()));
  if (!file.valid()) {
    return saveFailure(shown, errno);
  }
  const auto abandon = [&](int error) {
    ::unlink(temporary.c_str());
    return saveFailure(shown, error);
  };
  // Only root may give a file to another owner; for anyone else the new file stays their own.
  if (ownership.keepsOwner) {
    static_cast<void>(::fchown(file.get(), ownership.owner, ownership.group));
  }
  if (::fchmod(file.get(), ownership.mode) != 0 || !writeAll(file.get(), bytes) ||
      ::fsync(file.get()) != 0 || !file.close()) {
    return abandon(errno);
  }
  if (replace(temporary.c_str(), target.c_str()) != 0) {
    return abandon(errno);
  }
  syncFolder(target);
  return Result<void>::success();
}

}  // namespace

Result<std::string> readScriptFile(const std::string& path) {
  // Without O_NONBLOCK, opening a pipe that nobody writes would hang the program.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!file.valid()) {
    return Result<std::string>::failure(openFailure(path, errno));
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) {
    return Result<std::string>::failure(openFailure(path, errno));
  }
  if (S_ISDIR(status.st_mode)) {
    return Result<std::string>::failure(openFailure(path, EISDIR));
  }
  // A device or a pipe may never end; a script is a file.
  if (!S_ISREG(status.st_mode)) {
    return Result<std::string>::failure("Could not open " + path + ": not a regular file");
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  std::array<char, 65536> buffer{};
  while (true) {
    const ssize_t count = ::read(file.get(), buffer.data(), buffer.size());
    if (count == 0) {
      return Result<std::string>::success(std::move(bytes));
    }
    if (count > 0) {
      bytes.append(buffer.data(), static_cast<std::size_t>(count));
    } else if (errno != EINTR) {
      return Result<std::string>::failure(openFailure(path, errno));
    }
  }
}

Result<void> writeScriptFile(const std::string& path, std::string_view bytes,
                             const ReplaceFile& replace) {
  struct stat existing {};
  if (::stat(path.c_str(), &existing) != 0) {
    if (errno != ENOENT) {
      return saveFailure(path, errno);
    }
    return replaceWhole(path, path, bytes, Ownership{.mode = newFileMode()}, replace);
  }
  if (!S_ISREG(existing.st_mode)) {
    return writeInPlace(path, bytes);
  }
  // A link to the script stays a link: the file it points to is the one replaced.
  std::error_code error;
  const std::filesystem::path real = std::filesystem::canonical(path, error);
  return replaceWhole(path, error ? std::filesystem::path(path) : real, bytes,
                      Ownership{.mode = existing.st_mode & 07777U,
                                .keepsOwner = true,
                                .owner = existing.st_uid,
                                .group = existing.st_gid},
                      replace);
}

Result<void> overwriteScriptFile(const std::string& path, std::string_view bytes) {
  return writeInPlace(path, bytes);
}

}  // namespace vornix
