// Arbitrary sequences of user actions on scripts of arbitrary bytes: no crash, no assertion, the
// state's rules hold after every action, and every line Insert writes is read by the game as the
// alias or bind the player meant, with a name and key that no script used before, and saying the
// chat message whole.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "composer/loadout.h"
#include "composer/price.h"
#include "composer/session.h"
#include "fuzz_input.h"
#include "game/catalogue.h"
#include "game/console.h"
#include "game/definitions.h"
#include "game/game_names.h"
#include "support/silent_interaction.h"

namespace {

using vornix::ComposerState;

using vornix::FieldEntry;
using vornix::Role;

// The controls by what the user can do with them; typing and clicking go to every field, so that
// a field whose role takes no typing or clicking is seen to refuse it.
struct Controls {
  std::vector<const FieldEntry*> all;
  std::vector<const FieldEntry*> chosen;
  std::vector<const FieldEntry*> leavable;
};

const Controls& controls() {
  static const Controls kControls = [] {
    Controls c;
    for (const FieldEntry& entry : vornix::fieldTable()) {
      c.all.push_back(&entry);
      if (entry.role == Role::Chosen) {
        c.chosen.push_back(&entry);
      }
      if (entry.onLostFocus != nullptr) {
        c.leavable.push_back(&entry);
      }
    }
    return c;
  }();
  return kControls;
}

void fail(const char* rule) {
  std::fprintf(stderr, "broken rule: %s\n", rule);
  std::abort();
}

void checkState(const ComposerState& s) {
  const auto enabledKeys = std::ranges::count(
      std::array{s.weaponsKey.enabled, s.chatKey.enabled, s.radioKey.enabled}, true);
  if (enabledKeys > 1) {
    fail("more than one key selector enabled");
  }
  int sum = 0;
  for (const vornix::LoadoutSlot& slot : vornix::kLoadout) {
    sum += vornix::readPrice((s.*slot.price).text);
  }
  if (s.totalPrice.enabled && vornix::readPrice(s.totalPrice.text) != sum) {
    fail("the total is not the sum of the prices");
  }
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && vornix::console::isBlank(text.front())) {
    text.remove_prefix(1);
  }
  while (!text.empty() && vornix::console::isBlank(text.back())) {
    text.remove_suffix(1);
  }
  return text;
}

// The commands a fragment chains, as "buy; menuselect 3; " chains two.
void appendCommands(std::string_view fragment, std::vector<std::string>& commands) {
  std::size_t start = 0;
  while (start < fragment.size()) {
    const std::size_t end = std::min(fragment.find(';', start), fragment.size());
    if (const auto command = trimmed(fragment.substr(start, end - start)); !command.empty()) {
      commands.emplace_back(command);
    }
    start = end + 1;
  }
}

// What the player meant the key to do, from the state before Insert: the loadout, the chat
// message and the radio command, each whole.
struct Intent {
  std::string alias;
  std::string key;
  std::vector<std::string> aliasCommands;
  std::vector<std::string> bindCommands;  // without Weapons
  // What the say must say. The blanks before its first word part it from `say` as the blank
  // after `say` does, so no line can say them: the composer takes them as such.
  std::optional<std::string> message;
};

