#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "composer/selector_lists.h"

namespace vornix {

// A label, frame or button whose only changing state is whether it is enabled.
struct Control {
  bool enabled = false;
};

// A text box, a price display or a hidden text field.
struct Text {
  std::string text;
  bool enabled = false;
};

// An editable drop-down: its text and its list of entries, in the order they were added.
struct Selector {
  std::string text = kNoneSelected;
  std::vector<std::string> entries;
  bool enabled = false;
};

// A bind-type switch, a message option, or a flag of the handlers.
struct Toggle {
  bool checked = false;
  bool enabled = false;
};

// The list of predefined messages.
struct ListBox {
  std::vector<std::string> entries;
  std::optional<std::size_t> chosen;
  bool enabled = false;
};

// The main window's state. Members are named by their role; the field table names each after
// the window's control that shows it.
struct ComposerState {
  // Bind types, always enabled.
  Toggle weaponsSwitch{false, true};
  Toggle chatSwitch{false, true};
  Toggle radioSwitch{false, true};

  // "Bind Weapons" tab.
  Text aliasName;
  Selector weaponsKey;
  Selector weaponSelector;
  Selector pistolSelector;
  Selector clipSelector;
  Selector armourSelector;
  Selector flashbangSelector;
  Selector grenadeSelector;
  Selector kitSelector;
  // The buy fragment of each choice.
  Text weaponFragment;
  Text pistolFragment;
  Text clipFragment;
  Text armourFragment;
  Text flashbangFragment;
  Text grenadeFragment;
  Text kitFragment;
  Text weaponPrice{"0"};
  Text pistolPrice{"0"};
  Text clipPrice{"0"};
  Text armourPrice{"0"};
  Text flashbangPrice{"0"};
  Text grenadePrice{"0"};
  Text kitPrice{"0"};
  Text totalPrice{"0"};
  Control aliasNameCaption;   // "Alias Name:"
  Control weaponsKeyCaption;  // "Bind To:"
  Control weaponCaption;      // "Sidearm:"
  Control pistolCaption;      // "Pistol:"
  Control clipCaption;        // "Clips:"
  Control armourCaption;      // "Kevlar:"
  Control flashbangCaption;   // "Flashbang Grenades:"
  Control grenadeCaption;     // "High Explosion Grenades:"
  Control kitCaption;         // "Diffusion Kit:"
  Control totalCaption;       // "TOTAL COST:"
  // The "$" before each price.
  Control weaponDollar;
  Control pistolDollar;
  Control clipDollar;
  Control armourDollar;
  Control flashbangDollar;
  Control grenadeDollar;
  Control kitDollar;
  Control totalDollar;
  Control clearWeaponsButton;  // "Clear Fields"

  // "Bind Chat" tab.
  Selector chatDirection;
  Selector chatKey;
  Toggle customOption;
  Toggle predefinedOption;
  Text customMessage;
  Selector topicSelector;
  ListBox predefinedMessages;
  Text sayCommand;   // of the chosen direction
  Text chatMessage;  // as it goes into a line
  Text chatKeyCopy;
  Control chatDirectionCaption;  // "Directed At:"
  Control chatKeyCaption;        // "Bind To:"
  Control topicCaption;          // "Topic of Message:"
  Control predefinedFrame;       // "Predefined Message"
  Control customFrame;           // "Custom Message"
  Control clearChatButton;       // "Clear Fields"

  // "Bind Radio" tab.
  Selector radioMessage;
  Selector radioKey;
  Text radioCommand;
  Text radioKeyCopy;            // taken as the user leaves the key selector
  Control radioMessageCaption;  // "Radio Message:"
  Control radioKeyCaption;      // "Bind To:"
  Control clearRadioButton;     // "Clear Fields"

  // Conflict checks.
  Text aliasSearch;
  Text keySearch;
  Text chatKeySearch;
  Text aliasRefused;          // the alias name last refused
  Text keyRefused;            // the key last refused
  Toggle aliasRefusalStands;  // set while the alias name stands refused

  // Always enabled.
  Control insertButton{true};    // "Insert Alias/Bind"
  Control clearAllButton{true};  // "Clear All Fields"
};

}  // namespace vornix
