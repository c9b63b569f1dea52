#include "ui/document_pane.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <string>
#include <string_view>

#include "documents/script_document.h"
#include "ui/pane_text.h"

namespace vornix {
namespace {

// A CR at the end of one stretch and an LF at the start of the next make one line break together,
// where the pane shows each stretch's own break.
bool joinsLineBreak(char last, char next) {
  return last == '\r' && next == '\n';
}

// Whether a stretch replaced between `before` and `after` starts or ends amid a CR LF: the pane,
// which counts each such pair as one break, cannot replay it stretch by stretch.
bool splitsLineBreak(char before, std::string_view stretch, char after) {
  const char first = stretch.empty() ? after : stretch.front();
  const char last = stretch.empty() ? before : stretch.back();
  return joinsLineBreak(before, first) || joinsLineBreak(last, after);
}

}  // namespace

DocumentPane::DocumentPane(QWidget* parent) : ScriptEdit(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Tab moves on to the next control, so the keyboard can leave the pane; scripts need no tabs.
  setTabChangesFocus(true);
  connect(QPlainTextEdit::document(), &QTextDocument::contentsChange, this,
          &DocumentPane::takeChange);
}

void DocumentPane::attach(ScriptDocument& document) {
  document_ = &document;
  reload();
}

void DocumentPane::reloadIfChanged() {
  if (document_ != nullptr && shownRevision_ != document_->revision() && !showLastInsertion() &&
      !showLastChange()) {
    reload();
  }
}

// A line put at the top or the end of a large script costs the pane that line alone. The pane
// marks the inserted lines and shows them; the user can undo the insertion as one step, as typing.
bool DocumentPane::showLastInsertion() {
  const auto& insertion = document_->lastInsertion();
  if (!insertion || !shownRevision_ || *shownRevision_ + 1 != insertion->revision) {
    return false;
  }
  const TextPieces text = document_->pieces();
  const std::string_view inserted = insertion->text;
  const std::size_t end = insertion->at + inserted.size();
  const bool atTop = insertion->at == 0;
  const bool atEnd = end == text.size();
  if ((!atTop && joinsLineBreak(text[insertion->at - 1], inserted.front())) ||
      (!atEnd && joinsLineBreak(inserted.back(), text[end]))) {
    return false;
  }
  int position = 0;
  if (!atTop) {
    if (!atEnd) {
      return false;
    }
    position = units_;
  }
  QTextCursor cursor(QPlainTextEdit::document());
  cursor.setPosition(position);
  reloading_ = true;
  insertLines(cursor, pane_text::fromDocument(inserted));
  reloading_ = false;
  shownRevision_ = insertion->revision;
  units_ = QPlainTextEdit::document()->characterCount() - 1;
  knownLine_ = 0;
  knownStart_ = 0;
  markInserted(
      {{position, cursor.position(), inserted.front() == '\r' || inserted.front() == '\n'}});
  return true;
}

// A change in several places replays as one step the user can undo, each stretch in its place,
// and its lines are marked as an insertion's: the text around them stays as the pane shows it.
bool DocumentPane::showLastChange() {
  const auto& change = document_->lastChange();
  if (!change || !shownRevision_ || *shownRevision_ + 1 != change->revision) {
    return false;
  }
  const std::string_view text = document_->text();
  const auto charAt = [text](std::size_t at) { return at < text.size() ? text[at] : '\0'; };
  for (const ScriptDocument::Replacement& replacement : change->replacements) {
    const char before = replacement.at > 0 ? text[replacement.at - 1] : '\0';
    const char after = charAt(replacement.at + replacement.inserted.size());
    if (splitsLineBreak(before, replacement.removed, after) ||
        splitsLineBreak(before, replacement.inserted, after)) {
      return false;
    }
  }
  // Where each stretch starts and how long it is, in positions of the script's text as changed.
  struct Stretch {
    int at = 0;
    int removed = 0;
    int inserted = 0;
  };
  std::vector<Stretch> changed;
  changed.reserve(change->replacements.size());
  int units = 0;
  std::size_t done = 0;  // the stretches before here are measured
  for (const ScriptDocument::Replacement& replacement : change->replacements) {
    units +=
        static_cast<int>(pane_text::fromDocument(text.substr(done, replacement.at - done)).size());
    changed.push_back({units, static_cast<int>(pane_text::fromDocument(replacement.removed).size()),
                       static_cast<int>(pane_text::fromDocument(replacement.inserted).size())});
    units += changed.back().inserted;
    done = replacement.at + replacement.inserted.size();
  }
  // From the last stretch back, each in the pane as it was: the soft breaks are known where
  // nothing has changed yet, and are read again once the whole change is in.
  int grown = 0;
  for (const Stretch& stretch : changed) {
    grown += stretch.inserted - stretch.removed;
  }
  QTextCursor cursor(QPlainTextEdit::document());
  reloading_ = true;
  cursor.beginEditBlock();
  for (std::size_t index = changed.size(); index-- > 0;) {
    const Stretch& stretch = changed[index];
    grown -= stretch.inserted - stretch.removed;
    const int before = stretch.at - grown;
    cursor.setPosition(pieces().positionOf(before));
    cursor.setPosition(pieces().positionOf(before + stretch.removed), QTextCursor::KeepAnchor);
    insertLines(cursor, pane_text::fromDocument(change->replacements[index].inserted));
  }
  cursor.endEditBlock();
  std::vector<Inserted> stretches;
  stretches.reserve(changed.size());
  for (const Stretch& stretch : changed) {
    stretches.push_back(
        {pieces().positionOf(stretch.at), pieces().positionOf(stretch.at + stretch.inserted)});
  }
  reloading_ = false;
  shownRevision_ = change->revision;
  units_ = QPlainTextEdit::document()->characterCount() - 1;
  knownLine_ = 0;
  knownStart_ = 0;
  markInserted(stretches);
  return true;
}

// The lines that hold inserted text, and no more: a line break inserted at the end of a line
// starts the first inserted line after it, and one inserted before a line ends the last inserted
// line before it. The insertion point goes to the first of them, brought into view after the last.
void DocumentPane::markInserted(const std::vector<Inserted>& stretches) {
  const QTextDocument* text = QPlainTextEdit::document();
  std::vector<LineStretch> lines;
  for (const Inserted& inserted : stretches) {
    QTextBlock first = text->findBlock(inserted.from);
    if (inserted.startsWithBreak && inserted.from != first.position()) {
      first = first.next();
    }
    QTextBlock last = text->findBlock(inserted.to);
    if (inserted.to == last.position() && inserted.to > inserted.from) {
      last = last.previous();
    }
    lines.push_back({first.blockNumber(), last.blockNumber()});
  }
  markLines(lines);
  QTextCursor shown(text->findBlockByNumber(lines.front().first));
  shown.setPosition(stretches.back().to);
  setTextCursor(shown);
  ensureCursorVisible();
  shown.setPosition(text->findBlockByNumber(lines.front().first).position());
  setTextCursor(shown);
  ensureCursorVisible();
}

// setPlainText forgets the pane's undo steps; a change the user may want back replaces the text as
// one step of them instead.
void DocumentPane::reload() {
  clearMarkedLines();
  reloading_ = true;
  const QString text = pane_text::fromDocument(document_->text());
  changeTextOfLines(static_cast<int>(text.count(u'\n')) + 1, [this, &text] {
    replaceAllLines(text, shownRevision_ && document_->lastChangeUndoable());
  });
  reloading_ = false;
  shownRevision_ = document_->revision();
  units_ = QPlainTextEdit::document()->characterCount() - 1;
  knownLine_ = 0;
  knownStart_ = 0;
}

void DocumentPane::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const Qt::KeyboardModifiers modifiers =
      event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (enter && modifiers == Qt::NoModifier && !isReadOnly()) {
    insertAtCursor(QStringLiteral("\n"));
    event->accept();
    return;
  }
  ScriptEdit::keyPressEvent(event);
}

