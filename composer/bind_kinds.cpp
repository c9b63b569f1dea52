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

// One bit per bind kind, in the order of the rows of kinds(); a KindSet ORs them, so the three
// bits give the values 1 to 7, and each of those values has one row in insertions().
constexpr KindSet kWeapons = 1U << 0;
constexpr KindSet kChat = 1U << 1;
constexpr KindSet kRadio = 1U << 2;

// The Weapons kind counts as filled as soon as its alias name is not empty, whatever the loadout
// holds.
bool isAliasNamed(const ComposerState& state) {
  return !state.aliasName.text.empty();
}

// Ready when either option is ticked and chatMessage holds text; customMessageChanged and
// predefinedMessageChosen keep chatMessage up to date. With Predefined ticked but no message
// chosen yet, chatMessage is empty, so this is false.
bool isMessageReady(const ComposerState& state) {
  return (state.customOption.checked || state.predefinedOption.checked) &&
         !state.chatMessage.text.empty();
}

// A radio text typed exactly as an entry counts as that entry; any other text is no command.
bool isRadioChosen(const ComposerState& state) {
  return catalogue::findValue(catalogue::radioCommands(), state.radioMessage.text).has_value();
}

// A predefined message is written so that the game says it whole; only a typed one is checked.
Result<void> checkTypedMessage(const ComposerState& state, Encoding script) {
  return state.customOption.checked ? checkChatMessage(state.chatMessage.text, script)
                                    : Result<void>::success();
}

// The direction's command and the message are joined with nothing between them, so any separator
// has to come from the command text that chatDirectionChosen copies from the directions catalogue.
std::string chatFragment(const ComposerState& state) {
  return state.sayCommand.text + state.chatMessage.text;
}

// The radio command as radioMessageChosen last set it; radio text that matches no entry leaves it
// unchanged.
std::string radioFragment(const ComposerState& state) {
  return state.radioCommand.text;
}

}  // namespace

// Static builders of the kind and insertion tables; bindKinds and insertionFor each call theirs
// once and keep the result in a function-local static.
struct BindKindTables {
  // Each buy slot brings its selector, whose choice runs that slot's handler, and its fields.
  template <std::size_t... slot>
  static void addLoadout(std::vector<FieldEntry>& tab, std::index_sequence<slot...> /*slots*/) {
    (addSlot(tab, kLoadout[slot], &C::loadoutChosen<slot>), ...);
  }

  // Adds one buy slot's five controls in a fixed order: its selector, then its fragment, then its
  // three display fields. The selector's only handler is the click handler passed in, so choosing
  // an entry runs it, while typing a selector text runs nothing.
  static void addSlot(std::vector<FieldEntry>& tab, const LoadoutSlot& slot, Handler choice) {
    tab.push_back({.name = slot.selectorName,
                   .field = slot.selector,
                   .role = Role::Chosen,
                   .onClick = choice});
    tab.push_back({.name = slot.fragmentName, .field = slot.fragment});
    tab.push_back({.name = slot.priceName, .field = slot.price, .role = Role::Display});
    tab.push_back({.name = slot.captionName, .field = slot.caption, .role = Role::Display});
    tab.push_back({.name = slot.dollarName, .field = slot.dollar, .role = Role::Display});
  }

  // The controls above the loadout, the loadout's, then those below it.
  static std::vector<FieldEntry> weaponsTab() {
    // The key selector names weaponsKeyChanged for both Change and Click, so choosing a different
    // entry runs it twice: once from the text change and once from the click.
    std::vector<FieldEntry> tab = {
        FieldEntry{.name = "alias",
                   .field = &S::aliasName,
                   .role = Role::Typed,
                   .onChange = &C::aliasNameChanged,
                   .onLostFocus = &C::aliasNameLeft},
        FieldEntry{.name = "key_select",
                   .field = &S::weaponsKey,
                   .role = Role::Chosen,
                   .onChange = &C::weaponsKeyChanged,
                   .onClick = &C::weaponsKeyChanged,
                   .onLostFocus = &C::weaponsKeyLeft},
        FieldEntry{.name = "Label15", .field = &S::aliasNameCaption, .role = Role::Display},
        FieldEntry{.name = "Label16", .field = &S::weaponsKeyCaption, .role = Role::Display},
    };
    // Expands to one addSlot call per entry of kLoadout, in slot order, each with loadoutChosen
    // instantiated for that slot's index.
    addLoadout(tab, std::make_index_sequence<kLoadout.size()>());
    tab.insert(tab.end(),
               {
                   FieldEntry{.name = "total_cost", .field = &S::totalPrice, .role = Role::Display},
                   FieldEntry{.name = "Label7", .field = &S::totalCaption, .role = Role::Display},
                   FieldEntry{.name = "Label14", .field = &S::totalDollar, .role = Role::Display},
               });
    return tab;
  }

