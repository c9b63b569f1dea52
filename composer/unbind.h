#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "documents/interaction.h"
#include "documents/script_document.h"
#include "game/key_unbind.h"
#include "text/result.h"

// Unbind on a key of the Key Map: the key's binds go from the scripts, each script's as one
// change the user can undo, and then the aliases that only those binds ran, if the user agrees.
// What reads both scripts whole is apart from what changes them, so that a large script may be
// read off the window's thread.
namespace vornix {

// What Unbind reads of both texts: the key's binds, and the aliases that nothing would run once
// they are gone.
struct UnbindReading {
  Result<console::Unbinding> unbinding;
  std::vector<console::UnusedAlias> unusedAfter{};
};
[[nodiscard]] UnbindReading readUnbinding(std::string_view autoexec, std::string_view config,
                                          std::string_view key);

struct Unbound {
  std::string status{};  // for the status line: what changed, or why nothing did
  std::vector<console::UnusedAlias> unused{};
};

// Takes the key's binds out of both scripts, as read from the texts they hold. A refusal (the key
// bound inside an alias, say) is shown as a message too, and changes nothing.
Unbound unbindKey(ScriptDocument& autoexec, ScriptDocument& config, std::string_view key,
                  UnbindReading reading, Interaction& dialogs);

struct AliasesToRemove {
  std::vector<std::string> names{};
  std::string status{};  // the status line's words for both steps
};

// After unbindKey, once the panes show its change: asks about each alias that the binds ran and
// nothing runs now whether to remove it as well. Their removal (console::aliasRemoval) is one more
// change in each script it changes.
[[nodiscard]] AliasesToRemove askAboutUnusedAliases(const Unbound& unbound, Interaction& dialogs);

}  // namespace vornix
