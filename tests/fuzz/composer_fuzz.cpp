// Arbitrary sequences of user actions on scripts of arbitrary bytes: no crash, no assertion, the
// state's rules hold after every action, and every line Insert writes is read by the game as the
// alias or bind the player meant, with a name and key that no script used before.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"
#include "core/console.h"
#include "core/definitions.h"
#include "core/game_names.h"
#include "core/price.h"
#include "core/session.h"
#include "fuzz_input.h"
#include "support/silent_interaction.h"

namespace {

using vornix::ComposerState;

constexpr std::array kClickable = {"Check6",     "Check1",   "Check5",   "custom_option",
                                   "pre_option", "Command1", "Command2", "radioclear",
                                   "Command3",   "ins"};
constexpr std::array kSelectors = {
    "key_select",    "key2_select",  "key3_select", "weapon_select", "pistol_select",
    "clip_select",   "item_select",  "conc_select", "he_select",     "nv_select",
    "directed_chat", "topic_select", "radio",       "message_select"};
constexpr std::array kTypable = {"alias",       "message",       "key_select",    "key2_select",
                                 "key3_select", "weapon_select", "pistol_select", "directed_chat"};
constexpr std::array kLeavable = {"alias", "key_select", "key2_select", "key3_select"};

void fail(const char* rule) {
  std::fprintf(stderr, "broken rule: %s\n", rule);
  std::abort();
}

void checkState(const ComposerState& s) {
  const int enabledKeys =
      int{s.key_select.enabled} + int{s.key2_select.enabled} + int{s.key3_select.enabled};
  if (enabledKeys > 1) {
    fail("more than one key selector enabled");
  }
  const int sum = vornix::readPrice(s.weapon_cost.text) + vornix::readPrice(s.pistol_cost.text) +
                  vornix::readPrice(s.clip_cost.text) + vornix::readPrice(s.kevlar_cost.text) +
                  vornix::readPrice(s.conc_cost.text) + vornix::readPrice(s.he_cost.text) +
                  vornix::readPrice(s.nv_cost.text);
  if (s.total_cost.enabled && vornix::readPrice(s.total_cost.text) != sum) {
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
};

Intent intentOf(const ComposerState& s) {
  const bool weapons = s.Check6.checked || !(s.Check1.checked || s.Check5.checked);
  const bool chat = s.Check1.checked;
  const bool radio = s.Check5.checked;
  Intent intent;
  intent.alias = s.alias.text;
  intent.key = weapons         ? s.key_select.text
               : chat && radio ? s.key2_select.text
               : chat          ? s.bind2_code.text
                               : s.bind3_code.text;
  std::vector<std::string> commands;
  if (weapons) {
    for (const auto* code : {&s.weapon_code, &s.pistol_code, &s.clip_code, &s.kevlar_code,
                             &s.conc_code, &s.he_code, &s.nv_code}) {
      appendCommands(code->text, commands);
    }
    if (chat && !radio) {
      commands.emplace_back("menuselect 0");
    }
  }
  if (chat) {
    const auto say =
        vornix::catalogue::findValue(vornix::catalogue::directions(), s.directed_chat.text);
    commands.emplace_back(trimmed(std::string(say.value_or("")) + s.message2.text));
  }
  if (radio) {
    appendCommands(
        vornix::catalogue::findValue(vornix::catalogue::radioCommands(), s.radio.text).value_or(""),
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
    checkLine(std::string_view(autoexec).substr(0, autoexec.size() - ending.size()), Kind::Alias,
              intent.alias, &intent.aliasCommands);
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
  if (!vornix::console::keyOf(intent.key)) {
    fail("a bind of something that is no key");
  }
  const ComposerState& s = session.composer().state();
  for (const auto* code : {&s.weapon_code, &s.pistol_code, &s.clip_code, &s.kevlar_code,
                           &s.conc_code, &s.he_code, &s.nv_code}) {
    if (!code->text.empty()) {
      fail("a code field is not empty after an insertion");
    }
  }
}

template <typename Names>
const char* pick(vornix::fuzz::Input& input, const Names& names) {
  return names[input.byte() % names.size()];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vornix::fuzz::Input input(data, size);
  vornix::testing::SilentInteraction interaction;
  vornix::Session session(interaction);
  vornix::Composer& composer = session.composer();
  while (!input.empty()) {
    switch (input.byte() % 6) {
      case 0: {
        const std::string autoexecBefore(session.autoexec().text());
        const std::string configBefore(session.config().text());
        const Intent intent = intentOf(composer.state());
        const std::string_view name = pick(input, kClickable);
        composer.click(name);
        if (name == std::string_view("ins")) {
          checkInsertion(autoexecBefore, configBefore, intent, session);
        }
        break;
      }
      case 1: {
        const char* name = pick(input, kSelectors);
        const auto* entry = vornix::findField(name);
        const auto& state = composer.state();
        const auto& entries =
            std::holds_alternative<vornix::Selector ComposerState::*>(entry->field)
                ? (state.*std::get<vornix::Selector ComposerState::*>(entry->field)).entries
                : (state.*std::get<vornix::ListBox ComposerState::*>(entry->field)).entries;
        if (!entries.empty()) {
          const std::string chosen = entries[input.byte() % entries.size()];
          composer.choose(name, chosen);
        }
        break;
      }
      case 2: {
        const char* name = pick(input, kTypable);
        composer.type(name, input.text(40));
        break;
      }
      case 3:
        composer.leave(pick(input, kLeavable));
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
