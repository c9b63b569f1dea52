#include "composer/composer.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "game/catalogue.h"

namespace vornix {

using S = ComposerState;
using C = Composer;

// Each buy slot brings its selector, whose choice runs that slot's handler, and its fields.
struct FieldTableBuilder {
  template <std::size_t... slot>
  static void addLoadout(std::vector<FieldEntry>& table, std::index_sequence<slot...> /*slots*/) {
    (addSlot(table, kLoadout[slot], &C::loadoutSelectClick<slot>), ...);
  }

  static void addSlot(std::vector<FieldEntry>& table, const LoadoutSlot& slot, Handler choice) {
    table.push_back({.name = slot.selectorName,
                     .field = slot.selector,
                     .role = Role::chosen,
                     .onClick = choice});
    table.push_back({.name = slot.fragmentName, .field = slot.fragment});
    table.push_back({.name = slot.priceName, .field = slot.price, .role = Role::display});
    table.push_back({.name = slot.captionName, .field = slot.caption, .role = Role::display});
    table.push_back({.name = slot.dollarName, .field = slot.dollar, .role = Role::display});
  }

  static std::vector<FieldEntry> build() {
    // The controls above the loadout, then the loadout's, then the rest of the window's.
    const std::array kBeforeLoadout = {
        // Bind types.
        FieldEntry{.name = "Check6",
                   .field = &S::Check6,
                   .role = Role::switched,
                   .onChange = &C::check6Click},
        FieldEntry{.name = "Check1",
                   .field = &S::Check1,
                   .role = Role::switched,
                   .onChange = &C::check1Click},
        FieldEntry{.name = "Check5",
                   .field = &S::Check5,
                   .role = Role::switched,
                   .onChange = &C::check5Click},
        // "Bind Weapons" tab.
        FieldEntry{.name = "alias",
                   .field = &S::alias,
                   .role = Role::typed,
                   .onChange = &C::aliasChange,
                   .onLostFocus = &C::aliasLostFocus},
        FieldEntry{.name = "key_select",
                   .field = &S::key_select,
                   .role = Role::chosen,
                   .onChange = &C::keySelectChange,
                   .onClick = &C::keySelectChange,
                   .onLostFocus = &C::keySelectLostFocus},
        FieldEntry{.name = "Label15", .field = &S::Label15, .role = Role::display},
        FieldEntry{.name = "Label16", .field = &S::Label16, .role = Role::display},
    };

    const std::array kAfterLoadout = {
        FieldEntry{.name = "total_cost", .field = &S::total_cost, .role = Role::display},
        FieldEntry{.name = "Label7", .field = &S::Label7, .role = Role::display},
        FieldEntry{.name = "Label14", .field = &S::Label14, .role = Role::display},
        FieldEntry{.name = "Command1",
                   .field = &S::Command1,
                   .role = Role::clicked,
                   .onClick = &C::command1Click},
        // "Bind Chat" tab.
        FieldEntry{.name = "directed_chat",
                   .field = &S::directed_chat,
                   .role = Role::chosen,
                   .onClick = &C::directedChatClick},
        FieldEntry{.name = "key2_select",
                   .field = &S::key2_select,
                   .role = Role::chosen,
                   .onChange = &C::key2SelectChange,
                   .onClick = &C::key2SelectChange,
                   .onLostFocus = &C::key2SelectLostFocus},
        FieldEntry{.name = "custom_option",
                   .field = &S::custom_option,
                   .role = Role::option,
                   .onClick = &C::customOptionClick},
        FieldEntry{.name = "pre_option",
                   .field = &S::pre_option,
                   .role = Role::option,
                   .onClick = &C::preOptionClick},
        FieldEntry{.name = "message",
                   .field = &S::message,
                   .role = Role::typed,
                   .onChange = &C::messageChange},
        FieldEntry{.name = "topic_select",
                   .field = &S::topic_select,
                   .role = Role::chosen,
                   .onClick = &C::topicSelectClick},
        FieldEntry{.name = "message_select",
                   .field = &S::message_select,
                   .role = Role::chosen,
                   .onClick = &C::messageSelectClick},
        FieldEntry{.name = "directed_code", .field = &S::directed_code},
        FieldEntry{.name = "message2", .field = &S::message2},
        FieldEntry{.name = "bind2_code", .field = &S::bind2_code},
        FieldEntry{.name = "Label18", .field = &S::Label18, .role = Role::display},
        FieldEntry{.name = "Label23", .field = &S::Label23, .role = Role::display},
        FieldEntry{.name = "Label21", .field = &S::Label21, .role = Role::display},
        FieldEntry{.name = "Frame1", .field = &S::Frame1, .role = Role::display},
        FieldEntry{.name = "Frame2", .field = &S::Frame2, .role = Role::display},
        FieldEntry{.name = "Command2",
                   .field = &S::Command2,
                   .role = Role::clicked,
                   .onClick = &C::command2Click},
        // "Bind Radio" tab.
        FieldEntry{
            .name = "radio", .field = &S::radio, .role = Role::chosen, .onClick = &C::radioClick},
        FieldEntry{.name = "key3_select",
                   .field = &S::key3_select,
                   .role = Role::chosen,
                   .onLostFocus = &C::key3SelectLostFocus},
        FieldEntry{.name = "radiocode", .field = &S::radiocode},
        FieldEntry{.name = "bind3_code", .field = &S::bind3_code},
        FieldEntry{.name = "Label22", .field = &S::Label22, .role = Role::display},
        FieldEntry{.name = "Label19", .field = &S::Label19, .role = Role::display},
        FieldEntry{.name = "radioclear",
                   .field = &S::radioclear,
                   .role = Role::clicked,
                   .onClick = &C::radioclearClick},
        // Conflict checks.
        FieldEntry{.name = "alerror", .field = &S::alerror},
        FieldEntry{.name = "error", .field = &S::error},
        FieldEntry{.name = "error2", .field = &S::error2},
        FieldEntry{.name = "error3", .field = &S::error3},
        FieldEntry{.name = "error4", .field = &S::error4},
        FieldEntry{.name = "search", .field = &S::search},
        // Below the tabs.
        FieldEntry{.name = "ins", .field = &S::ins, .role = Role::clicked, .onClick = &C::insClick},
        FieldEntry{.name = "Command3",
                   .field = &S::Command3,
                   .role = Role::clicked,
                   .onClick = &C::command3Click},
    };

    std::vector<FieldEntry> table(kBeforeLoadout.begin(), kBeforeLoadout.end());
    addLoadout(table, std::make_index_sequence<kLoadout.size()>());
    table.insert(table.end(), kAfterLoadout.begin(), kAfterLoadout.end());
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

namespace {

const FieldEntry& entryOf(const FieldRef& field) {
  const auto table = fieldTable();
  const auto it = std::find_if(table.begin(), table.end(),
                               [&field](const FieldEntry& entry) { return entry.field == field; });
  assert(it != table.end());
  return *it;
}

bool isEnabled(const ComposerState& state, const FieldRef& field) {
  return std::visit([&state](auto member) { return (state.*member).enabled; }, field);
}

}  // namespace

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
  if ((state_.*field).*part == value) {
    return;
  }
  (state_.*field).*part = std::move(value);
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
  for (const FieldRef& field : fields) {
    std::visit([this, enabled](auto member) { (state_.*member).enabled = enabled; }, field);
  }
}

bool takes(Role role, Action action) {
  switch (action) {
    case Action::type:
      return role == Role::typed || role == Role::chosen;
    case Action::choose:
      return role == Role::chosen;
    case Action::click:
      return role == Role::clicked || role == Role::switched || role == Role::option;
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
  const FieldEntry* entry = usable(control, Action::type);
  if (entry == nullptr) {
    return false;
  }
  if (const auto* text_field = std::get_if<Text ComposerState::*>(&entry->field)) {
    setText(*text_field, std::move(text));
    return true;
  }
  if (const auto* selector = std::get_if<Selector ComposerState::*>(&entry->field)) {
    setSelectorText(*selector, std::move(text));
    return true;
  }
  return false;
}

bool Composer::choose(std::string_view control, std::string_view entryText) {
  const FieldEntry* entry = usable(control, Action::choose);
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
  const FieldEntry* entry = usable(control, Action::click);
  if (entry == nullptr) {
    return false;
  }
  if (entry->role == Role::switched) {
    const auto toggle = std::get<Toggle ComposerState::*>(entry->field);
    setChecked(toggle, !(state_.*toggle).checked);
    return true;
  }
  if (entry->role == Role::option) {
    selectOption(std::get<Toggle ComposerState::*>(entry->field));
  }
  run(entry->onClick);
  return true;
}

// Selecting one option deselects the others, which runs nothing.
void Composer::selectOption(Toggle ComposerState::*option) {
  for (const FieldEntry& entry : fieldTable()) {
    if (entry.role == Role::option) {
      const auto toggle = std::get<Toggle ComposerState::*>(entry.field);
      (state_.*toggle).checked = toggle == option;
    }
  }
}

bool Composer::leave(std::string_view control) {
  const FieldEntry* entry = findField(control);
  if (entry == nullptr || entry->onLostFocus == nullptr) {
    return false;
  }
  run(entry->onLostFocus);
  return true;
}

}  // namespace vornix
