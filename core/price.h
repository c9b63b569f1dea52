#pragma once

#include <string>
#include <string_view>

namespace vornix {

// A price is a whole number of game dollars held as decimal text: reading takes the digits at the
// start of the text (none reads as 0), writing gives plain digits.
int readPrice(std::string_view text);
std::string writePrice(int dollars);

}  // namespace vornix
