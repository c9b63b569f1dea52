// Loading and saving a script gives back every byte as it was.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "documents/script_file.h"
#include "text/text_encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(data, data + size);
  const std::string text = vornix::latin1ToUtf8(bytes);
  if (vornix::findUnencodable(text) || vornix::utf8ToLatin1(text) != bytes) {
    std::abort();
  }
  static const std::string kPath = "/tmp/vornix-fuzz-" + std::to_string(getpid()) + ".cfg";
  if (vornix::writeScriptFile(kPath, vornix::utf8ToLatin1(text)).failed()) {
    std::abort();
  }
  const vornix::Result<std::string> read = vornix::readScriptFile(kPath);
  if (read.failed() || read.value() != bytes) {
    std::abort();
  }
  return 0;
}
