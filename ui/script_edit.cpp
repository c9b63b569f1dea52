#include "ui/script_edit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <memory>

namespace vornix {
namespace {

const QColor kMarkedLine(0xFF, 0xF1, 0xA8);
const QColor kCurrentLine(0xE8, 0xF0, 0xFC);
const QColor kMarginBackground(0xF0, 0xF0, 0xF0);
const QColor kLineNumber(0x80, 0x80, 0x80);
constexpr int kMarginPadding = 4;
// In the margin beside a piece of a line after the first.
const QString kContinuationMark = QStringLiteral("\u00B7");

bool isRedoKey(const QKeyEvent& event) {
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  return (event.key() == Qt::Key_Y && modifiers == Qt::ControlModifier) ||
         (event.key() == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier));
}

QTextEdit::ExtraSelection lineBackground(const QTextCursor& cursor, const QColor& color) {
  QTextEdit::ExtraSelection selection;
  selection.format.setBackground(color);
  selection.format.setProperty(QTextFormat::FullWidthSelection, true);
  selection.cursor = cursor;
  return selection;
}

}  // namespace

// The margin is a widget of its own beside the viewport; the editor paints it, as only the editor
// knows where its lines lie.
class ScriptEdit::LineNumbers : public QWidget {
 public:
  explicit LineNumbers(ScriptEdit& edit) : QWidget(&edit), edit_(edit) {}

 protected:
  void paintEvent(QPaintEvent* event) override { edit_.paintLineNumbers(event); }

 private:
  ScriptEdit& edit_;
};

ScriptEdit::ScriptEdit(QWidget* parent)
    : QPlainTextEdit(parent), lineNumbers_(new LineNumbers(*this)) {
  setLineWrapMode(NoWrap);
  // Before any other reader of the changes, which may ask where the soft breaks now lie.
  connect(document(), &QTextDocument::contentsChange, this, &ScriptEdit::followChange);
  connect(this, &QPlainTextEdit::blockCountChanged, this, &ScriptEdit::fitLineNumbers);
  connect(this, &QPlainTextEdit::updateRequest, this, &ScriptEdit::followViewport);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, &ScriptEdit::showSelections);
  fitLineNumbers();
  showSelections();
}

void ScriptEdit::setWrapLines(bool wrap) {
  setLineWrapMode(wrap ? WidgetWidth : NoWrap);
}

void ScriptEdit::markLines(std::vector<LineStretch> stretches) {
  markedLines_ = std::move(stretches);
  showSelections();
}

void ScriptEdit::clearMarkedLines() {
  if (!markedLines_.empty()) {
    markedLines_.clear();
    showSelections();
  }
}

// A background drawn over the whole width of the lines, not a selection: typing over them must
// not replace them.
void ScriptEdit::showSelections() {
  QList<QTextEdit::ExtraSelection> selections;
  QTextCursor current = textCursor();
  current.clearSelection();
  selections.append(lineBackground(current, kCurrentLine));
  const QTextDocument* text = document();
  for (const LineStretch& stretch : markedLines_) {
    const QTextBlock first = text->findBlockByNumber(stretch.first);
    const QTextBlock last = text->findBlockByNumber(stretch.last);
    // Up to the start of the line after the last one, so that an empty last line is marked too;
    // the last line of all by itself, since no line follows it.
    QTextCursor lines(first);
    lines.setPosition(std::min(last.position() + last.length(), text->characterCount() - 1),
                      QTextCursor::KeepAnchor);
    selections.append(lineBackground(lines, kMarkedLine));
    selections.append(lineBackground(QTextCursor(last), kMarkedLine));
  }
  setExtraSelections(selections);
  // The margin shows the current line's number in the text's colour.
  lineNumbers_->update();
}

void ScriptEdit::followChange(int position, int removed, int added) {
  if (!followingChanges_) {
    return;
  }
  pieces_.follow(*document(), position, removed, added);
  if (const std::optional<int> mend = pieces_.formatToMend()) {
    // Qt allows no change while it reports one.
    QTimer::singleShot(0, this, [this, at = *mend] { mendFormat(at); });
  }
}

