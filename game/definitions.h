#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/console.h"

// Which alias names a script defines and which keys it binds, as the game reads it.
namespace vornix::console {

// An alias or a bind, or a key freed: unbind names its key, unbindall nothing.
struct Definition {
  Kind kind = Kind::Other;  // Alias, Bind, Unbind or UnbindAll
  std::string_view name;    // the alias name, or the key as written
  std::string_view body;    // what it runs, its words joined; empty when the line names nothing
  std::size_t line = 1;
  bool nested =
      false;  // in the body of an alias or the command of a bind: it counts once that runs
};

// The bodies the game joins from several words, which the text does not hold as they run: kept
// where views of them stay valid for as long as the store lives.
class JoinedBodies {
 public:
  std::string_view keep(std::string body) { return bodies_.emplace_back(std::move(body)); }

 private:
  std::deque<std::string> bodies_;
};

// Definitions with the joined bodies they view.
struct DefinitionList {
  std::vector<Definition> items;
  JoinedBodies joined;

  [[nodiscard]] auto begin() const { return items.begin(); }
  [[nodiscard]] auto end() const { return items.end(); }
};

// Every definition in the order the game meets them, each nested one right after the command
// that holds it. A command the game refuses or drops defines nothing.
DefinitionList definitions(std::string_view text);

// What one command defines as the game keeps it: nothing when the game refuses or drops it. A body
// of several words is joined and kept in `joined`.
[[nodiscard]] std::optional<Definition> definitionIn(const Command& command, bool nested,
                                                     JoinedBodies& joined);

// Whether the game takes an alias of that name: not one too long, nor one named like a setting.
[[nodiscard]] bool aliasNameAccepted(std::string_view name);

// Whether the text defines the alias or binds the key, at the top or nested. Letter case is
// ignored; a key is compared as the key it names, so "SEMICOLON" binds ";" and "A" binds nothing.
// Fast on large scripts: only lines that hold the name are read.
bool definesAlias(std::string_view text, std::string_view name);
bool bindsKey(std::string_view text, std::string_view key);

// Both questions in one pass over the text, as the insert command asks them. An empty alias name
// or a text that names no key is never in use.
struct NamesInUse {
  bool alias = false;
  bool key = false;
};
[[nodiscard]] NamesInUse namesInUse(std::string_view text, std::string_view alias,
                                    std::string_view key);

}  // namespace vornix::console
