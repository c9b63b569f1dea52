/*
 * Applies every change to a script's text and keeps the counters that panes read. Program changes
 * through setText, insert and change raise the revision, so a pane reloads or replays just
 * lastInsertion or lastChange, while pane edits raise only changes. Each change keeps at most one
 * of lastInsertion and lastChange and clears the other.
 */
#include "documents/script_document.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "text/whole_word.h"

namespace vornix {

ScriptDocument::ScriptDocument(std::string defaultFileName, std::string kindName)
    : defaultFileName_(std::move(defaultFileName)), kindName_(std::move(kindName)) {
  text_.assign({});
}

void ScriptDocument::setText(std::string_view text) {
  // An equal text returns before the revision moves, so loading a file with the same text makes no
  // pane reload.
  if (pieces().equals(text)) {
    return;
  }
  text_.assign(text);
  ++revision_;
  ++changes_;
  lastInsertion_.reset();
  lastChange_.reset();
}

void ScriptDocument::setTextUndoably(std::string_view text) {
  // Checked here too: setText would return without a new revision, and the next line would then
  // mark an older change undoable.
  if (pieces().equals(text)) {
    return;
  }
  setText(text);
  undoableRevision_ = revision_;
}

void ScriptDocument::insert(std::size_t at, std::string_view text) {
  assert(at <= text_.size());
  if (text.empty()) {
    return;
  }
  text_.replace(at, 0, text);
  ++revision_;
  ++changes_;
  // Kept with the revision it made, so a pane can tell it is still the latest change.
  lastInsertion_ = Insertion{at, std::string(text), revision_};
  lastChange_.reset();
}

void ScriptDocument::change(std::span<const TextEdit> edits) {
  if (edits.empty()) {
    return;
  }
  Change change;
  // From the end, so that each edit finds its place where the text before it put it.
  for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
    assert(edit->at <= text_.size() && edit->removed <= text_.size() - edit->at);
    change.replacements.push_back(
        Replacement{edit->at, text_.pieces().copy(edit->at, edit->removed), edit->inserted});
    text_.replace(edit->at, edit->removed, edit->inserted);
  }
  std::reverse(change.replacements.begin(), change.replacements.end());
  // Each place moves by what the edits before it added and removed.
  std::size_t added = 0;
  std::size_t removed = 0;
  for (Replacement& replacement : change.replacements) {
    // With edits at 2 (one byte out, three in) and at 10 (four out), the second stretch lies at 10
    // + 3 - 1 = 12 afterwards.
    replacement.at = replacement.at + added - removed;
    added += replacement.inserted.size();
    removed += replacement.removed.size();
  }
  ++revision_;
  ++changes_;
  undoableRevision_ = revision_;
  lastInsertion_.reset();
  change.revision = revision_;
  lastChange_ = std::move(change);
}

void ScriptDocument::edit(std::size_t at, std::size_t removed, std::string_view inserted) {
  assert(at <= text_.size() && removed <= text_.size() - at);
  text_.replace(at, removed, inserted);
  // No revision, since the pane already shows this edit, yet the stored insertion or change no
  // longer describes the text.
  ++changes_;
  lastInsertion_.reset();
  lastChange_.reset();
}

std::optional<std::size_t> ScriptDocument::findWholeWord(std::string_view word) const {
  return vornix::findWholeWord(text(), word);
}

std::string ScriptDocument::unsavedChangesPrompt() const {
  return "The current " + kindName_ +
         " file has changed.\r\n\r\nWould you like to save the changes?";
}

}  // namespace vornix
