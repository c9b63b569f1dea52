#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Buy-menu and radio commands read back as what they buy and send: the same catalogue the
// composer writes from.
namespace vornix::catalogue {

struct BuyReading {
  std::vector<std::string> items;  // as a player names them, in the order bought
  int price = 0;                   // in game dollars, as the composer's window totals it
};

// What a run of `buy`, `menuselect N`, `wait` and `slot10` commands buys, each command as its
// words joined with single blanks; nullopt when the numbers match no buy menu's entries.
[[nodiscard]] std::optional<BuyReading> readBuys(std::span<const std::string> commands);

// Whether the run buys what it can and ends with the buy menu, or one of its menus, open for the
// player to choose from: no mistake, though it reads as no purchase.
[[nodiscard]] bool leavesAMenuOpen(std::span<const std::string> commands);

// The radio entry, as the composer's list names it, that a radio command and the menu number
// after it send; nullopt for any other two commands.
[[nodiscard]] std::optional<std::string_view> readRadio(std::string_view first,
                                                        std::string_view second);

// Whether the command is one of a buy-menu run.
[[nodiscard]] bool isBuyMenuCommand(std::string_view command);

// "$1,950".
[[nodiscard]] std::string writeDollars(int dollars);

}  // namespace vornix::catalogue
