#include "game/definitions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "game/game_names.h"
#include "game/vocabulary.h"
#include "text/whole_word.h"

namespace vornix::console {
namespace {

// The words every definition sought holds as written, up to two; none: every definition is
// sought.
struct Words {
  std::string_view one;
  std::string_view other;

  [[nodiscard]] bool any() const { return one.empty() && other.empty(); }
};

// Whether a body can hold a definition sought: every definition holds its name or its head as
// written, so a body without one of the words defines nothing sought.
bool mayDefine(std::string_view body, Words sought) {
  return sought.any() || CaseInsensitiveFinder(body, sought.one, sought.other).next(0).has_value();
}

// `command` is scratch for every level at once: each level is done with it before it reads a
// body.
// A body runs from the command buffer, never line by line.
void collect(std::string_view text, std::size_t firstLine, Intake intake, bool nested, Words sought,
             Command& command, DefinitionList& found) {
  CommandReader reader(text, firstLine, intake);
  while (reader.next(command)) {
    const std::optional<Definition> definition = definitionIn(command, nested, found.joined);
    if (!definition) {
      continue;
    }
    found.items.push_back(*definition);
    if (mayDefine(definition->body, sought)) {
      collect(definition->body, definition->line, Intake::Whole, true, sought, command, found);
    }
  }
}

// The bytes that can stand just before a token, in the line that holds it at any depth of
// nesting: a blank, a one-character token, a character beyond ASCII passed over, the `;` before a
// command, or a double quote (an opening one, or the closing one of the token before).
bool mayPrecedeToken(char c) {
  return isBlank(c) || isSingleCharacterToken(c) || c == ';' || c == '"' ||
         static_cast<unsigned char>(c) >= 0x80;
}

// And just after it: the same. A token goes on through characters beyond ASCII, but where the
// script is read line by line they end it. A token cut short with its command could end
// anywhere: no line that short has a command cut.
bool mayFollowToken(char c) {
  return mayPrecedeToken(c);
}

char lowerCase(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `spelling`, letter case ignored, stands in the line where a token could hold exactly
// it. Cheaper than reading the line: most lines that hold the word sought hold no such token.
bool holdsAsToken(std::string_view line, std::string_view spelling) {
  if (spelling.empty() || spelling.size() > line.size()) {
    return false;
  }
  const char first = lowerCase(spelling.front());
  const std::size_t last = line.size() - spelling.size();
  for (std::size_t at = 0; at <= last; ++at) {
    if (lowerCase(line[at]) != first) {
      continue;
    }
    // A one-character token stands alone whatever touches it.
    const std::size_t end = at + spelling.size();
    if ((at == 0 || isSingleCharacterToken(spelling.front()) || mayPrecedeToken(line[at - 1])) &&
        (end == line.size() || isSingleCharacterToken(spelling.back()) ||
         mayFollowToken(line[end])) &&
        equalsIgnoringCase(line.substr(at, spelling.size()), spelling)) {
      return true;
    }
  }
  return false;
}

// One question asked of a script: which definition answers it, the word every line holding such
// a definition holds (what the scan looks for), and the spellings of the name it gives.
struct LookUp {
  Kind kind = Kind::Other;
  std::string name;       // the alias name, or the key as the game names it
  std::string character;  // a key's character, when it has one
  std::string word;
  bool found = false;

  [[nodiscard]] bool answeredBy(const Definition& definition) const {
    if (definition.kind != kind) {
      return false;
    }
    if (kind == Kind::Alias) {
      return equalsIgnoringCase(definition.name, name);
    }
    // Only a one-character token, or the key's own name in any letter case, can name the key:
    // the rest need no look-up.
    return (definition.name.size() == 1 || equalsIgnoringCase(definition.name, name)) &&
           keyOf(definition.name) == name;
  }

  // Every definition that answers it gives its name as a whole token in one of these spellings.
  [[nodiscard]] bool mayBeAnsweredIn(std::string_view line) const {
    return line.size() > kMaxCommandLength || holdsAsToken(line, name) ||
           holdsAsToken(line, character);
  }
};

// Reads each line that holds the word of a question still open (letter case ignored) and may
// hold its answer, and asks whether one of its definitions answers it. Each line is read at most
// once, and the text scanned once for all the questions.
void answer(std::string_view script, std::span<LookUp> lookUps) {
  const Intake intake = intakeOf(script);
  // The game reads nothing after a NUL. Looking for one only up to each line read keeps a scan
  // that finds nothing from a pass of its own over the text.
  std::string_view text = script;
  std::size_t nulFreeUpTo = 0;
  DefinitionList found;
  Command command;
  std::size_t from = 0;
  while (true) {
    Words words;
    for (const LookUp& lookUp : lookUps) {
      if (!lookUp.found) {
        (words.one.empty() ? words.one : words.other) = lookUp.word;
      }
    }
    if (words.any()) {
      return;
    }
    CaseInsensitiveFinder finder(text, words.one, words.other);
    bool answered = false;
    while (!answered) {
      const auto hit = finder.next(from);
      if (!hit || *hit >= text.size()) {
        return;
      }
      const std::size_t lineStart = text.rfind('\n', *hit) + 1;  // npos + 1 is the start
      std::size_t lineEnd = std::min(text.find('\n', *hit), text.size());
      const auto* const nul = std::find(text.data() + nulFreeUpTo, text.data() + lineEnd, '\0');
      if (nul != text.data() + lineEnd) {
        text = text.substr(0, static_cast<std::size_t>(nul - text.data()));
        if (*hit >= text.size()) {
          return;
        }
        lineEnd = text.size();
      }
      nulFreeUpTo = lineEnd;
      from = lineEnd == text.size() ? text.size() : lineEnd + 1;
      const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
      const auto open = [&line](const LookUp& lookUp) {
        return !lookUp.found && lookUp.mayBeAnsweredIn(line);
      };
      if (std::none_of(lookUps.begin(), lookUps.end(), open)) {
        continue;
      }
      found.items.clear();
      collect(line, 1, intake, false, words, command, found);
      for (LookUp& lookUp : lookUps) {
        const auto answers = [&lookUp](const Definition& d) { return lookUp.answeredBy(d); };
        if (!lookUp.found && std::any_of(found.begin(), found.end(), answers)) {
          lookUp.found = true;
          answered = true;  // one word fewer to look for
        }
      }
    }
  }
}

}  // namespace

std::optional<Definition> definitionIn(const Command& command, bool nested, JoinedBodies& joined) {
  const Kind kind = kindOf(command);
  const auto& tokens = command.tokens;
  switch (kind) {
    case Kind::Alias:
      if (tokens.size() < 2 || !aliasNameAccepted(tokens[1].text)) {
        return std::nullopt;
      }
      break;
    case Kind::Bind:
      // `bind KEY` alone only asks what the key runs.
      if (tokens.size() < 3) {
        return std::nullopt;
      }
      break;
    case Kind::Unbind:
      if (tokens.size() < 2) {
        return std::nullopt;
      }
      break;
    case Kind::UnbindAll:
      return Definition{kind, {}, {}, command.line, nested};
    case Kind::Other:
      return std::nullopt;
  }
  std::string_view body;
  if (kind != Kind::Unbind && tokens.size() == 3) {
    body = tokens[2].text;
  } else if (kind != Kind::Unbind && tokens.size() > 3) {
    body = joined.keep(joinedTokens(command, 2));
  }
  return Definition{kind, tokens[1].text, body, command.line, nested};
}

bool aliasNameAccepted(std::string_view name) {
  return lengthOf(name) <= kMaxAliasNameLength && !isSetting(name);
}

DefinitionList definitions(std::string_view text) {
  DefinitionList found;
  Command command;
  collect(text, 1, intakeOf(text), false, {}, command, found);
  return found;
}

NamesInUse namesInUse(std::string_view text, std::string_view alias, std::string_view key) {
  std::array<LookUp, 2> lookUps;
  std::size_t count = 0;
  LookUp* aliasLookUp = nullptr;
  LookUp* keyLookUp = nullptr;
  if (!alias.empty()) {
    aliasLookUp = &lookUps[count++];
    *aliasLookUp = LookUp{Kind::Alias, std::string(alias), {}, std::string(alias)};
  }
  if (std::optional<std::string> sought = keyOf(key)) {
    keyLookUp = &lookUps[count++];
    const std::optional<char> character = characterOf(*sought);
    // Every bind holds the word bind, and every bind of this key one of its spellings: the longer
    // a word, the fewer lines hold it.
    constexpr std::string_view kBind = "bind";
    std::string word = character || sought->size() < kBind.size() ? std::string(kBind) : *sought;
    *keyLookUp = LookUp{Kind::Bind, std::move(*sought),
                        character ? std::string(1, *character) : std::string(), std::move(word)};
  }
  answer(text, std::span(lookUps.data(), count));
  return NamesInUse{aliasLookUp != nullptr && aliasLookUp->found,
                    keyLookUp != nullptr && keyLookUp->found};
}

bool definesAlias(std::string_view text, std::string_view name) {
  return namesInUse(text, name, {}).alias;
}

bool bindsKey(std::string_view text, std::string_view key) {
  return namesInUse(text, {}, key).key;
}

}  // namespace vornix::console
