// Edit on a bound key: its binding loaded back into the window, and Insert writing it again where
// it stands.
#include "composer/composer.h"
#include "composer/composition.h"
#include "composer/script_changes.h"
#include "game/game_names.h"

namespace vornix {
namespace {

// A composer that writes into scratch scripts shows the player nothing.
class UnseenFeedback : public ComposerFeedback {
 public:
  void beep() override {}
  void message(std::string_view /*text*/, MessageIcon /*icon*/) override {}
  void focus(std::string_view /*control*/) override {}
};

// Whether inserting the composition into empty scripts writes the binding's very commands, its
// alias named the same: only then does Replace write what the scripts hold now.
bool writesTheSame(const Composition& composition, const console::KeyBinding& binding,
                   const ScriptDocument& autoexec, const ScriptDocument& config) {
  // The scratch copies start empty but keep the real scripts' default file names and encodings, so
  // the scratch Insert writes and checks text as it would for the real scripts.
  ScriptDocument scratchAutoexec(autoexec.defaultFileName(), "autoexec");
  ScriptDocument scratchConfig(config.defaultFileName(), "config");
  scratchAutoexec.setEncoding(autoexec.encoding());
  scratchConfig.setEncoding(config.encoding());
  UnseenFeedback unseen;
  Composer scratch(scratchAutoexec, scratchConfig, unseen);
  // False when compose fails or the Insert button cannot be clicked; an Insert that writes nothing
  // shows up below as no binding for the key.
  if (!compose(scratch, composition) || !scratch.click("ins")) {
    return false;
  }
  const console::BindingOfKey written =
      console::bindingOf(scratchAutoexec.text(), scratchConfig.text(), binding.key);
  // Only an exact match of alias name and commands counts, so a binding written any other way is
  // refused by edit.
  return written.binding && written.binding->aliasName == binding.aliasName &&
         written.binding->commands == binding.commands;
}

}  // namespace

std::optional<Composer::EditRefusal> Composer::edit(std::string_view key,
                                                    console::BindingOfKey found) {
  // With no binding for the key, the refusal and shown text come straight from the search.
  if (!found.binding) {
    return EditRefusal{std::move(found.refusal), found.shown};
  }
  const auto composition = compositionOf(*found.binding);
  if (!composition || !writesTheSame(*composition, *found.binding, autoexec_, config_)) {
    return EditRefusal{std::string(key) +
                           " runs commands that this window does not write: edit "
                           "it in the pane",
                       found.binding->bind};
  }
  // edited_ is set before compose fills the window, so while its handlers run, isEditedAlias and
  // isEditedKey already report this binding. The change counts recorded here let editedStillThere
  // skip a new search while neither script has changed.
  edited_ = std::move(found.binding);
  editedFound_ = true;
  editedChanges_ = {autoexec_.changes(), config_.changes()};
  compose(*this, *composition);
  return std::nullopt;
}

void Composer::cancelEdit() {
  edited_.reset();
  untick();
  clearAllFields();
}

bool Composer::isEditedAlias(std::string_view name) const {
  return edited_ && !name.empty() && console::equalsIgnoringCase(name, edited_->aliasName);
}

bool Composer::isEditedKey(std::string_view key) const {
  return edited_ && console::keySpellingOf(key) == edited_->key;
}

// Only the edited key is considered. The binding counts as still there only if its alias name and
// commands are unchanged, and then the fresh search result replaces edited_; the counts are
// recorded either way.
void Composer::renewEdited(std::string_view key, console::BindingOfKey found) {
  if (!edited_ || console::keySpellingOf(key) != edited_->key) {
    return;
  }
  editedFound_ = found.binding && found.binding->aliasName == edited_->aliasName &&
                 found.binding->commands == edited_->commands;
  if (editedFound_) {
    edited_ = std::move(found.binding);
  }
  editedChanges_ = {autoexec_.changes(), config_.changes()};
}

bool Composer::editedStillThere() {
  if (editedChanges_ != std::pair(autoexec_.changes(), config_.changes())) {
    // Copied, because renewEdited may replace edited_ and with it the string a reference would
    // point into.
    const std::string key = edited_->key;
    renewEdited(key, console::bindingOf(autoexec_.text(), config_.text(), key));
  }
  if (editedFound_) {
    return true;
  }
  tell(edited_->key + "'s binding changed in the scripts since Edit was chosen: choose Edit again",
       MessageIcon::Exclamation);
  edited_.reset();
  return false;
}

std::string Composer::replaceEdited(const std::string& aliasLine, const std::string& bindLine) {
  const console::EditsOfScripts edits =
      console::replacementOf(autoexec_.text(), config_.text(), *edited_, aliasLine, bindLine);
  // The edit ends here whether or not anything changes.
  edited_.reset();
  if (edits[0].edits.empty() && edits[1].edits.empty()) {
    return "the scripts hold these lines already";
  }
  applyToScripts(edits, autoexec_, config_);
  return "replaced " + whereText(edits);
}

}  // namespace vornix
