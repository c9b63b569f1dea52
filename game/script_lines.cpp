/*
 * Builds the quoted head that opens an alias definition or a key bind line.
 */
#include "game/script_lines.h"

namespace vornix {

std::string aliasHead(std::string_view name) {
  return "alias \"" + std::string(name) + "\"";
}

std::string bindHead(std::string_view key) {
  return "bind \"" + std::string(key) + "\"";
}

}  // namespace vornix
