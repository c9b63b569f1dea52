// Reads a file whole into memory, once, and nothing more: the floor of any program that checks
// the file, for the benchmarks that compare such a program with it.
//   read_once FILE
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: read_once FILE\n");
    return 2;
  }
  const int descriptor = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (descriptor < 0 || ::fstat(descriptor, &status) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t read = ::read(descriptor, bytes.data() + got, bytes.size() - got);
    if (read <= 0) {
      break;
    }
    got += static_cast<std::size_t>(read);
  }
  ::close(descriptor);
  // What was read is used, so that no compiler can leave the reading out.
  std::printf("%zu %d\n", got, bytes.empty() ? 0 : bytes.back());
  return got == bytes.size() ? 0 : 1;
}
