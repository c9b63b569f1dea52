#include <iostream>
#include <string_view>
#include <vector>

#include "check/check_command.h"

int main(int argc, char* argv[]) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return vornix::runCheckCommand(arguments, std::cout, std::cerr);
}