// Part of the change that made it wrong, so that undo takes both back at once.
void ScriptEdit::mendFormat(int blockPosition) {
  const QTextBlock block = document()->findBlock(blockPosition);
  const bool continues = pieces_.continuesLine(blockPosition);
  if (!block.isValid() || block.position() != blockPosition ||
      LinePieces::marksContinuation(block) == continues) {
    return;
  }
  QTextCursor cursor(block);
  cursor.joinPreviousEditBlock();
  cursor.setBlockFormat(continues ? LinePieces::pieceFormat() : LinePieces::lineFormat());
  cursor.endEditBlock();
}

void ScriptEdit::insertLines(QTextCursor& cursor, const QString& text) {
  const LinePieces::Cut cut = LinePieces::cut(text);
  cursor.beginEditBlock();
  cursor.removeSelectedText();
  const int start = cursor.position();
  cursor.insertText(cut.text);
  // New blocks take the format of the block the text went into, which may be a piece.
  const QTextBlock firstNew = document()->findBlock(start).next();
  const bool newBlocks = firstNew.isValid() && firstNew.position() <= cursor.position();
  if (newBlocks) {
    markPieces(start, cursor.position(), cut.softBreaks, LinePieces::marksContinuation(firstNew));
  }
  cursor.endEditBlock();
}

void ScriptEdit::replaceAllLines(const QString& text, bool undoable) {
  LinePieces::Cut cut = LinePieces::cut(text);
  followingChanges_ = false;
  QTextCursor cursor(document());
  if (undoable) {
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(cut.text);
    if (LinePieces::marksContinuation(document()->begin())) {
      QTextCursor(document()->begin()).setBlockFormat(LinePieces::lineFormat());
    }
    markPieces(0, cursor.position(), cut.softBreaks,
               LinePieces::marksContinuation(document()->begin().next()));
    cursor.endEditBlock();
  } else {
    setPlainText(cut.text);
    if (!cut.softBreaks.empty()) {
      document()->setUndoRedoEnabled(false);
      cursor.beginEditBlock();
      markPieces(0, 0, cut.softBreaks, false);
      cursor.endEditBlock();
      document()->setUndoRedoEnabled(true);
    }
  }
  followingChanges_ = true;
  pieces_.assign(std::move(cut.softBreaks));
}

// Marks the blocks after the soft breaks of a text put in from `start` to `end`; with
// `everyBlock`, the text's other blocks are marked as lines.
void ScriptEdit::markPieces(int start, int end, const std::vector<int>& softBreaks,
                            bool everyBlock) {
  if (!softBreaks.empty()) {
    pieces_.expect();
  }
  const auto mark = [](const QTextBlock& block, bool continues) {
    if (LinePieces::marksContinuation(block) != continues) {
      QTextCursor(block).setBlockFormat(continues ? LinePieces::pieceFormat()
                                                  : LinePieces::lineFormat());
    }
  };
  if (!everyBlock) {
    for (const int softBreak : softBreaks) {
      mark(document()->findBlock(start + softBreak + 1), true);
    }
    return;
  }
  for (QTextBlock block = document()->findBlock(start).next();
       block.isValid() && block.position() <= end; block = block.next()) {
    mark(block,
         std::binary_search(softBreaks.begin(), softBreaks.end(), block.position() - 1 - start));
  }
}

// Qt redoes on the keys of the platform's convention alone, on X11 Ctrl+Shift+Z without Ctrl+Y.
void ScriptEdit::keyPressEvent(QKeyEvent* event) {
  if (isRedoKey(*event)) {
    redo();
    event->accept();
    return;
  }
  stepOverSoftBreak(*event);
  QPlainTextEdit::keyPressEvent(event);
}

// A soft break is no character of the script: the keys that delete or pass one character take
// the one beyond it, as if the line were shown whole.
void ScriptEdit::stepOverSoftBreak(const QKeyEvent& event) {
  QTextCursor cursor = textCursor();
  const bool backward = event.matches(QKeySequence::MoveToPreviousChar) ||
                        event.matches(QKeySequence::SelectPreviousChar) ||
                        (event.key() == Qt::Key_Backspace && !cursor.hasSelection());
  const bool forward = event.matches(QKeySequence::MoveToNextChar) ||
                       event.matches(QKeySequence::SelectNextChar) ||
                       (event.matches(QKeySequence::Delete) && !cursor.hasSelection());
  const QTextCursor::MoveMode mode =
      event.matches(QKeySequence::SelectPreviousChar) || event.matches(QKeySequence::SelectNextChar)
          ? QTextCursor::KeepAnchor
          : QTextCursor::MoveAnchor;
  if (backward && cursor.atBlockStart() && pieces_.continuesLine(cursor.position())) {
    cursor.movePosition(QTextCursor::PreviousCharacter, mode);
    setTextCursor(cursor);
  } else if (forward && cursor.atBlockEnd() && pieces_.continuesLine(cursor.position() + 1)) {
    cursor.movePosition(QTextCursor::NextCharacter, mode);
    setTextCursor(cursor);
  }
}

