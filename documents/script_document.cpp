#include "documents/script_document.h"

#include <cassert>
#include <utility>

#include "text/whole_word.h"

namespace vornix {

ScriptDocument::ScriptDocument(std::string defaultFileName, std::string kindName)
    : defaultFileName_(std::move(defaultFileName)), kindName_(std::move(kindName)) {
  text_.assign({});
}

void ScriptDocument::setText(std::string_view text) {
  if (pieces().equals(text)) {
    return;
  }
  text_.assign(text);
  ++revision_;
  ++changes_;
  lastInsertion_.reset();
}

void ScriptDocument::setTextUndoably(std::string_view text) {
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
  lastInsertion_ = Insertion{at, std::string(text), revision_};
}

void ScriptDocument::edit(std::size_t at, std::size_t removed, std::string_view inserted) {
  assert(at <= text_.size() && removed <= text_.size() - at);
  text_.replace(at, removed, inserted);
  ++changes_;
  lastInsertion_.reset();
}

std::optional<std::size_t> ScriptDocument::findWholeWord(std::string_view word) const {
  return vornix::findWholeWord(text(), word);
}

std::string ScriptDocument::unsavedChangesPrompt() const {
  return "The current " + kindName_ +
         " file has changed.\r\n\r\nWould you like to save the changes?";
}

}  // namespace vornix
