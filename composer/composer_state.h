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

// The main window's state. Members carry the names of the window's controls.
// NOLINTBEGIN(readability-identifier-naming)
struct ComposerState {
  // Bind types, always enabled.
  Toggle Check6{false, true};  // Weapons
  Toggle Check1{false, true};  // Chat
  Toggle Check5{false, true};  // Radio

  // "Bind Weapons" tab.
  Text alias;
  Selector key_select;
  Selector weapon_select;
  Selector pistol_select;
  Selector clip_select;
  Selector item_select;
  Selector conc_select;
  Selector he_select;
  Selector nv_select;
  Text weapon_code;
  Text pistol_code;
  Text clip_code;
  Text kevlar_code;
  Text conc_code;
  Text he_code;
  Text nv_code;
  Text weapon_cost{"0"};
  Text pistol_cost{"0"};
  Text clip_cost{"0"};
  Text kevlar_cost{"0"};
  Text conc_cost{"0"};
  Text he_cost{"0"};
  Text nv_cost{"0"};
  Text total_cost{"0"};
  Control Label15;  // "Alias Name:"
  Control Label16;  // "Bind To:"
  Control Label1;   // "Sidearm:"
  Control Label25;  // "Pistol:"
  Control Label2;   // "Clips:"
  Control Label3;   // "Kevlar:"
  Control Label4;   // "Flashbang Grenades:"
  Control Label5;   // "High Explosion Grenades:"
  Control Label6;   // "Diffusion Kit:"
  Control Label7;   // "TOTAL COST:"
  Control Label8;   // "$" of each price, Label14 beside the total
  Control Label24;
  Control Label9;
  Control Label10;
  Control Label11;
  Control Label12;
  Control Label13;
  Control Label14;
  Control Command1;  // "Clear Fields"

  // "Bind Chat" tab.
  Selector directed_chat;
  Selector key2_select;
  Toggle custom_option;
  Toggle pre_option;
  Text message;
  Selector topic_select;
  ListBox message_select;
  Text directed_code;
  Text message2;
  Text bind2_code;
  Control Label18;   // "Directed At:"
  Control Label23;   // "Bind To:"
  Control Label21;   // "Topic of Message:"
  Control Frame1;    // "Predefined Message"
  Control Frame2;    // "Custom Message"
  Control Command2;  // "Clear Fields"

  // "Bind Radio" tab.
  Selector radio;
  Selector key3_select;
  Text radiocode;
  Text bind3_code;
  Control Label22;  // "Radio Message:"
  Control Label19;  // "Bind To:"
  Control radioclear;

  // Conflict checks.
  Text alerror;   // the alias search text
  Text error;     // the key search text
  Text error2;    // the chat key search text
  Text error3;    // the alias name last refused
  Text error4;    // the key last refused
  Toggle search;  // set while the alias name stands refused

  // Always enabled.
  Control ins{true};       // "Insert Alias/Bind"
  Control Command3{true};  // "Clear All Fields"
};
// NOLINTEND(readability-identifier-naming)

}  // namespace vornix
