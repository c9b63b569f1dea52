#pragma once

#include <array>
#include <optional>
#include <string>

#include "composer/composer.h"
#include "composer/loadout.h"
#include "game/key_binding.h"

// What the window holds for one alias and bind: the ticked bind types and their tabs' choices. A
// key's binding is read back into one so that the player can change it where it stands.
namespace vornix {

struct Composition {
  KindSet kinds = 0;
  std::string key{};                                   // as a key selector shows it
  std::string alias{};                                 // the alias name, with Weapons
  std::array<std::string, kLoadout.size()> loadout{};  // each slot's entry, or none
  std::string direction{};                             // the chat direction's entry
  std::string topic{};    // the topic of a predefined message; empty for a typed one
  std::string message{};  // the predefined message's entry, or the typed message
  std::string radio{};    // the radio entry

  bool operator==(const Composition&) const = default;
};

// The composition whose alias and bind lines run the binding's commands, if its commands are
// those of one: each kind's fragment in the order the composer writes them. Whether the composer
// writes those very commands for it, wait and menu closing included, only an insertion tells.
[[nodiscard]] std::optional<Composition> compositionOf(const console::KeyBinding& binding);

// Fills the window with the composition as a user would: every switch unticked and every field
// cleared first, then each kind ticked and its tab filled, the key last. False when a control
// refuses a step (a clips entry that the chosen arms do not offer, say).
bool compose(Composer& composer, const Composition& composition);

}  // namespace vornix
