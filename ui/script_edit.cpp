#include "ui/script_edit.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTextBlock>
#include <algorithm>

namespace vornix {
namespace {

const QColor kMarkedLine(0xFF, 0xF1, 0xA8);
const QColor kCurrentLine(0xE8, 0xF0, 0xFC);
const QColor kMarginBackground(0xF0, 0xF0, 0xF0);
const QColor kLineNumber(0x80, 0x80, 0x80);
constexpr int kMarginPadding = 4;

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

// Qt redoes on the keys of the platform's convention alone, on X11 Ctrl+Shift+Z without Ctrl+Y.
void ScriptEdit::keyPressEvent(QKeyEvent* event) {
  if (isRedoKey(*event)) {
    redo();
    event->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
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

int ScriptEdit::lineNumberWidth() const {
  int digits = 1;
  for (int lines = std::max({1, blockCount(), reservedLines_}); lines >= 10; lines /= 10) {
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
  const int currentLine = textCursor().blockNumber();
  const int width = lineNumbers_->width() - kMarginPadding;
  const int lineHeight = fontMetrics().height();
  QTextBlock block = firstVisibleBlock();
  int line = block.blockNumber();
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  while (block.isValid() && top <= event->rect().bottom()) {
    const int bottom = top + qRound(blockBoundingRect(block).height());
    if (block.isVisible() && bottom >= event->rect().top()) {
      painter.setPen(line == currentLine ? palette().color(QPalette::Text) : kLineNumber);
      painter.drawText(0, top, width, lineHeight, Qt::AlignRight, QString::number(line + 1));
    }
    block = block.next();
    top = bottom;
    ++line;
  }
}

}  // namespace vornix
