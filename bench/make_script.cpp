// Writes a realistic script of the given size in MiB to the given file, for the benchmarks that
// compare with other programs.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "script_generator.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_script MIB FILE\n");
    return 2;
  }
  const std::size_t mebibytes = std::strtoul(argv[1], nullptr, 10);
  const std::string script = vornix::bench::generateScript(mebibytes * 1024 * 1024);
  std::ofstream(argv[2], std::ios::binary)
      .write(script.data(), static_cast<std::streamsize>(script.size()));
  return 0;
}
