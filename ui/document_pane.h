#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "ui/script_edit.h"

namespace vornix {

class ScriptDocument;

// The visible text of a script document. What the user types reaches the document at once, as the
// stretch that changed; after the program changed the document, the pane takes just the lines it
// inserted at the top or the end, and the whole text anew after any other change.
class DocumentPane : public ScriptEdit {
  Q_OBJECT

 public:
  explicit DocumentPane(QWidget* parent = nullptr);

  void attach(ScriptDocument& document);
  // Shows the document's text anew if the program changed it since the pane last showed it.
  void reloadIfChanged();
  // Whether the lines of the program's last insertion are marked: until the next edit, or until
  // the window says the mark is over (a save, a file opened).
  [[nodiscard]] bool hasInsertionMark() const { return hasMarkedLines(); }
  void clearInsertionMark() { clearMarkedLines(); }
  // Selects the document's bytes [from, to) and scrolls them into view.
  void selectBytes(std::size_t from, std::size_t to);

 protected:
  // Shift+Enter would insert a line break inside a line; here every break starts a new line.
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void reload();
  // Puts in `text`, whose breaks are '\n', where the user is typing.
  void insertAtCursor(const QString& text);
  bool showLastInsertion();
  bool showLastChange();
  // A stretch of the pane's text that the program put in, from `from` to `to`.
  struct Inserted {
    int from = 0;
    int to = 0;
    bool startsWithBreak = false;
  };
  void markInserted(const std::vector<Inserted>& stretches);
  void takeChange(int position, int removed, int added);
  bool takeChangeAsStretch(int position, int removed, int added);
  void takeWholeText();
  std::size_t byteOffset(int position);

  ScriptDocument* document_ = nullptr;
  std::optional<std::uint64_t> shownRevision_;
  bool reloading_ = false;
  int units_ = 0;  // the pane's length in positions
  // Where the line of the last change starts: lines before an edit keep their place.
  std::size_t knownLine_ = 0;
  std::size_t knownStart_ = 0;
};

}  // namespace vornix
