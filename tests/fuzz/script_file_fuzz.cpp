// Loading and saving a script gives back every byte as it was, in the encoding detected for it
// and in every code page.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "documents/script_file.h"
#include "text/encoding.h"

namespace {

void expectRoundTrip(const std::string& bytes, vornix::Encoding encoding) {
  const std::optional<std::string> text = vornix::decodeScript(std::string(bytes), encoding);
  if (!text || vornix::findUnencodable(*text, encoding) ||
      vornix::encodeScript(*text, encoding) != bytes) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(data, data + size);
  expectRoundTrip(bytes, vornix::detectEncoding(bytes));
  for (const vornix::Encoding encoding :
       {vornix::Encoding::Latin1, vornix::Encoding::Windows1251, vornix::Encoding::Windows1252}) {
    expectRoundTrip(bytes, encoding);
  }
  static const std::string kPath = "/tmp/vornix-fuzz-" + std::to_string(getpid()) + ".cfg";
  if (vornix::writeScriptFile(kPath, bytes).failed()) {
    std::abort();
  }
  const vornix::Result<std::string> read = vornix::readScriptFile(kPath);
  if (read.failed() || read.value() != bytes) {
    std::abort();
  }
  return 0;
}
