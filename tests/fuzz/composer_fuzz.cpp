// Arbitrary sequences of user actions on scripts of arbitrary bytes: no crash, no assertion, and
// the state's rules hold after every action.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/price.h"
#include "core/session.h"
#include "fuzz_input.h"
#include "support/silent_interaction.h"

namespace {

using vornix::ComposerState;

constexpr std::array kClickable = {"Check6", "Check1", "Check5",   "custom_option", "pre_option",
                                   "Command1", "Command2", "radioclear", "Command3",  "ins"};
constexpr std::array kSelectors = {"key_select",  "key2_select",   "key3_select", "weapon_select",
                                   "pistol_select", "clip_select", "item_select", "conc_select",
                                   "he_select",   "nv_select",     "directed_chat", "topic_select",
                                   "radio",       "message_select"};
constexpr std::array kTypable = {"alias",      "message",      "key_select",    "key2_select",
                                 "key3_select", "weapon_select", "pistol_select", "directed_chat"};
constexpr std::array kLeavable = {"alias", "key_select", "key2_select", "key3_select"};

void fail(const char* rule) {
  std::fprintf(stderr, "broken rule: %s\n", rule);
  std::abort();
}

void checkState(const ComposerState& s) {
  const int enabledKeys = int{s.key_select.enabled} + int{s.key2_select.enabled} +
                          int{s.key3_select.enabled};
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

// One whole console line: no line break, balanced quotes, one alias or bind command.
void checkLine(std::string_view line) {
  if (line.find_first_of("\r\n") != std::string_view::npos) {
    fail("a line break inside an inserted line");
  }
  if (!line.starts_with("alias \"") && !line.starts_with("bind \"")) {
    fail("an inserted line that is no alias or bind command");
  }
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ';' && !quoted) {
      fail("a second command outside the quotes");
    }
  }
  if (quoted) {
    fail("unbalanced double quotes");
  }
}

void checkInsertion(const std::string& autoexecBefore, const std::string& configBefore,
                    const vornix::Session& session) {
  const std::string& autoexec = session.autoexec().text();
  if (autoexec != autoexecBefore) {
    const std::string ending = "\r\n\r\n" + autoexecBefore;
    if (!autoexec.ends_with(ending)) {
      fail("the old autoexec text was changed");
    }
    checkLine(std::string_view(autoexec).substr(0, autoexec.size() - ending.size()));
  }
  const std::string& config = session.config().text();
  if (config != configBefore) {
    if (!config.starts_with(configBefore)) {
      fail("the old config text was changed");
    }
    std::string_view added = std::string_view(config).substr(configBefore.size());
    if (added.starts_with("\r\n")) {
      added.remove_prefix(2);
    }
    if (added.ends_with("\r\n")) {
      added.remove_suffix(2);
    }
    checkLine(added);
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
        const std::string autoexecBefore = session.autoexec().text();
        const std::string configBefore = session.config().text();
        const std::string_view name = pick(input, kClickable);
        composer.click(name);
        if (name == std::string_view("ins")) {
          checkInsertion(autoexecBefore, configBefore, session);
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
