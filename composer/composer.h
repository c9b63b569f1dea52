#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "composer/composer_feedback.h"
#include "composer/composer_state.h"
#include "composer/loadout.h"
#include "documents/script_document.h"
#include "game/catalogue.h"
#include "game/definitions.h"
#include "game/key_binding.h"
#include "text/result.h"

namespace vornix {

class Composer;

using Handler = void (Composer::*)();
// A test of the composer state before an insertion, which may write as it tests.
using Guard = bool (Composer::*)();
// Bind kinds by their rows in the kinds table: bit n stands for row n.
using KindSet = unsigned;

// One member of the composer state, whatever its kind.
using FieldRef =
    std::variant<Text ComposerState::*, Selector ComposerState::*, Toggle ComposerState::*,
                 ListBox ComposerState::*, Control ComposerState::*>;

// What the user can do with a field's control, which also says what kind of control shows it.
enum class Role {
  Typed,     // a text box: typed into
  Chosen,    // a drop-down (its text can also be typed) or a list: an entry is chosen
  Clicked,   // a button
  Switched,  // a bind-type switch: a click ticks or unticks it
  Option,    // a message option: a click selects it and deselects the other
  Display,   // a caption, a frame or a price: shown only
  Hidden,    // a variable of the handlers: never shown
};

// What the user does to a control.
enum class Action { Type, Choose, Click };

// Whether a control of that role takes that action: a drop-down's text can also be typed.
[[nodiscard]] bool takes(Role role, Action action);

// A control of the main window: its name, its field, what the user does with it, and the
// handlers its events run.
struct FieldEntry {
  std::string_view name;
  FieldRef field;
  Role role = Role::Hidden;
  Handler onChange = nullptr;     // its text or state changes, by the user or by a handler
  Handler onClick = nullptr;      // the user chooses an entry, selects an option, clicks a button
  Handler onLostFocus = nullptr;  // the input focus leaves it
};

// Every field of the composer state by its name, with the handlers of its events.
std::span<const FieldEntry> fieldTable();
const FieldEntry* findField(std::string_view name);
// The entry of a field that the table holds.
const FieldEntry& entryOf(const FieldRef& field);

struct BindKind;
struct Insertion;

// The composition logic of the main window, working on its state and the two documents.
class Composer {
 public:
  Composer(ScriptDocument& autoexec, ScriptDocument& config, ComposerFeedback& feedback);

  [[nodiscard]] const ComposerState& state() const { return state_; }

  // What the key of the last insertion does in the game, read back from the lines written, so
  // that the player sees it does what was chosen: "F5: buys MP5 Navy ($1,500)". Empty before
  // the first insertion; the count tells a new one from the last.
  [[nodiscard]] const std::string& insertedKeyPlay() const { return insertedKeyPlay_; }
  [[nodiscard]] std::size_t insertionCount() const { return insertionCount_; }

  // What the user does to a control, by its name. Each returns false, doing nothing, when the
  // control does not exist, is disabled or its role does not take that action.
  bool type(std::string_view control, std::string text);          // the new whole text
  bool choose(std::string_view control, std::string_view entry);  // an entry of its list
  bool click(std::string_view control);  // a button, a switch (toggles), an option (selects)
  bool leave(std::string_view control);  // the input focus leaves it
  // A click on a button or switch that took the input focus from `left`: the click is taken
  // whole, then `left` is checked as left, unless the click has already shown a message. One
  // action shows at most one message, and a refused control never swallows the click that
  // would clear it.
  bool clickLeaving(std::string_view left, std::string_view clicked);

  // The one key selector that the ticked bind types leave enabled, if any.
  [[nodiscard]] std::optional<std::string_view> activeKeySelector() const;

  // Edit on a bound key: the window takes the key's binding, and Insert replaces it where it
  // stands, its alias and key counting as free, until the edit ends. Refused, changing nothing,
  // when the window could not write the same lines again.
  struct EditRefusal {
    std::string text;  // "F5 runs a toggle alias: edit it in the pane"
    std::optional<console::CommandPlace> shown{};
  };
  // `found` is the key's binding as console::bindingOf reads it from the texts the scripts hold.
  std::optional<EditRefusal> edit(std::string_view key, console::BindingOfKey found);
  // Back to composing: the fields cleared, nothing changed in the scripts.
  void cancelEdit();
  [[nodiscard]] bool isEditing() const { return edited_.has_value(); }
  // The key whose binding is being edited, as the game spells it.
  [[nodiscard]] std::optional<std::string> editedKey() const {
    return edited_ ? std::optional(edited_->key) : std::nullopt;
  }
  // The binding being edited, found again (`found`, by console::bindingOf) in the scripts as they
  // are now: a change may have moved or changed it since Edit. Given after each change of a large
  // script, read off the window's thread, it spares Replace the reading. A binding of another key
  // than the one being edited is left aside.
  void renewEdited(std::string_view key, console::BindingOfKey found);