Intent intentOf(const ComposerState& s) {
  const bool weapons = s.weaponsSwitch.checked || !(s.chatSwitch.checked || s.radioSwitch.checked);
  const bool chat = s.chatSwitch.checked;
  const bool radio = s.radioSwitch.checked;
  Intent intent;
  intent.alias = s.aliasName.text;
  intent.key = weapons         ? s.weaponsKey.text
               : chat && radio ? s.chatKey.text
               : chat          ? s.chatKeyCopy.text
                               : s.radioKeyCopy.text;
  std::vector<std::string> commands;
  if (weapons) {
    for (const vornix::LoadoutSlot& slot : vornix::kLoadout) {
      appendCommands((s.*slot.fragment).text, commands);
    }
    if (chat && !radio) {
      commands.emplace_back("menuselect 0");
    }
  }
  if (chat) {
    const auto say =
        vornix::catalogue::findValue(vornix::catalogue::directions(), s.chatDirection.text);
    commands.emplace_back(trimmed(std::string(say.value_or("")) + s.chatMessage.text));
    std::string_view message = s.chatMessage.text;
    while (!message.empty() && vornix::console::isBlank(message.front())) {
      message.remove_prefix(1);
    }
    intent.message = message;
  }
  if (radio) {
    appendCommands(
        vornix::catalogue::findValue(vornix::catalogue::radioCommands(), s.radioMessage.text)
            .value_or(""),
        commands);
  }
  if (weapons || (chat && radio)) {
    appendCommands("wait; slot10; wait; slot10", commands);
  }
  (weapons ? intent.aliasCommands : intent.bindCommands) = commands;
  return intent;
}

// The game must read the line as one alias or bind command, whole, whose body runs exactly the
// intended commands.
std::string_view checkLine(std::string_view line, vornix::console::Kind kind, std::string_view name,
                           const std::vector<std::string>* commands) {
  using namespace vornix::console;
  CommandReader reader(line);
  Command command;
  if (!reader.next(command) || kindOf(command) != kind || command.tokens.size() != 3 ||
      command.isCut() || command.lostTokens() || command.quoteUnterminated) {
    fail("an inserted line that the game does not read as one whole alias or bind");
  }
  if (command.tokens[1].text != name) {
    fail("an inserted line that names another alias or key");
  }
  const std::string_view body = command.tokens[2].text;
  if (reader.next(command)) {
    fail("a second command in an inserted line");
  }
  if (commands != nullptr) {
    std::vector<std::string> read;
    CommandReader bodyReader(body);
    while (bodyReader.next(command)) {
      read.emplace_back(trimmed(command.text));
    }
    if (read != *commands) {
      fail("an inserted body that runs other commands than those chosen");
    }
  }
  return body;
}

// What a say or say_team command says, as the game reads it: the command's text from where the
// first word after `say` starts, or nothing when there is none. nullopt for any other command.
std::optional<std::string_view> said(const vornix::console::Command& command) {
  using vornix::console::equalsIgnoringCase;
  if (command.tokens.empty() || !(equalsIgnoringCase(command.tokens[0].text, "say") ||
                                  equalsIgnoringCase(command.tokens[0].text, "say_team"))) {
    return std::nullopt;
  }
  if (command.tokens.size() < 2) {
    return std::string_view();
  }
  const vornix::console::Token& first = command.tokens[1];
  // A quoted word starts at its quote, one before its text.
  return command.text.substr(first.offset - command.offset - (first.quoted ? 1 : 0));
}

// The body, as the game runs it, says the message exactly once and whole, or says nothing when
// there is none.
void checkSaid(std::string_view body, const std::optional<std::string>& message) {
  vornix::console::CommandReader reader(body);
  vornix::console::Command command;
  std::vector<std::string> messages;
  while (reader.next(command)) {
    if (const auto text = said(command)) {
      messages.emplace_back(*text);
    }
  }
  if (!message) {
    if (!messages.empty()) {
      fail("a line that says something without a chat message");
    }
    return;
  }
  if (messages.size() != 1 || messages.front() != *message) {
    fail("a chat message that the game does not say as it was typed");
  }
}

