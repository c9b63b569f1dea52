#pragma once

#include <optional>
#include <span>
#include <string_view>

// The game's vocabulary as the composer writes it: every list entry with what it buys, costs,
// says or sends.
namespace vornix::catalogue {

struct Purchase {
  std::string_view entry;
  std::string_view fragment;  // the buy fragment, each piece ending in "; "
  int price = 0;
  int ammunitionPrice = 0;  // weapons and pistols: what filling their clips costs
};

struct Topic {
  std::string_view name;
  std::span<const std::string_view> messages;
};

struct Pair {
  std::string_view entry;
  std::string_view value;
};

std::span<const std::string_view> keyNames();
std::span<const Purchase> weapons();
std::span<const Purchase> pistols();
std::span<const Purchase> ammunition();  // priced by the arms they fill
std::span<const Purchase> armour();
std::span<const Purchase> flashbangs();
std::span<const Purchase> grenades();
std::span<const Purchase> kits();
std::span<const Topic> topics();
std::span<const Pair> radioCommands();  // entry -> radio fragment
std::span<const Pair> directions();     // entry -> say command

// Bought at no shown price: both pieces of armour.
inline constexpr std::string_view kArmourBoth = "Both";
inline constexpr std::string_view kFillPrimary = "Fill Primary Clips";
inline constexpr std::string_view kFillSecondary = "Fill Secondary Clips";
inline constexpr std::string_view kFillAll = "Fill All Clips";

// How a predefined message is written into a line: as it stands, unless the game would misread it.
std::string_view writtenMessage(std::string_view entry);

// The entry of that name in a table, if any.
std::optional<Purchase> findPurchase(std::span<const Purchase> table, std::string_view entry);
std::optional<std::string_view> findValue(std::span<const Pair> table, std::string_view entry);
std::optional<Topic> findTopic(std::string_view name);

}  // namespace vornix::catalogue
