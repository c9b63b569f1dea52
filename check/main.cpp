/*
 * Sets the locale from the environment, picks the terminal encoding from its character set, and
 * hands the arguments after the program name to the check command.
 */
#include <langinfo.h>

#include <clocale>
#include <iostream>
#include <string_view>
#include <vector>

#include "check/check_command.h"

int main(int argc, char* argv[]) {
  // The terminal's encoding comes from the user's locale.
  std::setlocale(LC_ALL, "");
  const vornix::TerminalEncoding encoding = vornix::terminalEncodingOf(nl_langinfo(CODESET));
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return vornix::runCheckCommand(arguments, std::cin, std::cout, std::cerr, encoding);
}