void checkInsertion(const std::string& autoexecBefore, const std::string& configBefore,
                    const Intent& intent, const vornix::Session& session) {
  using vornix::console::Kind;
  const std::string_view autoexec = session.autoexec().text();
  const std::string_view config = session.config().text();
  if (config == configBefore) {
    if (autoexec != autoexecBefore) {
      fail("an alias line without its bind line");
    }
    return;
  }
  if (!config.starts_with(configBefore)) {
    fail("the old config text was changed");
  }
  const bool weapons = !intent.aliasCommands.empty();
  if (vornix::console::bindsKey(configBefore, intent.key) ||
      vornix::console::bindsKey(autoexecBefore, intent.key) ||
      (weapons && (vornix::console::definesAlias(configBefore, intent.alias) ||
                   vornix::console::definesAlias(autoexecBefore, intent.alias)))) {
    fail("a key or alias name in use was written again");
  }
  if (weapons) {
    const std::string ending = "\r\n\r\n" + autoexecBefore;
    if (!autoexec.ends_with(ending)) {
      fail("the old autoexec text was changed");
    }
    checkSaid(checkLine(std::string_view(autoexec).substr(0, autoexec.size() - ending.size()),
                        Kind::Alias, intent.alias, &intent.aliasCommands),
              intent.message);
  }
  std::string_view added = std::string_view(config).substr(configBefore.size());
  if (!configBefore.empty() && !configBefore.ends_with('\n') && !added.starts_with("\r\n")) {
    fail("a bind line joined to the line before it");
  }
  const std::string_view body =
      checkLine(added, Kind::Bind, intent.key, weapons ? nullptr : &intent.bindCommands);
  if (weapons && body != intent.alias) {
    fail("the key is not bound to the alias");
  }
  if (!weapons) {
    checkSaid(body, intent.message);
  }
  if (!vornix::console::keyOf(intent.key)) {
    fail("a bind of something that is no key");
  }
  const ComposerState& s = session.composer().state();
  for (const vornix::LoadoutSlot& slot : vornix::kLoadout) {
    if (!(s.*slot.fragment).text.empty()) {
      fail("a code field is not empty after an insertion");
    }
  }
}

const FieldEntry& pick(vornix::fuzz::Input& input, const std::vector<const FieldEntry*>& entries) {
  return *entries[input.byte() % entries.size()];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vornix::fuzz::Input input(data, size);
  vornix::testing::SilentInteraction interaction;
  vornix::Session session(interaction, interaction);
  vornix::Composer& composer = session.composer();
  while (!input.empty()) {
    switch (input.byte() % 6) {
      case 0: {
        const std::string autoexecBefore(session.autoexec().text());
        const std::string configBefore(session.config().text());
        const Intent intent = intentOf(composer.state());
        const FieldEntry& entry = pick(input, controls().all);
        if (composer.click(entry.name) && !vornix::takes(entry.role, vornix::Action::Click)) {
          fail("a click taken by a control that takes none");
        }
        if (entry.name == "ins") {
          checkInsertion(autoexecBefore, configBefore, intent, session);
        }
        break;
      }
      case 1: {
        const FieldEntry& entry = pick(input, controls().chosen);
        const auto& state = composer.state();
        const auto& entries =
            std::holds_alternative<vornix::Selector ComposerState::*>(entry.field)
                ? (state.*std::get<vornix::Selector ComposerState::*>(entry.field)).entries
                : (state.*std::get<vornix::ListBox ComposerState::*>(entry.field)).entries;
        if (!entries.empty()) {
          const std::string chosen = entries[input.byte() % entries.size()];
          composer.choose(entry.name, chosen);
        }
        break;
      }
      case 2: {
        const FieldEntry& entry = pick(input, controls().all);
        if (composer.type(entry.name, input.text(40)) &&
            !vornix::takes(entry.role, vornix::Action::Type)) {
          fail("typing taken by a control that takes none");
        }
        break;
      }
      case 3:
        composer.leave(pick(input, controls().leavable).name);
        break;
      case 4:
        (input.byte() % 2 == 0 ? session.autoexec() : session.config()).setText(input.text(200));
        break;
      default: {
        vornix::ScriptDocument& document =
            input.byte() % 2 == 0 ? session.autoexec() : session.config();
        const std::size_t at = document.text().empty() ? 0 : input.byte() % document.text().size();
        document.edit(at, 0, input.text(8));
        break;
      }
    }
    checkState(composer.state());
  }
  return 0;
}
