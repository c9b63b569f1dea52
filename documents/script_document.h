#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "documents/file_fingerprint.h"
#include "documents/text_pieces.h"
#include "documents/text_store.h"
#include "text/encoding.h"
#include "text/text_edit.h"

namespace vornix {

// One of the two scripts: its text (what the pane shows, held once), the text as last saved,
// the file it belongs to, the file its dialog last named and the encoding its file is read and
// written in. Text is UTF-8 with CR LF line ends for everything the program writes.
class ScriptDocument {
 public:
  ScriptDocument(std::string defaultFileName, std::string kindName);

  // The text in one piece, for readers of the whole text; a key press reads pieces() instead.
  std::string_view text() const { return text_.contiguous(); }
  TextPieces pieces() const { return text_.pieces(); }
  // A change made by the program (an insertion, a load, New): the pane must show it anew.
  void setText(std::string_view text);
  // A change made by the program that the user may want back (a backup loaded, the file reloaded
  // from disk): the pane shows it as one step the user can undo.
  void setTextUndoably(std::string_view text);
  // Whether the program's last change was made by setTextUndoably or change.
  [[nodiscard]] bool lastChangeUndoable() const { return undoableRevision_ == revision_; }
  // A change by the program in several places at once (a key's binds taken out, say), which the
  // user may want back in one step. The edits are by place, none overlapping.
  void change(std::span<const TextEdit> edits);
  // An insertion by the program, in place: a large script is not copied for a line.
  void insert(std::size_t at, std::string_view text);
  // The user's typing in the pane, as the pane's new whole text or as one replaced stretch of
  // `removed` bytes at `at`; the pane shows it already.
  void setTextFromPane(std::string_view text) {
    text_.assign(text);
    ++changes_;
    lastInsertion_.reset();
    lastChange_.reset();
  }
  void edit(std::size_t at, std::size_t removed, std::string_view inserted);
  // Counts the changes that did not come from the pane, so the pane knows when to reload.
  std::uint64_t revision() const { return revision_; }
  // Counts every change of the text, from the pane too: a reader of the whole text knows when to
  // read it again.
  [[nodiscard]] std::uint64_t changes() const { return changes_; }

  // The program's last insertion, kept while it is the document's last change of any kind: a
  // pane that shows the text from just before it takes the inserted bytes alone.
  struct Insertion {
    std::size_t at = 0;
    std::string text;
    std::uint64_t revision = 0;  // the revision it made
  };
  const std::optional<Insertion>& lastInsertion() const { return lastInsertion_; }

  // The program's last change made by change(), kept likewise: a pane that shows the text from
  // just before it replaces the stretches alone. Each stretch lies at `at` in the text after the
  // change, and the stretches come by place.
  struct Replacement {
    std::size_t at = 0;
    std::string removed{};
    std::string inserted{};
  };
  struct Change {
    std::vector<Replacement> replacements{};
    std::uint64_t revision = 0;  // the revision it made
  };
  const std::optional<Change>& lastChange() const { return lastChange_; }

  // Another encoding than at the last save counts too: a save would write other bytes.
  bool isChanged() const {
    return unsaved_ || encoding_ != savedEncoding_ || !pieces().equals(snapshot_);
  }
  void markSaved() {
    snapshot_ = pieces().copy();
    savedEncoding_ = encoding_;
    unsaved_ = false;
  }
  // Counts as changed whatever its text, until the next save: its file is gone.
  void markUnsaved() { unsaved_ = true; }
  const std::string& snapshot() const { return snapshot_; }

  const std::string& path() const { return path_; }
  void setPath(std::string path) { path_ = std::move(path); }
  const std::string& currentFileName() const { return currentFileName_; }
  void setCurrentFileName(std::string name) { currentFileName_ = std::move(name); }
  // Where its file dialogs start: the folder of the file last opened or saved for it, in this run
  // or an earlier one; empty when none is known.
  const std::string& dialogFolder() const { return dialogFolder_; }
  void setDialogFolder(std::string folder) { dialogFolder_ = std::move(folder); }

  // The bytes of the current file as the program last read or wrote them, by their fingerprint;
  // nullopt when it knows of none. A file that holds anything else was changed from outside.
  [[nodiscard]] const std::optional<FileFingerprint>& knownFile() const { return knownFile_; }
  [[nodiscard]] bool holdsKnownBytes(std::string_view bytes) const {
    return knownFile_ && fingerprintOf(bytes) == *knownFile_;
  }
  void setKnownFileBytes(std::optional<std::string_view> bytes) {
    knownFile_ = bytes ? std::optional(fingerprintOf(*bytes)) : std::nullopt;
    undecidedFileBytes_.reset();
  }
  // The bytes found in the file that the user chose to decide about later: the watcher, which
  // may report one change more than once, does not ask again about them, but a save does.
  const std::optional<std::string>& undecidedFileBytes() const { return undecidedFileBytes_; }
  void setUndecidedFileBytes(std::string bytes) { undecidedFileBytes_ = std::move(bytes); }

  // Latin-1 until a file read says otherwise or the user chooses another.
  [[nodiscard]] Encoding encoding() const { return encoding_; }
  void setEncoding(Encoding encoding) { encoding_ = encoding; }

  std::optional<std::size_t> findWholeWord(std::string_view word) const;

  // "autoexec.cfg" or "config.cfg".
  const std::string& defaultFileName() const { return defaultFileName_; }
  // "The current autoexec file has changed." CR LF CR LF "Would you like to save the changes?"
  std::string unsavedChangesPrompt() const;

 private:
  TextStore text_;
  std::string snapshot_;
  bool unsaved_ = false;
  Encoding encoding_ = Encoding::Latin1;
  Encoding savedEncoding_ = Encoding::Latin1;
  std::optional<FileFingerprint> knownFile_;
  std::optional<std::string> undecidedFileBytes_;
  std::string path_;
  std::string currentFileName_;
  std::string dialogFolder_;
  std::string defaultFileName_;
  std::string kindName_;
  std::uint64_t revision_ = 0;
  std::uint64_t changes_ = 0;
  std::optional<std::uint64_t> undoableRevision_;
  std::optional<Insertion> lastInsertion_;
  std::optional<Change> lastChange_;
};

}  // namespace vornix
