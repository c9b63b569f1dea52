/*
 * Simulates what pressing and letting go of a key runs, and says it in words. Player reads command
 * text and expands aliases from AliasesInForce, overlaid with the redefinitions made during play.
 * It collects the commands the game would run and flags loops. playOf runs press after press until
 * the set of redefinitions comes back to an earlier start, which closes a toggle's cycle.
 * meaningOf walks each press through stretchAt, which groups radio pairs and buy-menu runs, and
 * turns them into phrases. describeKey joins those phrases with where the key is bound.
 */
#include "game/key_play.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "game/buy_reading.h"
#include "game/definitions.h"
#include "game/vocabulary.h"

namespace vornix::console {
namespace {

// Aliases run inside one another no deeper, and one press runs no more commands, than a sensible
// script needs: past that the game would run until its command buffer overflows.
constexpr std::size_t kMaxDepth = 32;
// Counts every command of one run across all nesting; run resets it.
constexpr std::size_t kMaxCommandsPerPress = 4096;

// Runs commands as the game would, aliases expanded, keeping the aliases that they redefine.
class Player {
 public:
  // Keeps a reference, so the aliases must outlive the Player.
  explicit Player(const AliasesInForce& aliases) : aliases_(aliases) {}

  // Only the command count resets. Redefinitions and the loop flag carry over, so each press
  // starts from the aliases the previous one left.
  void run(std::string_view text, std::vector<PlayedCommand>& out) {
    commandsRun_ = 0;
    runNested(text, out, 0);
  }

  [[nodiscard]] const std::map<std::string, std::string>& redefined() const { return redefined_; }
  [[nodiscard]] bool loops() const { return loops_; }
  [[nodiscard]] bool isAlias(std::string_view name) const { return bodyOf(name).has_value(); }

 private:
  // Redefinitions made during play take precedence over the scripts' definitions.
  [[nodiscard]] std::optional<std::string> bodyOf(std::string_view name) const {
    if (const auto found = redefined_.find(foldedName(name)); found != redefined_.end()) {
      return found->second;
    }
    if (const std::string_view* body = aliases_.bodyOf(name)) {
      return std::string(*body);
    }
    return std::nullopt;
  }

  void redefine(std::string_view name, std::string body) {
    const std::string_view* original = aliases_.bodyOf(name);
    // Redefining an alias back to its script body removes the entry, so the map equals the
    // starting state again; playOf's toggle check relies on this. version_ still rises on every
    // call.
    if (original != nullptr && *original == body) {
      redefined_.erase(foldedName(name));
    } else {
      redefined_[foldedName(name)] = std::move(body);
    }
    ++version_;
  }

  void runNested(std::string_view text, std::vector<PlayedCommand>& out, std::size_t depth) {
    CommandReader reader(text);
    Command command;
    while (reader.next(command)) {
      // The counter rises only for non-empty commands. Past the limit, every remaining command is
      // skipped and the run is marked as looping.
      if (command.tokens.empty() || ++commandsRun_ > kMaxCommandsPerPress) {
        loops_ = loops_ || commandsRun_ > kMaxCommandsPerPress;
        continue;
      }
      if (kindOf(command) == Kind::Alias) {
        // An alias command produces no output; it only redefines, and only names that
        // aliasNameAccepted allows.
        if (command.tokens.size() >= 2 && aliasNameAccepted(command.tokens[1].text)) {
          redefine(command.tokens[1].text, joinedTokens(command, 2));
        }
        continue;
      }
      const std::string_view head = command.tokens.front().text;
      // Some commands run even when an alias has the same name.
      const std::optional<std::string> body =
          isCommandBeforeAliases(head) ? std::nullopt : bodyOf(head);
      if (!body) {
        out.push_back(PlayedCommand{joinedTokens(command, 0), saidBy(command)});
        continue;
      }
      // An alias met again inside itself, with nothing redefined since, runs for ever.
      const std::string name = foldedName(head);
      // running_ stacks the aliases being expanded, each with the version at entry. e.g. alias a
      // "b" and alias b "a": a at version 0, then b at 0, then a at 0 again is a loop. An alias
      // that redefines something before calling itself gets a new version, and is stopped only at
      // depth 32.
      const bool again = std::any_of(running_.begin(), running_.end(), [&](const auto& r) {
        return r.first == name && r.second == version_;
      });
      if (again || depth >= kMaxDepth) {
        loops_ = true;
        continue;
      }
      running_.emplace_back(name, version_);
      runNested(*body, out, depth + 1);
      running_.pop_back();
    }
  }

