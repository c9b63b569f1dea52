/*
 * Builds a benchmark script of exactly `bytes` bytes by cycling through six line patterns, putting
 * each line's running index in place of every "{}", ending each line with CR LF and cutting the
 * text at the requested size.
 */
#include "script_generator.h"

#include <array>
#include <string_view>

namespace vornix::bench {

std::string generateScript(std::size_t bytes) {
  constexpr std::array<std::string_view, 6> kLines = {
      R"(alias "buy_m4_{}" "buy; menuselect 4; menuselect 2; buy; menuselect 6; wait; slot10" )",
      R"(bind "F{}" "buy_m4_{}")",
      R"(bind "k{}" "say_team Enemy spotted on roof - assaulting..." )",
      "// round {}: regroup at the base and wait for the bomb carrier",
      R"(alias "+jump_{}" "+jump; wait; +duck")",
      R"(bind "MOUSE2" "radio3; menuselect 2; say Hostiles spotted, need assistance!" )",
  };
  std::string script;
  // The loop can run past `bytes` by up to one whole line, so a little room is reserved beyond it.
  script.reserve(bytes + 128);
  // The condition is checked only between lines, so the last line is finished before the cut; with
  // `bytes` 0 no line is written.
  for (std::size_t n = 0; script.size() < bytes; ++n) {
    const std::string_view pattern = kLines[n % kLines.size()];
    const std::string number = std::to_string(n);
    for (std::size_t at = 0; at < pattern.size(); ++at) {
      if (pattern.compare(at, 2, "{}") == 0) {
        script += number;
        // Skips the closing brace of "{}".
        ++at;
      } else {
        script += pattern[at];
      }
    }
    script += "\r\n";
  }
  // The cut can fall mid-line, so the last line may lack its CR LF.
  script.resize(bytes);
  return script;
}

}  // namespace vornix::bench
