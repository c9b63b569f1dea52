#pragma once

#include <string>
#include <string_view>

namespace vornix {

// A price is a whole number of game dollars held as decimal text: reading takes the digits at the
// start of the text (none reads as 0), writing gives plain digits.
//
// No price of the game comes near the highest price; a longer run of digits reads as it, so that
// any sum of the loadout's prices stays a number.
inline constexpr int kHighestPrice = 99'999'999;
int readPrice(std::string_view text);
std::string writePrice(int dollars);

}  // namespace vornix