  const AliasesInForce& aliases_;
  std::map<std::string, std::string> redefined_;  // by folded name
  std::vector<std::pair<std::string, std::size_t>> running_;
  std::size_t version_ = 0;
  std::size_t commandsRun_ = 0;
  bool loops_ = false;
};

// The command a key runs when let go: the first + of its command turned into -.
std::optional<std::string> releaseOf(std::string_view command) {
  // e.g. " +duck; +jump" gives " -duck; +jump": only the first character after the leading blanks
  // changes. "jump" gives nothing.
  const std::size_t first = command.find_first_not_of(" \t\r");
  if (first == std::string_view::npos || command[first] != '+') {
    return std::nullopt;
  }
  std::string release(command);
  release[first] = '-';
  return release;
}

std::string firstWordOf(std::string_view command) {
  CommandReader reader(command);
  Command first;
  return reader.next(first) && !first.tokens.empty() ? std::string(first.tokens.front().text)
                                                     : std::string();
}

std::string_view headOf(const std::string& words) {
  // The whole string when it has no blank.
  return std::string_view(words).substr(0, words.find(' '));
}

// A stretch of a press's commands that reads as one thing.
struct Stretch {
  std::size_t length = 1;  // a buy-menu run is one, read or not
  std::optional<std::string_view> radio{};
  std::optional<catalogue::BuyReading> buys{};
  bool unknownPurchases = false;  // buy and menu numbers that match no buy menu
};

// A radio pair is tried first. Otherwise the longest run of buy-menu commands from the start is
// one stretch: priced when readBuys reads it, and unknownPurchases when it does not and leaves no
// menu open. Any other command is a stretch of length 1.
Stretch stretchAt(std::span<const PlayedCommand> commands) {
  if (commands.size() >= 2) {
    if (const auto radio = catalogue::readRadio(commands[0].words, commands[1].words)) {
      return Stretch{.length = 2, .radio = radio};
    }
  }
  if (!catalogue::isBuyMenuCommand(commands.front().words)) {
    return {};
  }
  std::vector<std::string> run;
  for (const PlayedCommand& command : commands) {
    if (!catalogue::isBuyMenuCommand(command.words)) {
      break;
    }
    run.push_back(command.words);
  }
  if (auto buys = catalogue::readBuys(run)) {
    return Stretch{.length = run.size(), .buys = std::move(buys)};
  }
  return Stretch{.length = run.size(), .unknownPurchases = !catalogue::leavesAMenuOpen(run)};
}

// What a press's commands mean, one phrase each; a run of buy-menu commands is one phrase.
std::vector<std::string> meaningOf(std::span<const PlayedCommand> commands, bool held) {
  std::vector<std::string> phrases;
  // Returned only when the press has no other phrase.
  std::vector<std::string> pauses;  // wait and slot10, told only where nothing else is
  for (std::size_t at = 0; at < commands.size();) {
    const PlayedCommand& command = commands[at];
    const std::string_view head = headOf(command.words);
    const Stretch stretch = stretchAt(commands.subspan(at));
    if (stretch.radio) {
      phrases.push_back("radio \"" + std::string(*stretch.radio) + "\"");
      at += stretch.length;
      continue;
    }
    if (stretch.buys) {
      std::string phrase = "buys ";
      for (std::size_t i = 0; i < stretch.buys->items.size(); ++i) {
        phrase += (i > 0 ? ", " : "") + stretch.buys->items[i];
      }
      phrases.push_back(phrase + " (" + catalogue::writeDollars(stretch.buys->price) + ")");
      at += stretch.length;
      continue;
    }
    if (isLaterBuyCommand(command.words)) {
      std::string phrase = "buys " + command.words;
      // Consecutive buy commands of the later versions form one phrase.
      for (++at; at < commands.size() && isLaterBuyCommand(commands[at].words); ++at) {
        phrase += ", " + commands[at].words;
      }
      phrases.push_back(phrase + " (the later versions' buy commands)");
      continue;
    }
    ++at;
    if (command.words == "wait" || command.words == "slot10") {
      pauses.push_back(command.words);
    } else if (equalsIgnoringCase(head, "say") || equalsIgnoringCase(head, "say_team")) {
      phrases.push_back("says \"" + command.said + "\"" +
                        (equalsIgnoringCase(head, "say_team") ? " to the team" : ""));
    } else if (!held && head.size() > 1 && (head[0] == '+' || head[0] == '-')) {
      phrases.push_back(std::string(head.substr(1)) + (head[0] == '+' ? " on" : " off"));
    } else if (isSetting(head) && head.size() < command.words.size()) {
      phrases.push_back("sets " + std::string(head) + " to " +
                        command.words.substr(head.size() + 1));
    } else {
      phrases.push_back(command.words);
    }
  }
  return phrases.empty() ? pauses : phrases;
}

std::string ordinal(std::size_t number) {
  constexpr std::array<std::string_view, 4> kEndings = {"th", "st", "nd", "rd"};
  // 1, 2 and 3 get st, nd and rd; 0 and numbers above 3 get th.
  return std::to_string(number) + std::string(kEndings[number < kEndings.size() ? number : 0]);
}

std::string joined(const std::vector<std::string>& phrases) {
  std::string text;
  for (const std::string& phrase : phrases) {
    text += (text.empty() ? "" : ", ") + phrase;
  }
  return text.empty() ? "nothing" : text;
}

}  // namespace

std::string saidBy(const Command& command) {
  if (command.tokens.size() < 2 || (!equalsIgnoringCase(command.tokens[0].text, "say") &&
                                    !equalsIgnoringCase(command.tokens[0].text, "say_team"))) {
    return {};
  }
  const Token& first = command.tokens[1];
  // An offset into the command's own text, moved back over an opening quote. e.g. say "gg wp"
  // gives "gg wp" and then gg wp once the outer quotes go.
  std::size_t from = first.offset - command.offset - (first.quoted ? 1 : 0);
  std::string_view text = command.text.substr(from);
  while (!text.empty() && isBlank(text.back())) {
    text.remove_suffix(1);
  }
  // Quotes are removed only when both ends have one.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    text = text.substr(1, text.size() - 2);
  }
  return std::string(text);
}

