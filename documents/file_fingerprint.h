#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace vornix {

// What the program keeps of a file's bytes to tell whether the file still holds them: its size and
// a hash, so that a large script is not held once more for the comparison. An accidental change
// that keeps both is as unlikely as a hash collision.
struct FileFingerprint {
  std::size_t size = 0;
  std::size_t hash = 0;

  bool operator==(const FileFingerprint&) const = default;
};

[[nodiscard]] inline FileFingerprint fingerprintOf(std::string_view bytes) {
  return FileFingerprint{bytes.size(), std::hash<std::string_view>{}(bytes)};
}

}  // namespace vornix
