/*
 * Drives the window's controls without a window. A static table ties each control's name to a
 * member of ComposerState and to its Change, Click and LostFocus handlers. type, choose, click and
 * leave find a control by name, turn down an unknown control and, except for leave, a disabled
 * one, then update the state and run the handler the table names. Every value write goes through
 * one template, so only a real change runs a Change handler. setEnabled sets flags directly and
 * runs nothing. The constructor fills the selectors' start-up lists from the catalogue.
 */
#include "core/composer.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "core/catalogue.h"

namespace vornix {

using S = ComposerState;
using C = Composer;

// Which event of which control runs which handler. A write that does not change a value runs
// nothing; choosing an entry also counts as a change of the selector's text.
std::span<const FieldEntry> fieldTable() {
  // Built once on first use. After the name and the field, the handlers follow by position:
  // Change, Click, LostFocus. Any left out are null, so that event runs nothing. A selector with
  // both Change and Click, such as key_select, runs its handler twice when a different entry is
  // chosen.
  static const std::array kTable = {
      // Bind types.
      FieldEntry{"Check6", &S::Check6, &C::check6Click},
      FieldEntry{"Check1", &S::Check1, &C::check1Click},
      FieldEntry{"Check5", &S::Check5, &C::check5Click},
      // "Bind Weapons" tab.
      FieldEntry{"alias", &S::alias, &C::aliasChange, nullptr, &C::aliasLostFocus},
      FieldEntry{"key_select", &S::key_select, &C::keySelectChange, &C::keySelectChange,
                 &C::keySelectLostFocus},
      FieldEntry{"weapon_select", &S::weapon_select, nullptr, &C::weaponSelectClick},
      FieldEntry{"pistol_select", &S::pistol_select, nullptr, &C::pistolSelectClick},
      FieldEntry{"clip_select", &S::clip_select, nullptr, &C::clipSelectClick},
      FieldEntry{"item_select", &S::item_select, nullptr, &C::itemSelectClick},
      FieldEntry{"conc_select", &S::conc_select, nullptr, &C::concSelectClick},
      FieldEntry{"he_select", &S::he_select, nullptr, &C::heSelectClick},
      FieldEntry{"nv_select", &S::nv_select, nullptr, &C::nvSelectClick},
      FieldEntry{"weapon_code", &S::weapon_code},
      FieldEntry{"pistol_code", &S::pistol_code},
      FieldEntry{"clip_code", &S::clip_code},
      FieldEntry{"kevlar_code", &S::kevlar_code},
      FieldEntry{"conc_code", &S::conc_code},
      FieldEntry{"he_code", &S::he_code},
      FieldEntry{"nv_code", &S::nv_code},
      FieldEntry{"weapon_cost", &S::weapon_cost},
      FieldEntry{"pistol_cost", &S::pistol_cost},
      FieldEntry{"clip_cost", &S::clip_cost},
      FieldEntry{"kevlar_cost", &S::kevlar_cost},
      FieldEntry{"conc_cost", &S::conc_cost},
      FieldEntry{"he_cost", &S::he_cost},
      FieldEntry{"nv_cost", &S::nv_cost},
      FieldEntry{"total_cost", &S::total_cost},
      FieldEntry{"Label15", &S::Label15},
      FieldEntry{"Label16", &S::Label16},
      FieldEntry{"Label1", &S::Label1},
      FieldEntry{"Label25", &S::Label25},
      FieldEntry{"Label2", &S::Label2},
      FieldEntry{"Label3", &S::Label3},
      FieldEntry{"Label4", &S::Label4},
      FieldEntry{"Label5", &S::Label5},
      FieldEntry{"Label6", &S::Label6},
      FieldEntry{"Label7", &S::Label7},
      FieldEntry{"Label8", &S::Label8},
      FieldEntry{"Label24", &S::Label24},
      FieldEntry{"Label9", &S::Label9},
      FieldEntry{"Label10", &S::Label10},
      FieldEntry{"Label11", &S::Label11},
      FieldEntry{"Label12", &S::Label12},
      FieldEntry{"Label13", &S::Label13},
      FieldEntry{"Label14", &S::Label14},
      FieldEntry{"Command1", &S::Command1, nullptr, &C::command1Click},
      // "Bind Chat" tab.
      FieldEntry{"directed_chat", &S::directed_chat, nullptr, &C::directedChatClick},
      FieldEntry{"key2_select", &S::key2_select, &C::key2SelectChange, &C::key2SelectChange,
                 &C::key2SelectLostFocus},
      FieldEntry{"custom_option", &S::custom_option, nullptr, &C::customOptionClick},
      FieldEntry{"pre_option", &S::pre_option, nullptr, &C::preOptionClick},
      FieldEntry{"message", &S::message, &C::messageChange},
      FieldEntry{"topic_select", &S::topic_select, nullptr, &C::topicSelectClick},
      FieldEntry{"message_select", &S::message_select, nullptr, &C::messageSelectClick},
      FieldEntry{"directed_code", &S::directed_code},
      FieldEntry{"message2", &S::message2},
      FieldEntry{"bind2_code", &S::bind2_code},
      FieldEntry{"Label18", &S::Label18},
      FieldEntry{"Label23", &S::Label23},
      FieldEntry{"Label21", &S::Label21},
      FieldEntry{"Frame1", &S::Frame1},
      FieldEntry{"Frame2", &S::Frame2},
      FieldEntry{"Command2", &S::Command2, nullptr, &C::command2Click},
      // "Bind Radio" tab.
      FieldEntry{"radio", &S::radio, nullptr, &C::radioClick},
      FieldEntry{"key3_select", &S::key3_select, nullptr, nullptr, &C::key3SelectLostFocus},
      FieldEntry{"radiocode", &S::radiocode},
      FieldEntry{"bind3_code", &S::bind3_code},
      FieldEntry{"Label22", &S::Label22},
      FieldEntry{"Label19", &S::Label19},
      FieldEntry{"radioclear", &S::radioclear, nullptr, &C::radioclearClick},
      // Conflict checks.
      FieldEntry{"alerror", &S::alerror},
      FieldEntry{"error", &S::error},
      FieldEntry{"error2", &S::error2},
      FieldEntry{"error3", &S::error3},
      FieldEntry{"error4", &S::error4},
      FieldEntry{"search", &S::search},
      // Below the tabs.
      FieldEntry{"ins", &S::ins, nullptr, &C::insClick},
      FieldEntry{"Command3", &S::Command3, nullptr, &C::command3Click},
  };
  // The span views the static array, so it stays valid for the whole run.
  return kTable;
}

// A linear search that returns the first row with that name, or null for an unknown name, which
// the public entry points turn into false.
const FieldEntry* findField(std::string_view name) {
  const auto table = fieldTable();
  const auto it = std::find_if(table.begin(), table.end(),
                               [name](const FieldEntry& entry) { return entry.name == name; });
  return it == table.end() ? nullptr : &*it;
}

namespace {

// Matches by member pointer, so any field given to runFor needs a row in the table; the assert
// checks this in debug builds.
const FieldEntry& entryOf(const FieldRef& field) {
  const auto table = fieldTable();
  const auto it = std::find_if(table.begin(), table.end(),
                               [&field](const FieldEntry& entry) { return entry.field == field; });
  assert(it != table.end());
  return *it;
}

// Each kind of field the variant can point at carries an enabled flag, so one generic lambda
// serves them all.
bool isEnabled(const ComposerState& state, const FieldRef& field) {
  return std::visit([&state](auto member) { return (state.*member).enabled; }, field);
}

}  // namespace

// Each start-up name must name a selector row: findField must find it, and std::get throws if the
// field is of another kind.
Composer::Composer(ScriptDocument& autoexec, ScriptDocument& config, Interaction& interaction)
    : autoexec_(autoexec), config_(config), interaction_(interaction) {
  for (const std::string_view name : catalogue::startupOrder()) {
    const auto entries = catalogue::startupEntries(name);
    auto& selector = state_.*std::get<Selector ComposerState::*>(findField(name)->field);
    // The entries are assigned directly rather than through write, so no handler runs while the
    // composer is built.
    selector.entries.assign(entries.begin(), entries.end());
  }
}

// A null handler means the table gives the event none.
void Composer::run(Handler handler) {
  if (handler != nullptr) {
    (this->*handler)();
  }
}

// `event` names which of the row's three handler members to run.
void Composer::runFor(FieldRef field, Handler FieldEntry::*event) {
  run(entryOf(field).*event);
}

// The one rule for writes: a write that changes nothing runs nothing; a change runs the Change
// handler that the field table names.
template <typename Field, typename Value>
void Composer::write(Field ComposerState::*field, Value Field::*part, Value value) {
  // Writing a value equal to the current one returns here: setText with "0" on a price already
  // showing "0" runs no Change handler.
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

// Flags are set whether or not they change, and no handler runs.
void Composer::setEnabled(std::initializer_list<FieldRef> fields, bool enabled) {
  for (const FieldRef& field : fields) {
    std::visit([this, enabled](auto member) { (state_.*member).enabled = enabled; }, field);
  }
}

// Only text fields and selectors take typing. A selector's text may become any string, not only a
// listed entry, whereas choose allows only listed entries.
bool Composer::type(std::string_view control, std::string text) {
  const FieldEntry* entry = findField(control);
  if (entry == nullptr || !isEnabled(state_, entry->field)) {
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
  const FieldEntry* entry = findField(control);
  if (entry == nullptr || !isEnabled(state_, entry->field)) {
    return false;
  }
  if (const auto* selector = std::get_if<Selector ComposerState::*>(&entry->field)) {
    // The text must match an entry exactly; otherwise nothing changes and no handler runs.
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
    // With duplicate entries the first match is the one chosen.
    box.chosen = static_cast<std::size_t>(it - box.entries.begin());
  } else {
    return false;
  }
  // The Click handler runs even when the same entry is chosen again and the write itself ran
  // nothing.
  run(entry->onClick);
  return true;
}

bool Composer::click(std::string_view control) {
  const FieldEntry* entry = findField(control);
  if (entry == nullptr || !isEnabled(state_, entry->field)) {
    return false;
  }
  if (const auto* toggle = std::get_if<Toggle ComposerState::*>(&entry->field)) {
    if (entry->onChange != nullptr) {  // a switch: a click toggles it
      // The toggle goes through setChecked, so its Change handler, the switch's handler, runs only
      // because the value flips.
      setChecked(*toggle, !(state_.*(*toggle)).checked);
      return true;
    }
    // An option: selecting one deselects the other, which runs nothing.
    state_.custom_option.checked = *toggle == &ComposerState::custom_option;
    state_.pre_option.checked = *toggle == &ComposerState::pre_option;
    run(entry->onClick);
    return true;
  }
  // A plain control counts only with a Click handler, so a click on a label returns false.
  if (std::holds_alternative<Control ComposerState::*>(entry->field) && entry->onClick != nullptr) {
    run(entry->onClick);
    return true;
  }
  return false;
}

bool Composer::leave(std::string_view control) {
  const FieldEntry* entry = findField(control);
  // Unlike the other entry points, leaving does not look at the enabled flag; a control with a
  // LostFocus handler runs it whether or not it is enabled.
  if (entry == nullptr || entry->onLostFocus == nullptr) {
    return false;
  }
  run(entry->onLostFocus);
  return true;
}

}  // namespace vornix