QMimeData* ScriptEdit::createMimeDataFromSelection() const {
  const QTextCursor cursor = textCursor();
  auto mime = std::make_unique<QMimeData>();
  mime->setText(pieces_.scriptText(cursor.selectedText(), cursor.selectionStart()));
  // Qt takes the data over.
  return mime.release();
}

// Both redo keys reach the editor, not a shortcut of the window.
bool ScriptEdit::event(QEvent* event) {
  const auto* key = dynamic_cast<const QKeyEvent*>(event);
  if (key != nullptr && key->type() == QEvent::ShortcutOverride && isRedoKey(*key)) {
    event->accept();
    return true;
  }
  return QPlainTextEdit::event(event);
}

void ScriptEdit::changeTextOfLines(int lines, const std::function<void()>& change) {
  reservedLines_ = lines;
  fitLineNumbers();
  change();
  reservedLines_ = 0;
  fitLineNumbers();
}

QString ScriptEdit::scriptText() const {
  return pieces_.scriptText(document()->toRawText(), 0);
}

ScriptEdit::LineStretch ScriptEdit::blocksOfLines(int first, int last) const {
  return {pieces_.blockOfLine(*document(), first), pieces_.blockOfLine(*document(), last + 1) - 1};
}

int ScriptEdit::lineNumberOf(const QTextBlock& block) const {
  return block.blockNumber() - pieces_.before(block.position()) + 1;
}

int ScriptEdit::lineNumberWidth() const {
  int digits = 1;
  for (int lines = std::max({1, blockCount() - pieces_.count(), reservedLines_}); lines >= 10;
       lines /= 10) {
    ++digits;
  }
  return 2 * kMarginPadding + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void ScriptEdit::fitLineNumbers() {
  const int width = lineNumberWidth();
  if (viewportMargins().left() != width) {
    setViewportMargins(width, 0, 0, 0);
    placeLineNumbers();
  }
}

void ScriptEdit::placeLineNumbers() {
  const QRect inside = contentsRect();
  lineNumbers_->setGeometry(inside.left(), inside.top(), viewportMargins().left(), inside.height());
}

// The margin scrolls with the text and repaints the strip beside what the viewport repaints.
void ScriptEdit::followViewport(const QRect& rect, int dy) {
  if (dy != 0) {
    lineNumbers_->scroll(0, dy);
  } else {
    lineNumbers_->update(0, rect.y(), lineNumbers_->width(), rect.height());
  }
}

void ScriptEdit::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  placeLineNumbers();
}

void ScriptEdit::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    lineNumbers_->setFont(font());
    fitLineNumbers();
  }
}

// Only the lines in view are visited: a script of millions of lines paints as fast as a short one.
void ScriptEdit::paintLineNumbers(QPaintEvent* event) {
  QPainter painter(lineNumbers_);
  painter.fillRect(event->rect(), kMarginBackground);
  const int currentLine = lineNumberOf(textCursor().block());
  const int width = lineNumbers_->width() - kMarginPadding;
  const int lineHeight = fontMetrics().height();
  QTextBlock block = firstVisibleBlock();
  int line = lineNumberOf(block);
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  for (bool first = true; block.isValid() && top <= event->rect().bottom(); first = false) {
    const bool continues = pieces_.continuesLine(block.position());
    line += first || continues ? 0 : 1;
    const int bottom = top + qRound(blockBoundingRect(block).height());
    if (block.isVisible() && bottom >= event->rect().top()) {
      painter.setPen(line == currentLine ? palette().color(QPalette::Text) : kLineNumber);
      painter.drawText(0, top, width, lineHeight, Qt::AlignRight,
                       continues ? kContinuationMark : QString::number(line));
    }
    block = block.next();
    top = bottom;
  }
}

}  // namespace vornix
