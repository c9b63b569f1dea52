#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <span>
#include <string_view>

namespace vornix {

// How the terminal shows characters beyond ASCII. Any terminal that is not UTF-8 gets the bytes
// of the scripts themselves (ISO 8859-1), which hold every character a script can hold.
enum class TerminalEncoding : std::uint8_t { Utf8, Latin1 };

// From the name of the locale's character set, as nl_langinfo(CODESET) gives it.
[[nodiscard]] TerminalEncoding terminalEncodingOf(std::string_view codeset);

// vornix-check: prints each finding of the script check as FILE:LINE:COLUMN: SEVERITY: message,
// then a summary line. Returns 0 when there is nothing to report, 1 when there are findings, 2
// when a script cannot be read or the arguments are wrong. `in` is the standard input, which a
// script given as - is read from.
int runCheckCommand(std::span<const std::string_view> arguments, std::istream& in,
                    std::ostream& out, std::ostream& err, TerminalEncoding encoding);

}  // namespace vornix
