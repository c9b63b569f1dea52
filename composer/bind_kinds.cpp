// The bind kinds and how Insert writes each combination of them.
#include "composer/bind_kinds.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <utility>

#include "composer/messages.h"
#include "game/catalogue.h"
#include "game/typed_text.h"

namespace vornix {
namespace {

using S = ComposerState;
using C = Composer;

constexpr KindSet kWeapons = 1U << 0;
constexpr KindSet kChat = 1U << 1;
constexpr KindSet kRadio = 1U << 2;

bool isAliasNamed(const ComposerState& state) {
  return !state.alias.text.empty();
}

bool isMessageReady(const ComposerState& state) {
  return (state.custom_option.checked || state.pre_option.checked) && !state.message2.text.empty();
}

// A radio text typed exactly as an entry counts as that entry; any other text is no command.
bool isRadioChosen(const ComposerState& state) {
  return catalogue::findValue(catalogue::radioCommands(), state.radio.text).has_value();
}

// A predefined message is written so that the game says it whole; only a typed one is checked.
Result<void> checkTypedMessage(const ComposerState& state) {
  return state.custom_option.checked ? checkChatMessage(state.message2.text)
                                     : Result<void>::success();
}

std::string chatFragment(const ComposerState& state) {
  return state.directed_code.text + state.message2.text;
}

std::string radioFragment(const ComposerState& state) {
  return state.radiocode.text;
}

}  // namespace

struct BindKindTables {
  // Each buy slot brings its selector, whose choice runs that slot's handler, and its fields.
  template <std::size_t... slot>
  static void addLoadout(std::vector<FieldEntry>& tab, std::index_sequence<slot...> /*slots*/) {
    (addSlot(tab, kLoadout[slot], &C::loadoutSelectClick<slot>), ...);
  }

  static void addSlot(std::vector<FieldEntry>& tab, const LoadoutSlot& slot, Handler choice) {
    tab.push_back({.name = slot.selectorName,
                   .field = slot.selector,
                   .role = Role::chosen,
                   .onClick = choice});
    tab.push_back({.name = slot.fragmentName, .field = slot.fragment});
    tab.push_back({.name = slot.priceName, .field = slot.price, .role = Role::display});
    tab.push_back({.name = slot.captionName, .field = slot.caption, .role = Role::display});
    tab.push_back({.name = slot.dollarName, .field = slot.dollar, .role = Role::display});
  }

