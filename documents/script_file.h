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
// the new content is completely written, through a temporary file in the same folder, which takes
// over the old file's permission bits and, where the saver may give it away, its owner; anything
// else (a device, a pipe) is written in place.
Result<void> writeScriptFile(const std::string& path, std::string_view bytes,
                             const ReplaceFile& replace = ::rename);

// Writes `bytes` as the content of the file where it stands, so that every other name of the file
// (a hard link) sees them too; a file whose permission bits deny writing to its owner is written
// all the same and keeps its bits. Unlike writeScriptFile, a write that fails half-way leaves the
// file half-written: the caller keeps what it needs to put back.
Result<void> overwriteScriptFile(const std::string& path, std::string_view bytes);

}  // namespace vornix
