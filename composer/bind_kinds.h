#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "composer/composer.h"
#include "documents/interaction.h"
#include "text/encoding.h"
#include "text/result.h"

namespace vornix {

// One bind kind (Weapons, Chat, Radio): its switch, its tab, its key selector, its clear, and
// what it adds to the line that Insert writes.
struct BindKind {
  std::string_view switchName;
  Toggle ComposerState::*bindSwitch;
  Handler onSwitch;
  // Every control of its tab but its clear button, in the order of the window's binding.
  std::vector<FieldEntry> tab;
  // What its switch enables while ticked; what unticking disables as well.
  std::vector<FieldRef> switched;
  std::vector<FieldRef> closedOnUntick{};

  // The key selector: in use while this is the first ticked kind. A line takes the key from
  // the copy, where there is one, as the user last left the selector.
  Selector ComposerState::*keySelector;
  Text ComposerState::*keyCopy = nullptr;

  // "Clear Fields" on its tab; what unticking clears.
  std::string_view clearName;
  Control ComposerState::*clearButton;
  Handler clear;
  Handler clearOnUntick;

  // Insertion. A kind with an alias name puts its fragment and those of the others into an
  // alias that its key runs; without one, the key runs the fragments itself.
  Text ComposerState::*aliasName = nullptr;
  bool (*isFilled)(const ComposerState&);
  Guard lastGuard = nullptr;  // tested after every other guard has passed, since it writes
  // Text the user typed, which could break the line; such text can also make it too long. It is
  // checked against the encoding of the script that the line goes into.
  Result<void> (*checkTyped)(const ComposerState&, Encoding) = nullptr;
  Handler refreshFragment = nullptr;  // brings the fragment up to date with the tab
  std::string (*fragment)(const ComposerState&);
  bool fragmentEndsSeparated = false;  // it ends in its own "; ", or is empty
};

std::span<const BindKind> bindKinds();

// A confirmation shown after a line is written; no text for a line not written.
struct Confirmation {
  std::string_view text;
  MessageIcon icon = MessageIcon::None;
};

// How Insert writes one combination of ticked kinds.
struct Insertion {
  KindSet kinds;
  // The alias and key are searched for before the guards, and their search texts renewed.
  bool rechecksFirst = false;
  std::string_view afterFirstFragment{};
  bool tail = true;  // "wait; slot10; wait; slot10" ends the fragments
  bool blankAtEnd = true;
  // The bind line is followed by a line break rather than preceded by one.
  bool lineBreakAfterBind = false;
  Handler renewsSearch = nullptr;  // once the line is made
  Confirmation aliasInserted{};
  Confirmation bindInserted;
};

// The combination's row; with no kind ticked, the first kind's alone.
const Insertion& insertionFor(KindSet ticked);

}  // namespace vornix
