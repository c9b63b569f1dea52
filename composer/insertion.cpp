// "Insert Alias/Bind": builds the alias and bind lines for the ticked bind types and puts them
// into the scripts.
#include <algorithm>

#include "composer/bind_kinds.h"
#include "composer/composer.h"
#include "composer/messages.h"
#include "game/key_play.h"
#include "game/key_uses.h"
#include "game/script_lines.h"
#include "game/typed_text.h"

namespace vornix {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kSeparator = "; ";
constexpr std::string_view kTail = "wait; slot10; wait; slot10";

bool isKeyChosen(const Selector& key) {
  return !key.text.empty() && key.text != kNoneSelected;
}

// Only LF ends a line for the game: a CR alone would join the next line to this one.
bool endsInLineBreak(std::string_view text) {
  return !text.empty() && text.back() == '\n';
}

bool includes(KindSet kinds, std::size_t row) {
  return (kinds & (1U << row)) != 0;
}

// The fragments joined into one body: a "; " between two, unless the first ends in its own.
class Body {
 public:
  void add(std::string_view fragment, bool endsSeparated) {
    if (!separated_) {
      text_ += kSeparator;
    }
    text_ += fragment;
    separated_ = endsSeparated;
  }
  [[nodiscard]] const std::string& text() const { return text_; }

 private:
  std::string text_;
  bool separated_ = true;
};

}  // namespace

void Composer::insertAliasAndBind() {
  commonEnding(insert(insertionFor(tickedKinds())));
}

KindSet Composer::tickedKinds() const {
  KindSet ticked = 0;
  const auto kinds = bindKinds();
  for (std::size_t row = 0; row < kinds.size(); ++row) {
    if ((state_.*kinds[row].bindSwitch).checked) {
      ticked |= 1U << row;
    }
  }
  return ticked;
}

// A name or key that the scripts use at this moment is refused, as on leaving its control.
bool Composer::refuseInUse(std::string_view alias, std::string_view key) {
  const console::NamesInUse inUse = namesInUse(alias, key);
  if (inUse.alias) {
    tell(messages::kAliasInUse, MessageIcon::Exclamation);
    return true;
  }
  if (inUse.key) {
    tell(messages::kKeyInUse, MessageIcon::Exclamation);
    return true;
  }
  return false;
}

// Refuses, with a message, typed text that would break the line it goes into: the alias name,
// the key, then what each kind's tab has typed.
bool Composer::refuseTypedText(KindSet kinds, std::optional<std::string_view> alias,
                               std::string_view key) {
  Result<void> check = alias ? checkAliasName(*alias, {autoexec_.encoding(), config_.encoding()})
                             : Result<void>::success();
  if (check.succeeded()) {
    check = checkKeyText(key, config_.encoding());
  }
  // The kinds' text goes into the alias when there is one, else into the bind.
  const Encoding script = alias ? autoexec_.encoding() : config_.encoding();
  const auto rows = bindKinds();
  for (std::size_t row = 0; row < rows.size() && check.succeeded(); ++row) {
    if (includes(kinds, row) && rows[row].checkTyped != nullptr) {
      check = rows[row].checkTyped(state_, script);
    }
  }
  return refuse(check);
}

bool Composer::refuseLongLine(std::string_view line) {
  return refuse(checkLineLength(line));
}

bool Composer::refuse(const Result<void>& check) {
  if (check.failed()) {
    tell(check.reason(), MessageIcon::Exclamation);
  }
  return check.failed();
}

void Composer::insertAliasLine(const std::string& line) {
  autoexec_.insert(0, line + std::string(kLineBreak) + std::string(kLineBreak));
}

void Composer::appendBindLine(const std::string& line, bool lineBreakAfter) {
  const std::string_view previous = config_.text();
  std::string added;
  // A line appended to an unfinished last line would make one command of the two.
  if (!lineBreakAfter || (!previous.empty() && !endsInLineBreak(previous))) {
    added += kLineBreak;
  }
  added += line;
  if (lineBreakAfter) {
    added += kLineBreak;
  }
  config_.insert(previous.size(), added);
}

