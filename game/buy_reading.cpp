/*
 * Reads a run of buy-menu commands back as catalogue purchases. Each catalogue fragment is split
 * once into its commands. readBuys drops the commands that buy nothing, then matches what is left
 * from the front, taking at each place the first fragment that fits, longest fragments first.
 * Clips are priced from the last weapon and pistol in the run, and every other item at its
 * catalogue price. leavesAMenuOpen reuses readBuys for runs that end on an open menu, and
 * readRadio matches two commands against the radio fragments, which are split the same way.
 */
#include "game/buy_reading.h"

#include <algorithm>
#include <array>

#include "game/catalogue.h"
#include "game/console.h"

namespace vornix::catalogue {
namespace {

std::string asItStands(std::string_view entry) {
  return std::string(entry);
}

// How each table's entries read as a purchase.
struct Table {
  // This pointer also tells the tables apart: readBuys compares it with weapons, pistols and
  // ammunition.
  std::span<const Purchase> (*purchases)();
  std::string (*name)(std::string_view entry);
};

const std::array kTables = {
    Table{weapons, asItStands},
    Table{pistols, asItStands},
    Table{ammunition, asItStands},
    Table{armour,
          [](std::string_view entry) {
            // Both is bought as its two pieces, so it reads back as both names.
            return entry == kArmourBoth ? std::string("Kevlar Vest & Helmet, Kevlar Vest")
                                        : std::string(entry);
          }},
    Table{flashbangs,
          [](std::string_view entry) {
            // Entry "1" gives "1 flashbang" and "2" gives "2 flashbangs".
            return std::string(entry) + (entry == "1" ? " flashbang" : " flashbangs");
          }},
    Table{grenades,
          [](std::string_view entry) { return std::string(entry) + " high-explosive grenade"; }},
    Table{kits, [](std::string_view /*entry*/) { return std::string("Diffusion Kit"); }},
};

// Both pointers lead into static arrays, kTables and the catalogue's tables, so they stay valid
// for the whole run.
struct Entry {
  std::vector<std::string> commands;  // the fragment, command by command
  const Purchase* purchase = nullptr;
  const Table* table = nullptr;
};

// Each command is rejoined from its tokens with single blanks, the form readBuys compares. "buy;
// menuselect 2; menuselect 1; " gives three commands, and the trailing "; " adds none, because the
// reader skips a command with no tokens.
std::vector<std::string> commandsOf(std::string_view fragment) {
  std::vector<std::string> commands;
  console::CommandReader reader(fragment);
  console::Command command;
  while (reader.next(command)) {
    commands.push_back(console::joinedTokens(command, 0));
  }
  return commands;
}

// Every purchase, the longest fragments first: two flashbangs and both pieces of armour start as
// one flashbang and one piece do.
const std::vector<Entry>& entries() {
  // Built once on first use; stable_sort keeps the tables' order among fragments of equal length,
  // so the earlier table wins a tie.
  static const std::vector<Entry> kAll = [] {
    std::vector<Entry> made;
    for (const Table& table : kTables) {
      for (const Purchase& purchase : table.purchases()) {
        made.push_back(Entry{commandsOf(purchase.fragment), &purchase, &table});
      }
    }
    std::stable_sort(made.begin(), made.end(), [](const Entry& a, const Entry& b) {
      return a.commands.size() > b.commands.size();
    });
    return made;
  }();
  return kAll;
}

struct Radio {
  std::vector<std::string> commands;
  // Points into the catalogue's static radio table.
  std::string_view entry;
};

const std::vector<Radio>& radios() {
  static const std::vector<Radio> kAll = [] {
    std::vector<Radio> made;
    for (const Pair& radio : radioCommands()) {
      made.push_back(Radio{commandsOf(radio.value), radio.entry});
    }
    return made;
  }();
  return kAll;
}

// Pauses, the weapon put away, and the menu closed: they buy nothing.
bool buysNothing(std::string_view command) {
  return command == "wait" || command == "slot10" || command == "menuselect 0";
}

// The clips are priced by the arms bought with them.
int clipsPrice(std::string_view entry, const Purchase* weapon, const Purchase* pistol) {
  // A weapon or pistol that was not bought adds nothing: filling all clips with only a Glock 18
  // costs 0 + 80 = 80.
  const int primary = weapon != nullptr ? weapon->ammunitionPrice : 0;
  const int secondary = pistol != nullptr ? pistol->ammunitionPrice : 0;
  if (entry == kFillPrimary) {
    return primary;
  }
  // Fill All Clips, the remaining ammunition entry, costs both.
  return entry == kFillSecondary ? secondary : primary + secondary;
}

}  // namespace

std::optional<std::string_view> readRadio(std::string_view first, std::string_view second) {
  // Only two-command fragments can match; the trailing blank in two radio fragments disappears
  // when their tokens are rejoined, so those match like the rest.
  const auto sent = std::find_if(radios().begin(), radios().end(), [&](const Radio& radio) {
    return radio.commands.size() == 2 && radio.commands[0] == first && radio.commands[1] == second;
  });
  return sent != radios().end() ? std::optional(sent->entry) : std::nullopt;
}

bool isBuyMenuCommand(std::string_view command) {
  return command == "buy" || command.starts_with("menuselect ") || buysNothing(command);
}

std::optional<BuyReading> readBuys(std::span<const std::string> commands) {
  std::vector<std::string_view> buying;
  for (const std::string& command : commands) {
    // Pauses and closings are dropped first, so they may sit anywhere, even inside a fragment,
    // without breaking its match.
    if (!buysNothing(command)) {
      buying.emplace_back(command);
    }
  }
  std::vector<const Entry*> bought;
  // Greedy with no backtracking: the first entry in longest-first order whose commands all follow
  // wins, and if none fits, the whole run fails. A run of buy, menuselect 8, menuselect 3,
  // menuselect 8, menuselect 3 reads as the flashbang entry "2".
  for (std::size_t at = 0; at < buying.size();) {
    const auto matches = [&](const Entry& entry) {
      // The size check keeps std::equal from reading past the end of the run.
      return entry.commands.size() <= buying.size() - at &&
             std::equal(entry.commands.begin(), entry.commands.end(),
                        buying.begin() + static_cast<std::ptrdiff_t>(at));
    };
    const auto entry = std::find_if(entries().begin(), entries().end(), matches);
    if (entry == entries().end()) {
      return std::nullopt;
    }
    bought.push_back(&*entry);
    at += entry->commands.size();
  }
  // A run of nothing but pauses and closings, or an empty one, reads as nullopt.
  if (bought.empty()) {
    return std::nullopt;
  }
  const Purchase* weapon = nullptr;
  const Purchase* pistol = nullptr;
  // When the run buys several weapons, the last one prices the clips, wherever the clips come in
  // the run.
  for (const Entry* entry : bought) {
    if (entry->table->purchases == weapons) {
      weapon = entry->purchase;
    } else if (entry->table->purchases == pistols) {
      pistol = entry->purchase;
    }
  }
  BuyReading reading;
  for (const Entry* entry : bought) {
    // Fill Primary Clips bought with an AK-47 adds 240.
    reading.items.push_back(entry->table->name(entry->purchase->entry));
    reading.price += entry->table->purchases == ammunition
                         ? clipsPrice(entry->purchase->entry, weapon, pistol)
                         : entry->purchase->price;
  }
  return reading;
}

bool leavesAMenuOpen(std::span<const std::string> commands) {
  std::size_t end = commands.size();
  // Trailing pauses and closings are skipped, as readBuys skips them.
  while (end > 0 && buysNothing(commands[end - 1])) {
    --end;
  }
  // A menu that the catalogue opens before choosing from it.
  const auto opensAMenu = [](std::string_view command) {
    return std::any_of(entries().begin(), entries().end(), [command](const Entry& entry) {
      // A fragment of three commands or more opens a submenu with its second command, such as
      // menuselect 8 in the armour fragments.
      return entry.commands.size() >= 3 && entry.commands[1] == command;
    });
  };
  // At most one submenu command is stripped, and only when the run does not already end in buy.
  if (end > 0 && commands[end - 1] != "buy" && opensAMenu(commands[end - 1])) {
    --end;
  }
  if (end == 0 || commands[end - 1] != "buy") {
    return false;
  }
  const auto bought = commands.first(end - 1);
  // An empty prefix passes the all_of check: a run of just "buy" leaves the menu open.
  return std::all_of(bought.begin(), bought.end(), buysNothing) || readBuys(bought).has_value();
}

std::string writeDollars(int dollars) {
  std::string digits = std::to_string(dollars);
  // A comma goes in every three digits from the right: in "1950" one goes in at index 1, giving
  // "$1,950", and three digits or fewer get none.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return "$" + digits;
}

}  // namespace vornix::catalogue
