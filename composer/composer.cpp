/*
 * Holds the window's state and drives it through a table that maps each control name to a state
 * member, a role, and handlers for Change, Click and lost focus. The table is built once from the
 * bind kinds: first their switches, then each tab with its clear button, then the conflict fields
 * and the Insert and Clear All buttons. A user action looks the control up by name and refuses it
 * unless the control is enabled and its role takes that action. It then writes through write,
 * which runs the Change handler only when the value really changes, and then runs the Click
 * handler. Handlers write through the same setters, so one change can cascade until a write finds
 * its value already in place.
 */
#include "composer/composer.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "composer/bind_kinds.h"

namespace vornix {

using S = ComposerState;
using C = Composer;

// The bind kinds' switches, then each kind's tab with its clear button, then the rest of the
// window's controls.
struct FieldTableBuilder {
  // findField and entryOf return the first entry that matches, so this order decides which entry
  // answers for a name or a field.
  static std::vector<FieldEntry> build() {
    std::vector<FieldEntry> table;
    for (const BindKind& kind : bindKinds()) {
      table.push_back({.name = kind.switchName,
                       .field = kind.bindSwitch,
                       .role = Role::Switched,
                       .onChange = kind.onSwitch});
    }
    for (const BindKind& kind : bindKinds()) {
      table.insert(table.end(), kind.tab.begin(), kind.tab.end());
      table.push_back({.name = kind.clearName,
                       .field = kind.clearButton,
                       .role = Role::Clicked,
                       .onClick = kind.clear});
    }
    // These fields carry no handlers, so writing them runs nothing.
    const std::array kBelowTabs = {
        // Conflict checks.
        FieldEntry{.name = "alerror", .field = &S::aliasSearch},
        FieldEntry{.name = "error", .field = &S::keySearch},
        FieldEntry{.name = "error2", .field = &S::chatKeySearch},
        FieldEntry{.name = "error3", .field = &S::aliasRefused},
        FieldEntry{.name = "error4", .field = &S::keyRefused},
        FieldEntry{.name = "search", .field = &S::aliasRefusalStands},
        // Below the tabs.
        FieldEntry{.name = "ins",
                   .field = &S::insertButton,
                   .role = Role::Clicked,
                   .onClick = &C::insertAliasAndBind},
        FieldEntry{.name = "Command3",
                   .field = &S::clearAllButton,
                   .role = Role::Clicked,
                   .onClick = &C::clearAllFields},
    };
    table.insert(table.end(), kBelowTabs.begin(), kBelowTabs.end());
    return table;
  }
};

// Which event of which control runs which handler. A write that does not change a value runs
// nothing; choosing an entry also counts as a change of the selector's text.
std::span<const FieldEntry> fieldTable() {
  static const std::vector<FieldEntry> kTable = FieldTableBuilder::build();
  return kTable;
}

const FieldEntry* findField(std::string_view name) {
  const auto table = fieldTable();
  const auto it = std::find_if(table.begin(), table.end(),
                               [name](const FieldEntry& entry) { return entry.name == name; });
  return it == table.end() ? nullptr : &*it;
}

// Every field written through write must have an entry, or the assert trips.
const FieldEntry& entryOf(const FieldRef& field) {
  const auto table = fieldTable();
  const auto it = std::find_if(table.begin(), table.end(),
                               [&field](const FieldEntry& entry) { return entry.field == field; });
  assert(it != table.end());
  return *it;
}

namespace {

bool isEnabled(const ComposerState& state, const FieldRef& field) {
  return std::visit([&state](auto member) { return (state.*member).enabled; }, field);
}

}  // namespace

// Precondition: each startup list names a control in the table whose field is a Selector; std::get
// throws std::bad_variant_access otherwise. Entries are assigned directly, so no handler runs.
Composer::Composer(ScriptDocument& autoexec, ScriptDocument& config, ComposerFeedback& feedback)
    : autoexec_(autoexec), config_(config), feedback_(feedback) {
  for (const StartupList& list : startupLists()) {
    auto& selector = state_.*std::get<Selector ComposerState::*>(findField(list.selector)->field);
    selector.entries.assign(list.entries.begin(), list.entries.end());
  }
  for (const LoadoutSlot& slot : kLoadout) {
    (state_.*slot.selector).entries = startupEntries(slot);
  }
}

void Composer::run(Handler handler) {
  if (handler != nullptr) {
    (this->*handler)();
  }
}

void Composer::runFor(FieldRef field, Handler FieldEntry::*event) {
  run(entryOf(field).*event);
}

// The one rule for writes: a write that changes nothing runs nothing; a change runs the Change
// handler that the field table names.
template <typename Field, typename Value>
void Composer::write(Field ComposerState::*field, Value Field::*part, Value value) {
  // An equal value returns before anything runs, which is also what ends a cascade of handlers
  // writing values already in place.
  if ((state_.*field).*part == value) {
    return;
  }
  (state_.*field).*part = std::move(value);
  // The handler runs after the value is stored, so it reads the new value.
  runFor(field, &FieldEntry::onChange);
}

void Composer::setText(Text ComposerState::*field, std::string value) {
  write(field, &Text::text, std::move(value));
}

void Composer::setSelectorText(Selector ComposerState::*field, std::string value) {
  write(field, &Selector::text, std::move(value));
}

void Composer::setChecked(Toggle ComposerState::*field, bool checked) {
  write(field, &Toggle::checked, checked);
}

void Composer::setEnabled(std::initializer_list<FieldRef> fields, bool enabled) {
  setEnabled(std::span(fields.begin(), fields.end()), enabled);
}

// The flag is written directly and no handler runs.
void Composer::setEnabled(std::span<const FieldRef> fields, bool enabled) {
  for (const FieldRef& field : fields) {
    std::visit([this, enabled](auto member) { (state_.*member).enabled = enabled; }, field);
  }
}

// Typed and Chosen controls both take typed text, only Chosen ones take a choice, and Display
// controls take no action.
bool takes(Role role, Action action) {
  switch (action) {
    case Action::Type:
      return role == Role::Typed || role == Role::Chosen;
    case Action::Choose:
      return role == Role::Chosen;
    case Action::Click:
      return role == Role::Clicked || role == Role::Switched || role == Role::Option;
  }
  return false;
}

// The control of that name, if the user can take that action on it now.
const FieldEntry* Composer::usable(std::string_view control, Action action) const {
  const FieldEntry* entry = findField(control);
  if (entry == nullptr || !isEnabled(state_, entry->field) || !takes(entry->role, action)) {
    return nullptr;
  }
  return entry;
}

bool Composer::type(std::string_view control, std::string text) {
  const FieldEntry* entry = usable(control, Action::Type);
  if (entry == nullptr) {
    return false;
  }
  // A Chosen control whose field is neither a text nor a selector takes no typed text.
  if (const auto* textField = std::get_if<Text ComposerState::*>(&entry->field)) {
    setText(*textField, std::move(text));
    return true;
  }
  if (const auto* selector = std::get_if<Selector ComposerState::*>(&entry->field)) {
    setSelectorText(*selector, std::move(text));
    return true;
  }
  return false;
}

// The entry must match one of the list's entries exactly. For a selector, the text change runs
// Change only if the text differs; Click then runs every time, so choosing the entry already shown
// runs Click alone.
bool Composer::choose(std::string_view control, std::string_view entryText) {
  const FieldEntry* entry = usable(control, Action::Choose);
  if (entry == nullptr) {
    return false;
  }
  if (const auto* selector = std::get_if<Selector ComposerState::*>(&entry->field)) {
    const auto& entries = (state_.*(*selector)).entries;
    if (std::find(entries.begin(), entries.end(), entryText) == entries.end()) {
      return false;
    }
    setSelectorText(*selector, std::string(entryText));
  } else if (const auto* list = std::get_if<ListBox ComposerState::*>(&entry->field)) {
    auto& box = state_.*(*list);
    const auto it = std::find(box.entries.begin(), box.entries.end(), entryText);
    if (it == box.entries.end()) {
      return false;
    }
    box.chosen = static_cast<std::size_t>(it - box.entries.begin());
  }
  run(entry->onClick);
  return true;
}

bool Composer::click(std::string_view control) {
  const FieldEntry* entry = usable(control, Action::Click);
  if (entry == nullptr) {
    return false;
  }
  // A switch flips through setChecked, so its kind's Change handler runs and no Click handler
  // does.
  if (entry->role == Role::Switched) {
    const auto toggle = std::get<Toggle ComposerState::*>(entry->field);
    setChecked(toggle, !(state_.*toggle).checked);
    return true;
  }
  if (entry->role == Role::Option) {
    selectOption(std::get<Toggle ComposerState::*>(entry->field));
  }
  run(entry->onClick);
  return true;
}

// Selecting one option deselects the others, which runs nothing.
void Composer::selectOption(Toggle ComposerState::*option) {
  // The clicked option stays checked even if it already was; every other option is unchecked.
  for (const FieldEntry& entry : fieldTable()) {
    if (entry.role == Role::Option) {
      const auto toggle = std::get<Toggle ComposerState::*>(entry.field);
      (state_.*toggle).checked = toggle == option;
    }
  }
}

// The left control's lost-focus handler runs only when the click told the user nothing, judged by
// the message count.
bool Composer::clickLeaving(std::string_view left, std::string_view clicked) {
  const std::size_t toldBefore = messagesTold_;
  const bool taken = click(clicked);
  if (messagesTold_ == toldBefore) {
    leave(left);
  }
  return taken;
}

void Composer::tell(std::string_view text, MessageIcon icon) {
  ++messagesTold_;
  feedback_.message(text, icon);
}

// Unlike the user actions, leaving does not require the control to be enabled; it returns false
// when the name is unknown or has no lost-focus handler.
bool Composer::leave(std::string_view control) {
  const FieldEntry* entry = findField(control);
  if (entry == nullptr || entry->onLostFocus == nullptr) {
    return false;
  }
  run(entry->onLostFocus);
  return true;
}

}  // namespace vornix
