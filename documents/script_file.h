#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "text/result.h"

namespace vornix {

// Reads the whole file as it stands, byte for byte.
Result<std::string> readScriptFile(const std::string& path);

// The last step of a save: moves the complete temporary file over the target, as rename(2) does
// (0 on success, -1 with errno set). A caller may hand another to see what a save interrupted at
// that moment leaves behind.
using ReplaceFile = std::function<int(const char* from, const char* to)>;

// Writes `bytes` as the file's whole content. A regular file (or a new one) is replaced only once
// the new content is completely written, through a temporary file in the same folder; anything
// else (a device, a pipe) is written in place.
Result<void> writeScriptFile(const std::string& path, std::string_view bytes,
                             const ReplaceFile& replace = ::rename);

}  // namespace vornix