  // The controls above the loadout, the loadout's, then those below it.
  static std::vector<FieldEntry> weaponsTab() {
    std::vector<FieldEntry> tab = {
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
    addLoadout(tab, std::make_index_sequence<kLoadout.size()>());
    tab.insert(tab.end(),
               {
                   FieldEntry{.name = "total_cost", .field = &S::total_cost, .role = Role::display},
                   FieldEntry{.name = "Label7", .field = &S::Label7, .role = Role::display},
                   FieldEntry{.name = "Label14", .field = &S::Label14, .role = Role::display},
               });
    return tab;
  }

  static std::vector<FieldRef> weaponsSwitched() {
    std::vector<FieldRef> switched = {&S::Command1,   &S::Label15, &S::Label16, &S::alias,
                                      &S::key_select, &S::Label7,  &S::Label14, &S::total_cost};
    for (const LoadoutSlot& slot : kLoadout) {
      switched.insert(switched.end(), {slot.selector, slot.caption, slot.dollar, slot.price});
    }
    return switched;
  }

  static std::vector<FieldEntry> chatTab() {
    return {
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
    };
  }

  static std::vector<FieldEntry> radioTab() {
    return {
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
    };
  }

  // In the order in which a ticked kind wins the key selector and its switch is unticked.
  static std::array<BindKind, 3> kinds() {
    return {
        BindKind{
            .switchName = "Check6",
            .bindSwitch = &S::Check6,
            .onSwitch = &C::bindSwitchClick<0>,
            .tab = weaponsTab(),
            .switched = weaponsSwitched(),
            .keySelector = &S::key_select,
            .clearName = "Command1",
            .clearButton = &S::Command1,
            .clear = &C::command1Click,
            .clearOnUntick = &C::resetWeaponsTab,
            .aliasName = &S::alias,
            .isFilled = isAliasNamed,
            .fragment = buyFragments,
            .fragmentEndsSeparated = true,
        },
        BindKind{
            .switchName = "Check1",
            .bindSwitch = &S::Check1,
            .onSwitch = &C::bindSwitchClick<1>,
            .tab = chatTab(),
            .switched = {&S::Label18, &S::Label23, &S::directed_chat, &S::key2_select,
                         &S::custom_option, &S::pre_option, &S::Command2},
            .closedOnUntick = {&S::Label21},
            .keySelector = &S::key2_select,
            .keyCopy = &S::bind2_code,
            .clearName = "Command2",
            .clearButton = &S::Command2,
            .clear = &C::command2Click,
            .clearOnUntick = &C::command2Click,
            .isFilled = isMessageReady,
            .lastGuard = &C::isDirectionReady,
            .checkTyped = checkTypedMessage,
            .refreshFragment = &C::directedChatClick,
            .fragment = chatFragment,
        },
        BindKind{
            .switchName = "Check5",
            .bindSwitch = &S::Check5,
            .onSwitch = &C::bindSwitchClick<2>,
            .tab = radioTab(),
            .switched = {&S::radioclear, &S::Label22, &S::Label19, &S::key3_select, &S::radio},
            .keySelector = &S::key3_select,
            .keyCopy = &S::bind3_code,
            .clearName = "radioclear",
            .clearButton = &S::radioclear,
            .clear = &C::radioclearClick,
            .clearOnUntick = &C::radioclearClick,
            .isFilled = isRadioChosen,
            .refreshFragment = &C::radioClick,
            .fragment = radioFragment,
        },
    };
  }

  static std::array<Insertion, 7> insertions() {
    constexpr Confirmation kAliasInserted{messages::kAliasInserted, MessageIcon::Information};
    constexpr Confirmation kBindInserted{messages::kBindInserted, MessageIcon::Information};
    return {
        Insertion{.kinds = kWeapons,
                  .rechecksFirst = true,
                  .lineBreakAfterBind = true,
                  .aliasInserted = kAliasInserted,
                  .bindInserted = kBindInserted},
        Insertion{.kinds = kChat,
                  .tail = false,
                  .renewsSearch = &C::key2SelectChange,
                  .bindInserted = {messages::kChatInserted, MessageIcon::Information}},
        Insertion{.kinds = kRadio,
                  .tail = false,
                  .bindInserted = {messages::kRadioInserted, MessageIcon::Information}},
        // The buy menu is closed before the message is typed.
        Insertion{.kinds = kWeapons | kChat,
                  .afterFirstFragment = "menuselect 0; ",
                  .renewsSearch = &C::key2SelectChange,
                  .aliasInserted = kAliasInserted,
                  .bindInserted = kBindInserted},
        Insertion{.kinds = kWeapons | kRadio,
                  .blankAtEnd = false,
                  .aliasInserted = kAliasInserted,
                  .bindInserted = kBindInserted},
        Insertion{.kinds = kChat | kRadio,
                  .blankAtEnd = false,
                  .bindInserted = {messages::kChatRadioInserted, MessageIcon::Information}},
        Insertion{.kinds = kWeapons | kChat | kRadio,
                  .blankAtEnd = false,
                  .aliasInserted = {messages::kAliasInserted, MessageIcon::None},
                  .bindInserted = kBindInserted},
    };
  }
};

std::span<const BindKind> bindKinds() {
  static const std::array kKinds = BindKindTables::kinds();
  return kKinds;
}

const Insertion& insertionFor(KindSet ticked) {
  static const std::array kInsertions = BindKindTables::insertions();
  const KindSet kinds = ticked == 0 ? 1U : ticked;
  const auto* const it = std::find_if(kInsertions.begin(), kInsertions.end(),
                                      [kinds](const Insertion& row) { return row.kinds == kinds; });
  assert(it != kInsertions.end());
  return *it;
}

}  // namespace vornix
