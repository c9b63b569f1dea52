#include "core/definitions.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/game_names.h"
#include "documents/whole_word.h"

namespace vornix::console {
namespace {

// Reads a text and, right after each alias or bind, its body. One command a level of nesting is
// kept for reuse: a script holds many bodies, and each would otherwise allocate its own.
void collect(std::string_view text, std::size_t firstLine, std::size_t depth,
             std::vector<Command>& commands, std::vector<Definition>& found) {
  if (commands.size() <= depth) {
    commands.resize(depth + 1);
  }
  CommandReader reader(text, firstLine);
  while (reader.next(commands[depth])) {
    const Command& command = commands[depth];
    const Kind kind = kindOf(command);
    const auto& tokens = command.tokens;
    const bool defines = (kind == Kind::Alias && tokens.size() >= 2 &&
                          !(command.lostTokens() && tokens.size() < 3) &&
                          lengthOf(tokens[1].text) <= kMaxAliasNameLength) ||
                         (kind == Kind::Bind && tokens.size() >= 3);
    if (!defines) {
      continue;
    }
    const std::string_view body = tokens.size() >= 3 ? tokens[2].text : std::string_view();
    found.push_back(Definition{kind, tokens[1].text, body, command.line, depth > 0});
    collect(body, command.line, depth + 1, commands, found);
  }
}

void collect(std::string_view text, std::vector<Definition>& found) {
  std::vector<Command> commands;
  collect(text, 1, 0, commands, found);
}

// Reads each line that holds one of the spellings (letter case ignored) and asks whether one of
// its definitions is the one sought. A definition always holds its name as written, so no line
// that lacks it can define it; each line is read once.
template <typename Matches>
bool anyLineDefines(std::string_view text, std::string_view spelling, Matches matches) {
  CaseInsensitiveFinder finder(text, spelling);
  std::vector<Command> commands;
  std::vector<Definition> found;
  std::size_t from = 0;
  while (const auto hit = finder.next(from)) {
    const std::size_t lineStart = text.rfind('\n', *hit) + 1;  // npos + 1 is the start
    const std::size_t newline = text.find('\n', *hit);
    const std::size_t lineEnd = newline == std::string_view::npos ? text.size() : newline;
    found.clear();
    collect(text.substr(lineStart, lineEnd - lineStart), 1, 0, commands, found);
    if (std::any_of(found.begin(), found.end(), matches)) {
      return true;
    }
    if (newline == std::string_view::npos) {
      return false;
    }
    from = newline + 1;
  }
  return false;
}

}  // namespace

std::vector<Definition> definitions(std::string_view text) {
  std::vector<Definition> found;
  collect(text, found);
  return found;
}

bool definesAlias(std::string_view text, std::string_view name) {
  if (name.empty()) {
    return false;
  }
  return anyLineDefines(text, name, [name](const Definition& definition) {
    return definition.kind == Kind::Alias && equalsIgnoringCase(definition.name, name);
  });
}

bool bindsKey(std::string_view text, std::string_view key) {
  const std::optional<std::string> sought = keyOf(key);
  if (!sought) {
    return false;
  }
  const auto matches = [&sought](const Definition& definition) {
    return definition.kind == Kind::Bind && keyOf(definition.name) == sought;
  };
  // Every bind holds the word bind, and every bind of this key holds one of its spellings: the
  // longer a word, the fewer lines hold it. A key with a name and a character has two spellings.
  constexpr std::string_view kBind = "bind";
  if (characterOf(*sought) || sought->size() < kBind.size()) {
    return anyLineDefines(text, kBind, matches);
  }
  return anyLineDefines(text, *sought, matches);
}

}  // namespace vornix::console