  // Everything the Weapons switch turns on and off. Each slot's selector and display fields are
  // included, but not its fragment field.
  static std::vector<FieldRef> weaponsSwitched() {
    std::vector<FieldRef> switched = {
        &S::clearWeaponsButton, &S::aliasNameCaption, &S::weaponsKeyCaption, &S::aliasName,
        &S::weaponsKey,         &S::totalCaption,     &S::totalDollar,       &S::totalPrice};
    for (const LoadoutSlot& slot : kLoadout) {
      switched.insert(switched.end(), {slot.selector, slot.caption, slot.dollar, slot.price});
    }
    return switched;
  }

  // The two options take the Option role, so a click first makes the clicked one the only checked
  // option and then runs its handler. The predefined message list runs its handler when an entry
  // is chosen. directed_code and message2 only hold what chatDirectionChosen and the message
  // handlers write into them.
  static std::vector<FieldEntry> chatTab() {
    return {
        FieldEntry{.name = "directed_chat",
                   .field = &S::chatDirection,
                   .role = Role::Chosen,
                   .onClick = &C::chatDirectionChosen},
        FieldEntry{.name = "key2_select",
                   .field = &S::chatKey,
                   .role = Role::Chosen,
                   .onChange = &C::chatKeyChanged,
                   .onClick = &C::chatKeyChanged,
                   .onLostFocus = &C::chatKeyLeft},
        FieldEntry{.name = "custom_option",
                   .field = &S::customOption,
                   .role = Role::Option,
                   .onClick = &C::customOptionSelected},
        FieldEntry{.name = "pre_option",
                   .field = &S::predefinedOption,
                   .role = Role::Option,
                   .onClick = &C::predefinedOptionSelected},
        FieldEntry{.name = "message",
                   .field = &S::customMessage,
                   .role = Role::Typed,
                   .onChange = &C::customMessageChanged},
        FieldEntry{.name = "topic_select",
                   .field = &S::topicSelector,
                   .role = Role::Chosen,
                   .onClick = &C::topicChosen},
        FieldEntry{.name = "message_select",
                   .field = &S::predefinedMessages,
                   .role = Role::Chosen,
                   .onClick = &C::predefinedMessageChosen},
        FieldEntry{.name = "directed_code", .field = &S::sayCommand},
        FieldEntry{.name = "message2", .field = &S::chatMessage},
        FieldEntry{.name = "bind2_code", .field = &S::chatKeyCopy},
        FieldEntry{.name = "Label18", .field = &S::chatDirectionCaption, .role = Role::Display},
        FieldEntry{.name = "Label23", .field = &S::chatKeyCaption, .role = Role::Display},
        FieldEntry{.name = "Label21", .field = &S::topicCaption, .role = Role::Display},
        FieldEntry{.name = "Frame1", .field = &S::predefinedFrame, .role = Role::Display},
        FieldEntry{.name = "Frame2", .field = &S::customFrame, .role = Role::Display},
    };
  }

  // Unlike the other two key selectors, the radio key has no Change or Click handler; only leaving
  // it runs radioKeyLeft.
  static std::vector<FieldEntry> radioTab() {
    return {
        FieldEntry{.name = "radio",
                   .field = &S::radioMessage,
                   .role = Role::Chosen,
                   .onClick = &C::radioMessageChosen},
        FieldEntry{.name = "key3_select",
                   .field = &S::radioKey,
                   .role = Role::Chosen,
                   .onLostFocus = &C::radioKeyLeft},
        FieldEntry{.name = "radiocode", .field = &S::radioCommand},
        FieldEntry{.name = "bind3_code", .field = &S::radioKeyCopy},
        FieldEntry{.name = "Label22", .field = &S::radioMessageCaption, .role = Role::Display},
        FieldEntry{.name = "Label19", .field = &S::radioKeyCaption, .role = Role::Display},
    };
  }

