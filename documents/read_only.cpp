#include "documents/read_only.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace vornix {
namespace {

bool belongsToGroup(gid_t group) {
  if (group == ::getegid()) {
    return true;
  }
  const int count = ::getgroups(0, nullptr);
  if (count <= 0) {
    return false;
  }
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  groups.resize(static_cast<std::size_t>(std::max(::getgroups(count, groups.data()), 0)));
  return std::find(groups.begin(), groups.end(), group) != groups.end();
}

}  // namespace

bool isReadOnlyForUser(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    return false;
  }
  // The bits of the owner, the group or everyone else, whichever the user falls under first.
  mode_t writeBit = S_IWOTH;
  if (status.st_uid == ::geteuid()) {
    writeBit = S_IWUSR;
  } else if (belongsToGroup(status.st_gid)) {
    writeBit = S_IWGRP;
  }
  return (status.st_mode & writeBit) == 0;
}

}  // namespace vornix
