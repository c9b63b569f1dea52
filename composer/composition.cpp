/*
 * Reads a key's binding back into a Composition, and replays a Composition into the composer as a
 * user would. compositionOf walks the binding's commands once with a CommandCursor, in the order
 * the composer writes them: loadout purchases (only when the binding names an alias), menu
 * closing, chat, radio, then the wait tail. compose unticks every ticked switch, clicks Command3,
 * ticks each kind and fills its tab, typing the key last. Its `&&` chain stops at the first step
 * the composer refuses.
 */
#include "composer/composition.h"

#include <span>
#include <string_view>
#include <vector>

#include "composer/bind_kinds.h"
#include "composer/selector_lists.h"
#include "game/catalogue.h"
#include "game/key_uses.h"

namespace vornix {
namespace {

// Bit n is row n of bindKinds(). compose ticks switches by row index but tests these constants, so
// the two must name the same rows.
constexpr KindSet kWeapons = 1U << 0;
constexpr KindSet kChat = 1U << 1;
constexpr KindSet kRadio = 1U << 2;

// Reads the binding's commands from the front, one fragment at a time.
class CommandCursor {
 public:
  explicit CommandCursor(std::span<const std::string> commands) : commands_(commands) {}

  // Takes the fragment's commands where they come next.
  bool take(std::string_view fragment) {
    // All or nothing: on an empty list, too few commands left or a mismatch, at_ stays put. With
    // commands {a, b, c} at 1, a fragment giving {b, c} moves at_ to 3.
    const std::vector<std::string> wanted = console::comparedCommands(fragment);
    if (wanted.empty() || wanted.size() > commands_.size() - at_ ||
        !std::equal(wanted.begin(), wanted.end(), commands_.begin() + static_cast<long>(at_))) {
      return false;
    }
    at_ += wanted.size();
    return true;
  }

  // The purchase of the table whose fragment comes next, the longest where several do.
  std::optional<std::string_view> takePurchase(std::span<const catalogue::Purchase> table) {
    // Each purchase is tried from the same start and the cursor is rewound after it. The strict
    // `>` keeps the first of equally long matches. With no match, at_ ends where it began and
    // nothing is returned.
    const catalogue::Purchase* longest = nullptr;
    const std::size_t from = at_;
    std::size_t longestEnd = from;
    for (const catalogue::Purchase& purchase : table) {
      if (take(purchase.fragment) && at_ > longestEnd) {
        longest = &purchase;
        longestEnd = at_;
      }
      at_ = from;
    }
    at_ = longestEnd;
    return longest == nullptr ? std::nullopt : std::optional(longest->entry);
  }

  [[nodiscard]] const std::string* next() const {
    return at_ < commands_.size() ? &commands_[at_] : nullptr;
  }
  void skip() { ++at_; }
  [[nodiscard]] bool atEnd() const { return at_ == commands_.size(); }

 private:
  std::span<const std::string> commands_;
  std::size_t at_ = 0;
};

// The predefined message written so, if one is: its topic and entry.
std::optional<std::pair<std::string_view, std::string_view>> predefinedMessage(
    std::string_view written) {
  for (const catalogue::Topic& topic : catalogue::topics()) {
    for (const std::string_view message : topic.messages) {
      if (catalogue::writtenMessage(message) == written) {
        return std::pair{topic.name, message};
      }
    }
  }
  return std::nullopt;
}

// The first direction whose value prefixes the command wins. What follows it becomes a predefined
// topic and entry when it matches a message's written form, else the typed message.
bool takeChat(CommandCursor& cursor, Composition& composition) {
  const std::string* command = cursor.next();
  if (command == nullptr) {
    return false;
  }
  for (const catalogue::Pair& direction : catalogue::directions()) {
    if (command->starts_with(direction.value)) {
      const std::string said = command->substr(direction.value.size());
      composition.direction = direction.entry;
      if (const auto predefined = predefinedMessage(said)) {
        composition.topic = predefined->first;
        composition.message = predefined->second;
      } else {
        composition.message = said;
      }
      cursor.skip();
      return true;
    }
  }
  return false;
}

bool takeRadio(CommandCursor& cursor, Composition& composition) {
  for (const catalogue::Pair& radio : catalogue::radioCommands()) {
    if (cursor.take(radio.value)) {
      composition.radio = radio.entry;
      return true;
    }
  }
  return false;
}

bool isTicked(const Composer& composer, const BindKind& kind) {
  return (composer.state().*kind.bindSwitch).checked;
}

}  // namespace

// Slots start as "None Selected", so a slot whose purchase is not found reads as none; compose
// skips choosing those.
std::optional<Composition> compositionOf(const console::KeyBinding& binding) {
  Composition composition{.key = console::selectorTextFor(binding.key)};
  composition.loadout.fill(std::string(kNoneSelected));
  CommandCursor cursor(binding.commands);
  if (!binding.aliasName.empty()) {
    composition.kinds |= kWeapons;
    composition.alias = binding.aliasName;
    for (std::size_t slot = 0; slot < kLoadout.size(); ++slot) {
      if (const auto entry = cursor.takePurchase(kLoadout.at(slot).purchases())) {
        composition.loadout.at(slot) = *entry;
      }
    }
    // The menu closing is optional: its result is ignored and the cursor only moves when it
    // matches.
    cursor.take("menuselect 0");
  }
  if (takeChat(cursor, composition)) {
    composition.kinds |= kChat;
  }
  if (takeRadio(cursor, composition)) {
    composition.kinds |= kRadio;
  }
  cursor.take("wait; slot10; wait; slot10");
  // A binding with no recognised kind, or with commands left over, is not one the composer writes.
  if (composition.kinds == 0 || !cursor.atEnd()) {
    return std::nullopt;
  }
  return composition;
}

// Once a step fails, `done` short-circuits every later click, type and choose, so the window stops
// where it was refused.
bool compose(Composer& composer, const Composition& composition) {
  const auto kinds = bindKinds();
  bool done = true;
  for (const BindKind& kind : kinds) {
    if (isTicked(composer, kind)) {
      done = done && composer.click(kind.switchName);
    }
  }
  done = done && composer.click("Command3");
  for (std::size_t row = 0; row < kinds.size(); ++row) {
    if ((composition.kinds & (1U << row)) != 0) {
      done = done && composer.click(kinds[row].switchName);
    }
  }
  if ((composition.kinds & kWeapons) != 0) {
    done = done && composer.type("alias", composition.alias);
    for (std::size_t slot = 0; slot < kLoadout.size(); ++slot) {
      const std::string& entry = composition.loadout.at(slot);
      done = done &&
             (entry == kNoneSelected || composer.choose(kLoadout.at(slot).selectorName, entry));
    }
  }
  if ((composition.kinds & kChat) != 0) {
    done = done && composer.choose("directed_chat", composition.direction);
    if (composition.topic.empty()) {
      done =
          done && composer.click("custom_option") && composer.type("message", composition.message);
    } else {
      done = done && composer.click("pre_option") &&
             composer.choose("topic_select", composition.topic) &&
             composer.choose("message_select", composition.message);
    }
  }
  if ((composition.kinds & kRadio) != 0) {
    done = done && composer.choose("radio", composition.radio);
  }
  // The key goes into whichever key selector the ticked switches leave enabled; with none enabled,
  // the composition fails.
  const auto keySelector = composer.activeKeySelector();
  // Leaving the selector runs its focus-leaving handler, as when a user tabs out after typing the
  // key.
  return done && keySelector && composer.type(*keySelector, composition.key) &&
         composer.leave(*keySelector);
}

}  // namespace vornix