 private:
  // The setters: the one place where a write runs the handler that the field table names.
  void setText(Text ComposerState::*field, std::string value);
  void setSelectorText(Selector ComposerState::*field, std::string value);
  void setChecked(Toggle ComposerState::*field, bool checked);
  template <typename Field, typename Value>
  void write(Field ComposerState::*field, Value Field::*part, Value value);
  void setEnabled(std::initializer_list<FieldRef> fields, bool enabled);
  void setEnabled(std::span<const FieldRef> fields, bool enabled);
  void run(Handler handler);
  // Every message box of the composer goes through here, so that one action can tell whether
  // it has already shown one.
  void tell(std::string_view text, MessageIcon icon);
  [[nodiscard]] const FieldEntry* usable(std::string_view control, Action action) const;
  void selectOption(Toggle ComposerState::*option);
  void runFor(FieldRef field, Handler FieldEntry::*event);

  // Loadout and prices.
  template <std::size_t slot>
  void loadoutChosen() {
    chooseLoadout(kLoadout[slot]);
  }
  void chooseLoadout(const LoadoutSlot& slot);
  void chooseArm(const LoadoutSlot& slot);
  void chooseAmmunition(const LoadoutSlot& slot);
  void chooseArmour(const LoadoutSlot& slot);
  // "None Selected", or a text that is no entry, buys nothing for nothing.
  void choosePurchase(const LoadoutSlot& slot);
  void recomputeTotal();
  void resetAmmunition(const LoadoutSlot& ammunition);
  void setPriceShown(const LoadoutSlot& slot, bool shown);
  void checkTotalDisplay(const LoadoutSlot& chosen);

  // Chat and radio.
  void chatDirectionChosen();
  void customOptionSelected();
  void predefinedOptionSelected();
  void customMessageChanged();
  void topicChosen();
  void predefinedMessageChosen();
  void radioMessageChosen();

  // Conflict checks.
  void aliasNameChanged();
  void aliasNameLeft();
  void weaponsKeyChanged();
  void weaponsKeyLeft();
  void chatKeyChanged();
  void chatKeyLeft();
  void radioKeyLeft();
  [[nodiscard]] console::NamesInUse namesInUse(std::string_view alias, std::string_view key) const;
  [[nodiscard]] bool isAliasInUse(std::string_view name) const;
  [[nodiscard]] bool isKeyInUse(std::string_view key) const;
  bool refuseKeyInUse(std::string_view key, std::string_view control);

  // Bind-type switches and clears.
  template <std::size_t kind>
  void bindSwitchChanged() {
    switchBindKind(kind);
  }
  void switchBindKind(std::size_t kind);
  void applyActiveKeySelector();
  void resetWeaponsTab();
  void clearWeaponsTab();
  void clearChatTab();
  void clearRadioTab();
  void clearAllFields();

  // Insertion.
  void insertAliasAndBind();
  [[nodiscard]] KindSet tickedKinds() const;
  // Whether it inserted the lines.
  bool insert(const Insertion& how);
  bool isDirectionReady();
  void renewSearchTexts();
  bool refuseInUse(std::string_view alias, std::string_view key);
  bool refuseTypedText(KindSet kinds, std::optional<std::string_view> alias, std::string_view key);
  bool refuseLongLine(std::string_view line);
  // Shows why a check failed; whether it did.
  bool refuse(const Result<void>& check);
  void insertAliasLine(const std::string& line);
  void appendBindLine(const std::string& line, bool lineBreakAfter);
  // Whether the binding being edited is where the scripts hold it now: typing, undo or a file
  // command may have moved or changed it since Edit. The scripts are read again only when they
  // changed since it was last found. An edit whose binding changed ends, with a message.
  bool editedStillThere();
  // Writes the lines over the binding being edited, and says where, for the status line.
  std::string replaceEdited(const std::string& aliasLine, const std::string& bindLine);
  [[nodiscard]] bool isEditedAlias(std::string_view name) const;
  [[nodiscard]] bool isEditedKey(std::string_view key) const;
  void untick();
  void commonEnding(bool inserted);

  friend struct FieldTableBuilder;
  friend struct BindKindTables;

  void readBack(std::string_view key, const std::string& aliasLine, const std::string& bindLine);

  ComposerState state_;
  std::optional<console::KeyBinding> edited_;
  // Whether the scripts held edited_ when last looked, and their changes (ScriptDocument::changes)
  // then.
  bool editedFound_ = false;
  std::pair<std::uint64_t, std::uint64_t> editedChanges_{};
  std::string insertedKeyPlay_;
  std::size_t insertionCount_ = 0;
  std::size_t messagesTold_ = 0;
  ScriptDocument& autoexec_;
  ScriptDocument& config_;
  ComposerFeedback& feedback_;
};

}  // namespace vornix
