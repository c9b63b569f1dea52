/*
 * Test helpers for files on disk. TempFolder makes a uniquely named folder under the system
 * temporary folder and deletes it, with everything in it, when the object is destroyed. file()
 * builds paths inside that folder, and names() lists what a test left there. put() and contentOf()
 * write and read whole files in binary mode.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vornix::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vornix-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so the real folder name is read back from
    // pattern afterwards. A failure throws rather than leaving path_ empty.
    if (::mkdtemp(pattern.data()) == nullptr) {
      throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  // Copies and moves are deleted so that exactly one object owns the folder and removes it once.
  TempFolder(TempFolder&&) = delete;
  TempFolder& operator=(TempFolder&&) = delete;
  ~TempFolder() {
    // The error_code overload keeps remove_all from throwing out of a destructor. A folder that
    // cannot be removed is simply left behind.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  [[nodiscard]] std::string file(const std::string& name) const { return (path_ / name).string(); }

  [[nodiscard]] std::vector<std::string> names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      found.push_back(entry.path().filename().string());
    }
    // directory_iterator gives entries in no set order, so the names are sorted to make
    // comparisons repeatable.
    std::sort(found.begin(), found.end());
    return found;
  }

 private:
  std::filesystem::path path_;
};

// Writes the file whole, byte for byte.
inline void put(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string contentOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // Opened at the end, tellg gives the file size. For a file that cannot be opened it returns -1,
  // which is clamped to 0, so the result is an empty string.
  std::string content(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0);
  in.read(content.data(), static_cast<std::streamsize>(content.size()));
  return content;
}

}  // namespace vornix::testing
