#include "core/definitions.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/game_names.h"
#include "documents/whole_word.h"

namespace vornix::console {
namespace {

// Whether a body can hold a definition of the word sought: every definition holds its name or
// its head as written, so a body without the word defines nothing sought. An empty word: any.
bool mayDefine(std::string_view body, std::string_view sought) {
  return sought.empty() || CaseInsensitiveFinder(body, sought).next(0).has_value();
}

// `command` is scratch for every level at once: each level is done with it before it reads a
// body.
void collect(std::string_view text, std::size_t firstLine, bool nested, std::string_view sought,
             Command& command, std::vector<Definition>& found) {
  CommandReader reader(text, firstLine);
  while (reader.next(command)) {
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
    const std::size_t line = command.line;
    found.push_back(Definition{kind, tokens[1].text, body, line, nested});
    if (mayDefine(body, sought)) {
      collect(body, line, true, sought, command, found);
    }
  }
}

// Reads each line that holds one of the spellings (letter case ignored) and asks whether one of
// its definitions is the one sought. A definition always holds its name as written, so no line
// that lacks it can define it; each line is read once.
template <typename Matches>
bool anyLineDefines(std::string_view text, std::string_view spelling, Matches matches) {
  CaseInsensitiveFinder finder(text, spelling);
  std::vector<Definition> found;
  Command command;
  std::size_t from = 0;
  while (const auto hit = finder.next(from)) {
    const std::size_t lineStart = text.rfind('\n', *hit) + 1;  // npos + 1 is the start
    const std::size_t newline = text.find('\n', *hit);
    const std::size_t lineEnd = newline == std::string_view::npos ? text.size() : newline;
    found.clear();
    collect(text.substr(lineStart, lineEnd - lineStart), 1, false, spelling, command, found);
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
  Command command;
  collect(text, 1, false, {}, command, found);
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
  // Only a one-character token, or the key's own name in any letter case, can name the key: the
  // rest need no look-up.
  const auto matches = [&sought](const Definition& definition) {
    return definition.kind == Kind::Bind &&
           (definition.name.size() == 1 || equalsIgnoringCase(definition.name, *sought)) &&
           keyOf(definition.name) == sought;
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