bool Composer::insert(const Insertion& how) {
  if (edited_ && !editedStillThere()) {
    return false;
  }
  std::vector<const BindKind*> kinds;
  const auto rows = bindKinds();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (includes(how.kinds, row)) {
      kinds.push_back(&rows[row]);
    }
  }
  // The first kind's key selector is the one in use; a kind with an alias name makes an alias.
  const BindKind& keyed = *kinds.front();
  const Selector& keySelector = state_.*keyed.keySelector;
  const auto aliased = std::find_if(
      kinds.begin(), kinds.end(), [](const BindKind* kind) { return kind->aliasName != nullptr; });
  const bool makesAlias = aliased != kinds.end();
  const std::string_view alias =
      makesAlias ? std::string_view((state_.*(*aliased)->aliasName).text) : std::string_view();

  if (how.rechecksFirst) {
    if (refuseInUse(alias, keySelector.text)) {
      return false;
    }
    renewSearchTexts();
  }
  bool filled = isKeyChosen(keySelector);
  for (const BindKind* kind : kinds) {
    filled = filled && kind->isFilled(state_);
  }
  for (const BindKind* kind : kinds) {
    filled = filled && (kind->lastGuard == nullptr || (this->*kind->lastGuard)());
  }
  const std::string& key =
      keyed.keyCopy != nullptr ? (state_.*keyed.keyCopy).text : keySelector.text;
  if (!filled || key.empty()) {
    feedback_.beep();
    return false;
  }
  if ((!how.rechecksFirst && refuseInUse(alias, key)) ||
      refuseTypedText(how.kinds, makesAlias ? std::optional(alias) : std::nullopt, key)) {
    return false;
  }

  Body body;
  for (const BindKind* kind : kinds) {
    run(kind->refreshFragment);
    body.add(kind->fragment(state_), kind->fragmentEndsSeparated);
    if (kind == kinds.front() && !how.afterFirstFragment.empty()) {
      body.add(how.afterFirstFragment, true);
    }
  }
  if (how.tail) {
    body.add(kTail, true);
  }
  run(how.renewsSearch);
  const std::string line = (makesAlias ? aliasHead(alias) : bindHead(key)) + " \"" + body.text() +
                           (how.blankAtEnd ? "\" " : "\"");
  const bool typedText = std::any_of(
      kinds.begin(), kinds.end(), [](const BindKind* kind) { return kind->checkTyped != nullptr; });
  if (typedText && refuseLongLine(line)) {
    return false;
  }
  const std::string bindLine =
      makesAlias ? bindHead(key) + " \"" + std::string(alias) + "\"" : line;
  std::string replaced;
  if (edited_) {
    replaced = replaceEdited(makesAlias ? line : std::string(), bindLine);
  } else {
    if (makesAlias) {
      insertAliasLine(line);
      tell(how.aliasInserted.text, how.aliasInserted.icon);
    }
    appendBindLine(bindLine, how.lineBreakAfterBind);
    tell(how.bindInserted.text, how.bindInserted.icon);
  }
  readBack(key, makesAlias ? line : std::string(), bindLine);
  if (!replaced.empty()) {
    insertedKeyPlay_ += "; " + replaced;
  }
  untick();
  return true;
}

// The written lines alone tell what the key does: they run only the game's own commands, and the
// alias they define is one no script defined before.
void Composer::readBack(std::string_view key, const std::string& aliasLine,
                        const std::string& bindLine) {
  const console::ScriptsReading written(aliasLine, bindLine);
  const auto uses = console::keyUses(written);
  const console::AliasesInForce aliases(written);
  insertedKeyPlay_ = std::string(key) + ": " +
                     (uses.empty() ? std::string("free")
                                   : console::describePlay(console::playOf(
                                         uses.begin()->second.winner()->command, aliases)));
  ++insertionCount_;
}

void Composer::untick() {
  for (const BindKind& kind : bindKinds()) {
    setChecked(kind.bindSwitch, false);
  }
}

// A refused run keeps the loadout, so that the next Insert buys what the selectors show.
void Composer::commonEnding(bool inserted) {
  if (!inserted) {
    return;
  }
  for (const LoadoutSlot& slot : kLoadout) {
    setText(slot.fragment, "");
  }
}

}  // namespace vornix
