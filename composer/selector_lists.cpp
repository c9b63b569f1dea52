/*
 * Builds the start-up contents of the radio, chat-topic, chat-direction and three key selectors
 * from catalogue tables. The lists are built once and hold views of the catalogue's texts rather
 * than copies.
 */
#include "composer/selector_lists.h"

#include <array>

#include "game/catalogue.h"

namespace vornix {
namespace {

// `entry` picks the column a selector shows, such as a topic's name. "None Selected" leads the
// list only when asked for, which the directions list is not.
template <typename Row>
std::vector<std::string_view> listOf(bool noneSelectedFirst, std::span<const Row> table,
                                     std::string_view Row::*entry) {
  std::vector<std::string_view> list;
  if (noneSelectedFirst) {
    list.emplace_back(kNoneSelected);
  }
  for (const Row& row : table) {
    list.push_back(row.*entry);
  }
  return list;
}

// Each key selector gets its own copy of the same key names.
std::vector<std::string_view> keyList() {
  const auto names = catalogue::keyNames();
  return {names.begin(), names.end()};
}

}  // namespace

std::span<const StartupList> startupLists() {
  using catalogue::Pair;
  using catalogue::Topic;
  static const std::array kStartupLists = {
      StartupList{"radio", listOf(true, catalogue::radioCommands(), &Pair::entry)},
      StartupList{"topic_select", listOf(true, catalogue::topics(), &Topic::name)},
      StartupList{"directed_chat", listOf(false, catalogue::directions(), &Pair::entry)},
      StartupList{"key_select", keyList()},
      StartupList{"key2_select", keyList()},
      StartupList{"key3_select", keyList()},
  };
  return kStartupLists;
}

}  // namespace vornix
