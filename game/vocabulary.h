#pragma once

#include <optional>
#include <span>
#include <string_view>

// The words the game itself gives meaning to, each group as its public sources name it: a word of
// a script that is none of these, nor an alias, runs nothing.
namespace vornix::console {

enum class WordKind {
  EngineCommand,
  EngineSetting,
  ClientCommand,
  ClientSetting,
  GameCommand,       // Counter-Strike's own, as its beta 5.2 already had them
  LaterGameCommand,  // added by the later 1.x versions, the server's commands among them
  GameSetting,
};

struct VocabularyGroup {
  WordKind kind;
  std::string_view source;  // where the names were read
  std::span<const std::string_view> names;
};

// Every group, no name in two of them.
std::span<const VocabularyGroup> vocabularyGroups();

// The word's group, letter case ignored as the game ignores it; nullopt for a word the game does
// not know.
[[nodiscard]] std::optional<WordKind> kindOfWord(std::string_view name);
// A setting of the engine, of its client or of the game: the game refuses an alias of that name.
[[nodiscard]] bool isSetting(std::string_view name);
// A purchase by its own name, as the later 1.x versions buy (`m4a1`, `vesthelm`, `primammo`).
[[nodiscard]] bool isLaterBuyCommand(std::string_view name);
// A command of the engine, of its client or of the game, the server's included.
[[nodiscard]] bool isCommand(std::string_view name);
// A command that an alias of the same name cannot take the place of: the engine's, its client's,
// and the game's own as the beta knew them, which the composer's lines call, so that an alias of
// that name would run in its place, calling itself. The later versions' server commands are sent
// to the server only when no alias has their name: an alias of that name runs.
[[nodiscard]] bool isCommandBeforeAliases(std::string_view name);

}  // namespace vornix::console
