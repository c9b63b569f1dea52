// The document panes: what the user types reaches the document, stretch by stretch.
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include "documents/script_document.h"
#include "ui/document_pane.h"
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
