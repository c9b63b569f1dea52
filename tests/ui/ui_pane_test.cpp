// The document panes: what the user types reaches the document, stretch by stretch.
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <random>

#include "documents/script_document.h"
#include "ui/document_pane.h"
#include "ui/line_pieces.h"
#include "ui/pane_text.h"

namespace vornix::testing {

class PaneTest : public QObject {
  Q_OBJECT

 private:
  ScriptDocument document_{"autoexec.cfg", "autoexec"};
  std::unique_ptr<DocumentPane> pane_;

  void load(const std::string& text) {
    document_.setText(text);
    pane_ = std::make_unique<DocumentPane>();
    pane_->attach(document_);
    pane_->show();
    QVERIFY(QTest::qWaitForWindowExposed(pane_.get()));
  }
  // The colour behind line `line` (counted from 0), right of the short lines the tests show.
  QColor backgroundOf(int line) {
    const QImage shot = pane_->viewport()->grab().toImage();
    const QRect at = pane_->cursorRect(QTextCursor(pane_->document()->findBlockByNumber(line)));
    return shot.pixelColor(shot.width() * 3 / 4, at.center().y());
  }
  // The pane's position of a position in the script's text, read from the blocks' formats alone.
  int paneAt(int unit) {
    for (QTextBlock block = pane_->document()->firstBlock(); block.isValid();
         block = block.next()) {
      const int length = block.length() - 1;
      if (unit <= length) {
        return block.position() + unit;
      }
      unit -= length + (LinePieces::marksContinuation(block.next()) ? 0 : 1);
    }
    return pane_->document()->characterCount() - 1;
  }
  int scriptAt(int position) {
    int unit = 0;
    QTextBlock block = pane_->document()->firstBlock();
    for (; block.position() + block.length() <= position; block = block.next()) {
      unit += block.length() - 1 + (LinePieces::marksContinuation(block.next()) ? 0 : 1);
    }
    return unit + position - block.position();
  }
  // The script's text and each block's number agree with the marks in the blocks' formats.
  void verifyPiecesInStep(const QString& expected) {
    QCOMPARE(pane_->scriptText(), expected);
    QCOMPARE(pane_text::fromDocument(document_.text()), expected);
    int line = 0;
    for (QTextBlock block = pane_->document()->firstBlock(); block.isValid();
         block = block.next()) {
      line += LinePieces::marksContinuation(block) ? 0 : 1;
      QCOMPARE(pane_->lineNumberOf(block), line);
    }
  }
  void moveTo(int position, int anchor = -1) {
    QTextCursor cursor = pane_->textCursor();
    cursor.setPosition(anchor < 0 ? position : anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    pane_->setTextCursor(cursor);
  }

 private slots:
  void lineBreaksAndPositions() {
    const std::string text = "a\r\nb\nc\r\xC3\xA9\xF0\x9F\x98\x80z";
    QCOMPARE(pane_text::fromDocument(text),
             QString::fromUtf8("a\nb\nc\n\xC3\xA9\xF0\x9F\x98\x80z"));
    QCOMPARE(pane_text::toDocument(u"a\nb\u2029c\u2028d"), std::string("a\r\nb\r\nc\r\nd"));
    const std::pair<std::size_t, std::size_t> positions[] = {
        {0, 0}, {1, 1}, {2, 3}, {4, 5}, {6, 7}, {7, 9}, {9, 13}, {10, 14}, {99, 14}};
    for (const auto& [units, bytes] : positions) {
      QCOMPARE(pane_text::advance(text, 0, units), bytes);
    }
    QCOMPARE(pane_text::lineStart(text, 0), std::size_t{0});
    QCOMPARE(pane_text::lineStart(text, 2), std::size_t{5});
    QCOMPARE(pane_text::lineStart(text, 3, 1, 3), std::size_t{7});
  }

  // The margin left of the text grows with the digits of the last line's number; the line of the
  // insertion point has a background of its own.
  void numbersTheLinesAndShowsTheCurrentOne() {
    load("one\r\ntwo\r\nthree\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9");
    const int narrow = pane_->lineNumberWidth();
    QCOMPARE(pane_->viewport()->geometry().left(), pane_->contentsRect().left() + narrow);
    moveTo(pane_->document()->characterCount() - 1);
    QTest::keyClick(pane_.get(), Qt::Key_Return);
    QCOMPARE(pane_->blockCount(), 10);
    QVERIFY(pane_->lineNumberWidth() > narrow);
    QCOMPARE(pane_->viewport()->geometry().left(),
             pane_->contentsRect().left() + pane_->lineNumberWidth());

    moveTo(pane_->document()->findBlockByNumber(1).position() + 1);
    const QColor plain = backgroundOf(0);
    QCOMPARE(backgroundOf(2), plain);
    QVERIFY(backgroundOf(1) != plain);
  }

  // A long line stays one line of the pane until wrapping is asked for.
  void wrapsLinesOnlyWhenAsked() {
    load(std::string(400, 'w') + " " + std::string(400, 'x') + "\r\nshort");
    const QTextBlock longLine = pane_->document()->firstBlock();
    QCOMPARE(longLine.layout()->lineCount(), 1);
    QVERIFY(pane_->horizontalScrollBar()->maximum() > 0);
    pane_->setWrapLines(true);
    QVERIFY(longLine.layout()->lineCount() > 2);
    pane_->setWrapLines(false);
    QCOMPARE(longLine.layout()->lineCount(), 1);
  }

  void typingChangesOnlyTheStretchTyped() {
    // A file's own line breaks stay as they are where the user types nothing.
    load("one\ntwo\r\nthree\rfour");
    const auto revision = document_.revision();
    moveTo(7);
    QTest::keyClicks(pane_.get(), "X");
    QCOMPARE(document_.text(), "one\ntwoX\r\nthree\rfour");
    QTest::keyClick(pane_.get(), Qt::Key_Return);
    QTest::sendKeyEvent(QTest::Click, pane_.get(), Qt::Key_Eacute, QString::fromUtf8("\xC3\xA9"),
                        Qt::NoModifier);
    QCOMPARE(document_.text(), "one\ntwoX\r\n\xC3\xA9\r\nthree\rfour");
    QTest::keyClick(pane_.get(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(document_.text(), "one\ntwoX\r\n\xC3\xA9\r\n\r\nthree\rfour");
    QCOMPARE(pane_->blockCount(), 6);

    moveTo(2, 12);
    QTest::keyClick(pane_.get(), Qt::Key_Delete);
    QCOMPARE(document_.text(), "onthree\rfour");
    pane_->selectAll();
    QTest::keyClick(pane_.get(), Qt::Key_Backspace);
    QCOMPARE(document_.text(), "");
    QCOMPARE(document_.revision(), revision);
  }

  void pastedLineBreaksBecomeLines() {
    load("ab");
    moveTo(1);
    QApplication::clipboard()->setText(QStringLiteral("1\r\n2\r3\n4"));
    pane_->paste();
    QCOMPARE(document_.text(), "a1\r\n2\r\n3\r\n4b");
    QCOMPARE(pane_->blockCount(), 4);
  }

  void reloadsOnlyAfterTheProgramChangedTheDocument() {
    load("old");
    moveTo(3);
    QTest::keyClicks(pane_.get(), "er");
    pane_->reloadIfChanged();
    QCOMPARE(pane_->textCursor().position(), 5);
    document_.setText("new\r\ntext");
    pane_->reloadIfChanged();
    QCOMPARE(pane_->toPlainText(), QStringLiteral("new\ntext"));
  }

  // The pane takes the program's insertions as if it took the whole text anew: the same text, and
  // typing goes on from there.
  void followsTheProgramsInsertions() {
    constexpr std::size_t kEnd = std::string::npos;
    const struct {
      const char* text;
      std::size_t at;
      const char* inserted;
      bool reloadBetween;  // the pane follows each of the two insertions, or both at once
    } cases[] = {
        {"a\r\nb", 0, "alias x\r\n\r\n", true},
        {"a\r\nb", kEnd, "\r\nbind y", true},
        {"a\r\nb", kEnd, "\r\nbind y", false},
        {"", 0, "\xC3\xA9\r\n", true},
        {"a\r", kEnd, "\nb", true},  // the seams make one CR LF
        {"\nb", 0, "a\r", true},
        {"ab", 1, "\r\n", true},
    };
    for (const auto& c : cases) {
      load(c.text);
      for (int insertion = 0; insertion < 2; ++insertion) {
        document_.insert(c.at == kEnd ? document_.text().size() : c.at, c.inserted);
        if (c.reloadBetween || insertion == 1) {
          pane_->reloadIfChanged();
        }
      }
      const std::string expected(document_.text());
      QCOMPARE(pane_->toPlainText(), pane_text::fromDocument(expected));
      moveTo(0);
      QTest::keyClicks(pane_.get(), "z");
      moveTo(pane_->document()->characterCount() - 1);
      QTest::keyClicks(pane_.get(), "w");
      QCOMPARE(document_.text(), "z" + expected + "w");
    }
  }

  // The inserted lines, and only they, are marked and shown until the next edit, with the
  // insertion point at their start; Ctrl+Z takes them out again as one step, before the typing
  // that came before them.
  void anInsertionIsMarkedShownAndUndoneAsOneStep() {
    load("echo a\r\n");
    moveTo(pane_->document()->characterCount() - 1);
    QTest::keyClicks(pane_.get(), "x");
    document_.insert(document_.text().size(), "\r\nbind y");
    pane_->reloadIfChanged();
    QVERIFY(pane_->hasInsertionMark());
    QCOMPARE(pane_->textCursor().position(), 9);
    QVERIFY(!pane_->textCursor().hasSelection());
    const QColor plain = backgroundOf(0);
    QCOMPARE(backgroundOf(1), plain);
    const QColor marked = backgroundOf(2);
    QVERIFY(marked != plain);
    QTest::keyClick(pane_.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(document_.text(), "echo a\r\nx");
    QVERIFY(!pane_->hasInsertionMark());
    QTest::keyClick(pane_.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(document_.text(), "echo a\r\n");

    document_.insert(0, "alias q \"w\" \r\n\r\n");
    pane_->reloadIfChanged();
    QVERIFY(pane_->hasInsertionMark());
    QCOMPARE(pane_->textCursor().position(), 0);
    QCOMPARE(backgroundOf(0), marked);
    QCOMPARE(backgroundOf(1), marked);
    QCOMPARE(backgroundOf(2), plain);
    QTest::keyClicks(pane_.get(), "k");
    QVERIFY(!pane_->hasInsertionMark());
    QCOMPARE(document_.text(), "kalias q \"w\" \r\n\r\necho a\r\n");
  }

  // A change in two places (an alias and its bind rewritten) marks the lines it changed, not those
  // between them, and is undone as one step.
  void aChangeInSeveralPlacesMarksOnlyItsLines() {
    load("alias a \"x\"\r\necho 1\r\necho 2\r\nbind f5 a\r\n");
    const std::vector<TextEdit> edits = {TextEdit{.at = 8, .removed = 3, .inserted = "\"y\""},
                                         TextEdit{.at = 29, .removed = 9, .inserted = "bind F6 a"}};
    document_.change(edits);
    pane_->reloadIfChanged();
    QCOMPARE(document_.text(), "alias a \"y\"\r\necho 1\r\necho 2\r\nbind F6 a\r\n");
    const QColor plain = backgroundOf(4);
    QVERIFY(backgroundOf(0) != plain);
    QCOMPARE(backgroundOf(1), plain);
    QCOMPARE(backgroundOf(2), plain);
    QCOMPARE(backgroundOf(3), backgroundOf(0));
    QCOMPARE(pane_->textCursor().position(), 0);
    QTest::keyClick(pane_.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(document_.text(), "alias a \"x\"\r\necho 1\r\necho 2\r\nbind f5 a\r\n");
  }

  // A change in several places, one inside a line of pieces and one starting a line there: each
  // stretch lands on its bytes, and undo takes the whole change back.
  void aChangeAmongPiecesLandsInPlace() {
    constexpr std::size_t kPiece = LinePieces::kPieceLength;
    const std::string original = "alias a \"x\"\r\n" + std::string(kPiece + 10, 'a') +
                                 ";bind f5 a;" + std::string(kPiece, 'b') + "\r\nbind f6 a\r\n";
    load(original);
    const std::size_t inLine = original.find("bind f5");
    const std::size_t lastLine = original.find("bind f6");
    const std::vector<TextEdit> edits = {
        TextEdit{.at = 8, .removed = 3, .inserted = "\"y\""},
        TextEdit{.at = inLine, .removed = 9, .inserted = "bind F7 a\r\nbind F8 a"},
        TextEdit{.at = lastLine, .removed = 9, .inserted = "bind F6 a"}};
    document_.change(edits);
    pane_->reloadIfChanged();
    QVERIFY(pane_->hasInsertionMark());
    std::string expected = original;
    expected.replace(lastLine, 9, "bind F6 a");
    expected.replace(inLine, 9, "bind F7 a\r\nbind F8 a");
    expected.replace(8, 3, "\"y\"");
    QVERIFY(document_.text() == expected);
    verifyPiecesInStep(pane_text::fromDocument(expected));
    pane_->undo();
    QVERIFY(document_.text() == original);
    verifyPiecesInStep(pane_text::fromDocument(original));
  }

  // A backup loaded or a file reloaded from disk replaces the text as one step, and Ctrl+Z brings
  // back the text from before it, the user's typing included.
  void aReplacementMadeUndoableIsUndoneAsOneStep() {
    load("bind a old\r\n");
    moveTo(pane_->document()->characterCount() - 1);
    QTest::keyClicks(pane_.get(), "x");
    document_.setTextUndoably("bind b backup\r\nbind c more\r\n");
    pane_->reloadIfChanged();
    QCOMPARE(pane_->toPlainText(), QStringLiteral("bind b backup\nbind c more\n"));
    QTest::keyClick(pane_.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(document_.text(), "bind a old\r\nx");
    QTest::keyClick(pane_.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(document_.text(), "bind a old\r\n");
  }

  void cutsLongLinesIntoPieces() {
    constexpr int kPiece = LinePieces::kPieceLength;
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct {
      QString text;
      std::vector<int> softBreaks;
    } cases[] = {
        {QStringLiteral("short\nlines"), {}},
        {QString(kPiece, u'a'), {}},
        {QString(2 * kPiece + 5, u'a'), {kPiece, 2 * kPiece + 1}},
        {QStringLiteral("x\n") + QString(kPiece + 1, u'a') + QStringLiteral("\ny"), {2 + kPiece}},
        // A surrogate pair across the end of a piece goes whole into it.
        {QString(kPiece - 1, u'b') + pair + QStringLiteral("c"), {kPiece + 1}},
    };
    for (const auto& [text, softBreaks] : cases) {
      const LinePieces::Cut cut = LinePieces::cut(text);
      QCOMPARE(cut.softBreaks, softBreaks);
      QString whole;
      qsizetype done = 0;
      for (const int softBreak : softBreaks) {
        QCOMPARE(cut.text[softBreak], u'\n');
        whole += cut.text.sliced(done, softBreak - done);
        done = softBreak + 1;
      }
      QCOMPARE(whole + cut.text.sliced(done), text);
    }
  }

  // A line of pieces is numbered once, and the keys act on the script's line as if it were shown
  // whole: typing, Backspace and Delete beside a soft break, Enter in a piece, copying across one.
  void aLongLineIsShownInPiecesAndEditedWhole() {
    constexpr int kPiece = LinePieces::kPieceLength;
    std::string text =
        "first\r\n" + std::string(kPiece, 'a') + std::string(kPiece, 'b') + "cc\r\nlast";
    const std::string original = text;
    load(text);
    const QTextDocument& blocks = *pane_->document();
    QCOMPARE(pane_->blockCount(), 5);
    QCOMPARE(pane_->lineNumberOf(blocks.findBlockByNumber(3)), 2);
    QCOMPARE(pane_->lineNumberOf(blocks.lastBlock()), 3);
    const auto blocksOf = [this](int line) {
      const ScriptEdit::LineStretch stretch = pane_->blocksOfLines(line, line);
      return std::pair{stretch.first, stretch.last};
    };
    QCOMPARE(blocksOf(0), std::pair(0, 0));
    QCOMPARE(blocksOf(1), std::pair(1, 3));
    QCOMPARE(blocksOf(2), std::pair(4, 4));
    verifyPiecesInStep(pane_text::fromDocument(text));

    const std::size_t lineStart = 7;
    moveTo(blocks.findBlockByNumber(2).position() + 1);
    QTest::keyClicks(pane_.get(), "X");
    text.insert(lineStart + kPiece + 1, "X");
    moveTo(blocks.findBlockByNumber(2).position());
    QTest::keyClick(pane_.get(), Qt::Key_Backspace);
    text.erase(lineStart + kPiece - 1, 1);
    moveTo(blocks.findBlockByNumber(2).position() - 1);
    QTest::keyClick(pane_.get(), Qt::Key_Delete);
    text.erase(lineStart + kPiece - 1, 1);
    QCOMPARE(pane_->blockCount(), 5);
    verifyPiecesInStep(pane_text::fromDocument(text));

    moveTo(blocks.findBlockByNumber(2).position() + 1);
    QTest::keyClick(pane_.get(), Qt::Key_Return);
    text.insert(lineStart + kPiece, "\r\n");
    QCOMPARE(pane_->lineNumberOf(blocks.findBlockByNumber(3)), 3);
    verifyPiecesInStep(pane_text::fromDocument(text));

    moveTo(blocks.findBlockByNumber(2).position() + 1, blocks.findBlockByNumber(2).position() - 3);
    pane_->copy();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("aaX"));
    for (int step = 0; step < 4; ++step) {
      pane_->undo();
    }
    QVERIFY(document_.text() == original);
    verifyPiecesInStep(pane_text::fromDocument(original));

    // Qt gives a block merged from several by a removal from its start the format of the last, a
    // piece's: the line's own break before it stays a line break, also through undo.
    moveTo(blocks.findBlockByNumber(2).position() + 5, blocks.findBlockByNumber(1).position());
    pane_->cut();
    QCoreApplication::processEvents();
    text = original;
    text.erase(lineStart, kPiece + 5);
    verifyPiecesInStep(pane_text::fromDocument(text));
    QTest::keyClick(pane_.get(), Qt::Key_Backspace);
    pane_->undo();
    QCoreApplication::processEvents();
    verifyPiecesInStep(pane_text::fromDocument(text));
    pane_->undo();
    verifyPiecesInStep(pane_text::fromDocument(original));
    pane_->redo();
    verifyPiecesInStep(pane_text::fromDocument(text));
  }

  // Random typing, pasting, cutting, moving and selecting over lines of pieces, undone and redone
  // whole: the pane, the document and the line numbers always hold the same text.
  void randomEditsKeepPiecesAndTextInStep() {
    constexpr int kPiece = LinePieces::kPieceLength;
    std::mt19937 random(2812);
    const auto number = [&random](int from, int to) {
      return std::uniform_int_distribution<int>(from, to)(random);
    };
    const auto letters = [&number](int count) {
      QString text;
      for (int at = 0; at < count; ++at) {
        text += QChar(u'a' + number(0, 25));
      }
      return text;
    };
    QString expected = QStringLiteral("short\n") + letters(2 * kPiece + 500) +
                       QStringLiteral("\n\n") + letters(kPiece + 3) + QStringLiteral("\nend");
    const QString original = expected;
    bool checkUndoAll = false;
    load(QString(expected).replace(u'\n', QStringLiteral("\r\n")).toStdString());
    for (int step = 0; step < 400; ++step) {
      const int length = static_cast<int>(expected.size());
      // The starts and ends of blocks, where Qt merges blocks' formats, come often.
      const QTextBlock block =
          pane_->document()->findBlockByNumber(number(0, pane_->blockCount() - 1));
      const int at = number(0, 2) == 0
                         ? scriptAt(block.position() + (number(0, 1) == 0 ? 0 : block.length() - 1))
                         : number(0, length);
      const int to = number(at, std::min(length, at + 3 * kPiece));
      switch (number(0, 7)) {
        case 0: {
          const QString typed = letters(number(1, 3));
          moveTo(paneAt(at));
          QTest::keyClicks(pane_.get(), typed);
          expected.insert(at, typed);
          break;
        }
        case 1:
          moveTo(paneAt(at));
          QTest::keyClick(pane_.get(), Qt::Key_Return);
          expected.insert(at, u'\n');
          break;
        case 2:
          moveTo(paneAt(at));
          QTest::keyClick(pane_.get(), Qt::Key_Backspace);
          expected.remove(std::max(0, at - 1), at > 0 ? 1 : 0);
          break;
        case 3:
          moveTo(paneAt(at));
          QTest::keyClick(pane_.get(), Qt::Key_Delete);
          expected.remove(at, 1);
          break;
        case 4: {
          moveTo(paneAt(at));
          const int before = scriptAt(pane_->textCursor().position());
          QTest::keyClick(pane_.get(), Qt::Key_Left, Qt::ShiftModifier);
          QCOMPARE(scriptAt(pane_->textCursor().position()), std::max(0, before - 1));
          QTest::keyClick(pane_.get(), Qt::Key_Right);
          QTest::keyClick(pane_.get(), Qt::Key_Right);
          QCOMPARE(scriptAt(pane_->textCursor().position()), std::min(length, before + 1));
          break;
        }
        case 5:
          moveTo(paneAt(to), paneAt(at));
          QApplication::clipboard()->clear();
          pane_->cut();
          QCOMPARE(QApplication::clipboard()->text(), expected.mid(at, to - at));
          expected.remove(at, to - at);
          break;
        case 6: {
          const QString pasted =
              number(0, 1) == 0 ? letters(number(kPiece, 3 * kPiece)) : QStringLiteral("x\ny");
          moveTo(paneAt(to), paneAt(at));
          QApplication::clipboard()->setText(pasted);
          pane_->paste();
          expected.replace(at, to - at, pasted);
          break;
        }
        default:
          pane_->undo();
          QCoreApplication::processEvents();
          expected = pane_->scriptText();
          break;
      }
      QCoreApplication::processEvents();
      verifyPiecesInStep(expected);
      // Redo all goes as far as the last change, beyond the steps undone since.
      checkUndoAll = checkUndoAll || step % 100 == 99;
      if (checkUndoAll && !pane_->document()->isRedoAvailable()) {
        checkUndoAll = false;
        while (pane_->document()->isUndoAvailable()) {
          pane_->undo();
          QCoreApplication::processEvents();
        }
        verifyPiecesInStep(original);
        while (pane_->document()->isRedoAvailable()) {
          pane_->redo();
          QCoreApplication::processEvents();
        }
        verifyPiecesInStep(expected);
      }
    }
  }

  void largeDocumentsTakeEditsInPlace() {
    std::string text;
    for (int line = 0; line < 100000; ++line) {
      // moc cannot read raw string literals with quotes inside.
      // NOLINTNEXTLINE(modernize-raw-string-literal)
      text += "bind \"x\" \"say line " + std::to_string(line) + "\"\r\n";
    }
    load(text);
    const int middle = pane_->document()->findBlockByNumber(50000).position();
    moveTo(middle);
    QTest::keyClicks(pane_.get(), "// ");
    moveTo(pane_->document()->characterCount() - 1);
    QTest::keyClicks(pane_.get(), "end");
    const std::size_t at = pane_text::lineStart(text, 50000);
    text.insert(at, "// ");
    text += "end";
    QVERIFY(document_.text() == text);
  }

  // Each of the two redo keys takes back one undone step, on any platform's key bindings.
  void bothRedoKeysRedoOneStep_data() {
    QTest::addColumn<QKeyCombination>("redo");
    QTest::newRow("Ctrl+Y") << QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
    QTest::newRow("Ctrl+Shift+Z") << (Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Z);
  }

  void bothRedoKeysRedoOneStep() {
    QFETCH(QKeyCombination, redo);
    load("");
    QTest::keyClicks(pane_.get(), "one");
    moveTo(0);
    QTest::keyClicks(pane_.get(), "two");
    QTest::keyClick(pane_.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(pane_.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(document_.text(), "");
    QTest::keyClick(pane_.get(), redo.key(), redo.keyboardModifiers());
    QCOMPARE(document_.text(), "one");
    QTest::keyClick(pane_.get(), redo.key(), redo.keyboardModifiers());
    QCOMPARE(document_.text(), "twoone");
  }

  // Undo and redo of typing in a script of 16 MiB reach the document as the stretches they change.
  void undoAndRedoOfTypingInALargeScript() {
    constexpr int kLines = 760000;
    std::string text;
    for (int line = 0; line < kLines; ++line) {
      // NOLINTNEXTLINE(modernize-raw-string-literal)
      text += "bind \"x\" \"say " + std::to_string(line) + "\"\r\n";
    }
    QVERIFY(text.size() >= std::size_t{16} * 1024 * 1024);
    load(text);
    moveTo(pane_->document()->findBlockByNumber(kLines / 2).position());
    QTest::keyClicks(pane_.get(), "// ");
    std::string typed = text;
    typed.insert(pane_text::lineStart(text, kLines / 2), "// ");
    QVERIFY(document_.pieces().equals(typed));
    pane_->undo();
    QVERIFY(document_.pieces().equals(text));
    pane_->redo();
    QVERIFY(document_.pieces().equals(typed));
    QVERIFY(document_.text() == typed);
    moveTo(pane_->document()->findBlockByNumber(kLines / 2 + 1).position());
    QTest::keyClick(pane_.get(), Qt::Key_Backspace);
    pane_->undo();
    pane_->undo();
    QVERIFY(document_.text() == text);
  }
};

}  // namespace vornix::testing

QTEST_MAIN(vornix::testing::PaneTest)
#include "ui_pane_test.moc"