  // In the order in which a ticked kind wins the key selector and its switch is unticked.
  static std::array<BindKind, 3> kinds() {
    // Only Weapons has an alias name, so with it ticked the other fragments go into its alias. It
    // has no key copy, so its line takes the key from the selector itself. Only Chat has a last
    // guard, because isDirectionReady clears the chat key's search text, and only Chat checks
    // typed text. Chat and Radio run the same handler on untick as on Clear Fields; Weapons runs a
    // different one.
    return {
        BindKind{
            .switchName = "Check6",
            .bindSwitch = &S::weaponsSwitch,
            .onSwitch = &C::bindSwitchChanged<0>,
            .tab = weaponsTab(),
            .switched = weaponsSwitched(),
            .keySelector = &S::weaponsKey,
            .clearName = "Command1",
            .clearButton = &S::clearWeaponsButton,
            .clear = &C::clearWeaponsTab,
            .clearOnUntick = &C::resetWeaponsTab,
            .aliasName = &S::aliasName,
            .isFilled = isAliasNamed,
            .fragment = buyFragments,
            .fragmentEndsSeparated = true,
        },
        BindKind{
            .switchName = "Check1",
            .bindSwitch = &S::chatSwitch,
            .onSwitch = &C::bindSwitchChanged<1>,
            .tab = chatTab(),
            .switched = {&S::chatDirectionCaption, &S::chatKeyCaption, &S::chatDirection,
                         &S::chatKey, &S::customOption, &S::predefinedOption, &S::clearChatButton},
            .closedOnUntick = {&S::topicCaption},
            .keySelector = &S::chatKey,
            .keyCopy = &S::chatKeyCopy,
            .clearName = "Command2",
            .clearButton = &S::clearChatButton,
            .clear = &C::clearChatTab,
            .clearOnUntick = &C::clearChatTab,
            .isFilled = isMessageReady,
            .lastGuard = &C::isDirectionReady,
            .checkTyped = checkTypedMessage,
            .refreshFragment = &C::chatDirectionChosen,
            .fragment = chatFragment,
        },
        BindKind{
            .switchName = "Check5",
            .bindSwitch = &S::radioSwitch,
            .onSwitch = &C::bindSwitchChanged<2>,
            .tab = radioTab(),
            .switched = {&S::clearRadioButton, &S::radioMessageCaption, &S::radioKeyCaption,
                         &S::radioKey, &S::radioMessage},
            .keySelector = &S::radioKey,
            .keyCopy = &S::radioKeyCopy,
            .clearName = "radioclear",
            .clearButton = &S::clearRadioButton,
            .clear = &C::clearRadioTab,
            .clearOnUntick = &C::clearRadioTab,
            .isFilled = isRadioChosen,
            .refreshFragment = &C::radioMessageChosen,
            .fragment = radioFragment,
        },
    };
  }

  // One row for each of the seven non-empty combinations of the three bits. Chat alone and Radio
  // alone end without the slot10 tail. Every row of two or more kinds except Weapons with Chat
  // ends without the blank, and only rows that include Weapons carry an alias confirmation.
  static std::array<Insertion, 7> insertions() {
    // Shared by the rows that include Weapons; the row of all three kinds uses the alias text
    // without an icon instead.
    constexpr Confirmation kAliasInserted{messages::kAliasInserted, MessageIcon::Information};
    constexpr Confirmation kBindInserted{messages::kBindInserted, MessageIcon::Information};
    // Only the Chat row and the Weapons with Chat row renew the chat key's search once the line is
    // made.
    return {
        Insertion{.kinds = kWeapons,
                  .rechecksFirst = true,
                  .lineBreakAfterBind = true,
                  .aliasInserted = kAliasInserted,
                  .bindInserted = kBindInserted},
        Insertion{.kinds = kChat,
                  .tail = false,
                  .renewsSearch = &C::chatKeyChanged,
                  .bindInserted = {messages::kChatInserted, MessageIcon::Information}},
        Insertion{.kinds = kRadio,
                  .tail = false,
                  .bindInserted = {messages::kRadioInserted, MessageIcon::Information}},
        // The buy menu is closed before the message is typed.
        Insertion{.kinds = kWeapons | kChat,
                  .afterFirstFragment = "menuselect 0; ",
                  .renewsSearch = &C::chatKeyChanged,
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

// Built on the first call; the span views a static array, so it stays valid for the rest of the
// program.
std::span<const BindKind> bindKinds() {
  static const std::array kKinds = BindKindTables::kinds();
  return kKinds;
}

// Precondition: ticked holds only the three kind bits. Zero is read as Weapons alone. For example,
// ticked 6 (Chat with Radio) finds the row without the blank at the end, whose confirmation is
// kChatRadioInserted. A value with no row trips the assert.
const Insertion& insertionFor(KindSet ticked) {
  static const std::array kInsertions = BindKindTables::insertions();
  const KindSet kinds = ticked == 0 ? 1U : ticked;
  const auto* const it = std::find_if(kInsertions.begin(), kInsertions.end(),
                                      [kinds](const Insertion& row) { return row.kinds == kinds; });
  assert(it != kInsertions.end());
  return *it;
}

}  // namespace vornix
