/*
 * Prices as plain decimal text: reading stops at the first non-digit and caps at kHighestPrice.
 */
#include "composer/price.h"

namespace vornix {

int readPrice(std::string_view text) {
  int dollars = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') {
      break;
    }
    // The check stops at the cap: from 9,999,999 a '9' gives 99,999,999, and one more digit
    // returns the cap.
    if (dollars > (kHighestPrice - (c - '0')) / 10) {
      return kHighestPrice;
    }
    dollars = dollars * 10 + (c - '0');
  }
  return dollars;
}

std::string writePrice(int dollars) {
  return std::to_string(dollars);
}

}  // namespace vornix