void DocumentPane::insertAtCursor(const QString& text) {
  QTextCursor cursor = textCursor();
  insertLines(cursor, text);
  setTextCursor(cursor);
  ensureCursorVisible();
}

void DocumentPane::insertFromMimeData(const QMimeData* source) {
  if (source == nullptr || !source->hasText()) {
    return;
  }
  QString text = source->text();
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  text.replace(QChar::LineSeparator, u'\n');
  text.replace(QChar::ParagraphSeparator, u'\n');
  insertAtCursor(text);
}

void DocumentPane::takeChange(int position, int removed, int added) {
  if (reloading_ || document_ == nullptr) {
    return;
  }
  clearMarkedLines();
  if (!takeChangeAsStretch(position, removed, added)) {
    takeWholeText();
  }
  units_ = QPlainTextEdit::document()->characterCount() - 1;
}

// The usual case: one stretch replaced. Qt may count the document's closing separator in both
// lengths, and may report a stretch that did not change at all (a change of format).
bool DocumentPane::takeChangeAsStretch(int position, int removed, int added) {
  const int newUnits = QPlainTextEdit::document()->characterCount() - 1;
  const int excess = std::max(0, position + removed - units_);
  removed -= excess;
  added -= excess;
  if (position < 0 || added < 0 || position + added > newUnits ||
      units_ - removed + added != newUnits) {
    return false;
  }
  const TextPieces text = document_->pieces();
  const std::size_t at = byteOffset(position);
  const std::size_t removedBytes =
      pane_text::advance(text, at,
                         static_cast<std::size_t>(removed - pieces().removedByLastChange())) -
      at;

  QTextCursor cursor(QPlainTextEdit::document());
  cursor.setPosition(position);
  cursor.setPosition(position + added, QTextCursor::KeepAnchor);
  const QString inserted = pieces().scriptText(cursor.selectedText(), position);
  const QString before = pane_text::fromDocument(text.copy(at, removedBytes));
  if (inserted == before) {
    return true;
  }
  document_->edit(at, removedBytes, pane_text::toDocument(inserted));
  return true;
}

void DocumentPane::takeWholeText() {
  document_->setTextFromPane(pane_text::toDocument(scriptText()));
  knownLine_ = 0;
  knownStart_ = 0;
}

std::size_t DocumentPane::byteOffset(int position) {
  QTextBlock block = QPlainTextEdit::document()->findBlock(position);
  while (pieces().continuesLine(block.position())) {
    block = block.previous();
  }
  const auto line = static_cast<std::size_t>(lineNumberOf(block) - 1);
  const TextPieces text = document_->pieces();
  if (line < knownLine_) {
    knownLine_ = 0;
    knownStart_ = 0;
  }
  knownStart_ = pane_text::lineStart(text, line, knownLine_, knownStart_);
  knownLine_ = line;
  const int softBreaks = pieces().before(position) - pieces().before(block.position());
  return pane_text::advance(text, knownStart_,
                            static_cast<std::size_t>(position - block.position() - softBreaks));
}

void DocumentPane::selectBytes(std::size_t from, std::size_t to) {
  reloadIfChanged();
  const std::string_view text = document_->text();
  const auto position = [this, text](std::size_t at) {
    return pieces().positionOf(
        static_cast<int>(pane_text::fromDocument(text.substr(0, at)).size()));
  };
  QTextCursor cursor(QPlainTextEdit::document());
  cursor.setPosition(position(from));
  cursor.setPosition(position(to), QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  ensureCursorVisible();
}

}  // namespace vornix