AliasesInForce::AliasesInForce(const ScriptsReading& reading) {
  for (const Script script : kScripts) {
    for (const ScriptDefinition& d : reading.definitions(script)) {
      if (d.kind == Kind::Alias && !d.nested) {
        // Definitions are stored in reading order, autoexec.cfg then config.cfg, so a later body
        // under the same number replaces an earlier one. Nested definitions are skipped.
        const std::size_t number = names_.add(d.name);
        bodies_.resize(std::max(bodies_.size(), number + 1));
        bodies_[number] = d.body;
      }
    }
  }
}

const std::string_view* AliasesInForce::bodyOf(std::string_view name) const {
  const auto number = names_.numberOf(name);
  // nullptr for any name not defined at the top of either script.
  return number ? &bodies_[*number] : nullptr;
}

KeyPlay playOf(std::string_view command, const AliasesInForce& aliases) {
  KeyPlay play;
  const std::optional<std::string> release = releaseOf(command);
  play.held = release.has_value();
  Player player(aliases);
  // Starts with the empty map: nothing redefined yet.
  std::vector<std::map<std::string, std::string>> seen = {player.redefined()};
  while (play.presses.size() < kMaxPresses) {
    Press& press = play.presses.emplace_back();
    player.run(command, press.down);
    if (release) {
      player.run(*release, press.up);
    }
    // A toggle comes back to where an earlier press started: the presses after repeat.
    if (std::find(seen.begin(), seen.end(), player.redefined()) != seen.end()) {
      break;
    }
    seen.push_back(player.redefined());
  }
  play.loops = player.loops();
  if (release) {
    const std::string head = firstWordOf(*release);
    // A release is flagged only when its head is neither an alias (counting redefinitions made
    // during play) nor a command.
    if (!player.isAlias(head) && !isCommand(head)) {
      play.undefinedRelease = head;
    }
  }
  return play;
}

std::string describePlay(const KeyPlay& play) {
  std::string text;
  // A single press is described without ordinals.
  if (play.presses.size() == 1) {
    text = joined(meaningOf(play.presses.front().down, play.held));
  } else {
    for (std::size_t i = 0; i < play.presses.size(); ++i) {
      text += (i > 0 ? ", " : "") + ordinal(i + 1) + " press " +
              joined(meaningOf(play.presses[i].down, play.held));
    }
  }
  if (play.held) {
    text = "while held, " + text;
  }
  if (play.loops) {
    text += " (an alias runs itself endlessly)";
  }
  return text;
}

bool runsUnknownPurchases(const KeyPlay& play) {
  return std::any_of(play.presses.begin(), play.presses.end(), [](const Press& press) {
    const std::span<const PlayedCommand> down = press.down;
    // Walks the stretches as meaningOf does, so one buy run is judged once.
    for (std::size_t at = 0; at < down.size();) {
      const Stretch stretch = stretchAt(down.subspan(at));
      if (stretch.unknownPurchases) {
        return true;
      }
      at += stretch.length;
    }
    return false;
  });
}

bool pressesAgainOnRelease(std::string_view command) {
  CommandReader reader(command);
  Command each;
  std::optional<bool> held;  // whether the first command starts with +
  while (reader.next(each)) {
    // e.g. "+attack; +duck" gives true: release turns only +attack into -attack and presses +duck
    // again. "+attack; -duck" gives false. A command with no words counts as not starting with +.
    const bool plus = !each.tokens.empty() && each.tokens.front().text.starts_with('+');
    if (held && *held && plus) {
      return true;
    }
    held = held.value_or(plus);
  }
  return false;
}

bool playHasFinding(const KeyPlay& play, std::string_view command) {
  return !play.undefinedRelease.empty() || play.loops || runsUnknownPurchases(play) ||
         pressesAgainOnRelease(command);
}

KeyDescription describeKey(const KeyUse* use, const AliasesInForce& aliases) {
  // With no use, or no winning bind, the key gets only its use description and no finding.
  const BindSite* bind = use != nullptr ? use->winner() : nullptr;
  if (bind == nullptr) {
    return {describeUse(use)};
  }
  const KeyPlay play = playOf(bind->command, aliases);
  return {describePlay(play) + "; " + describeUse(use), playHasFinding(play, bind->command)};
}

}  // namespace vornix::console
