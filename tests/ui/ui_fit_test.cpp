// Every caption of every window fits its control and keeps clear of its neighbours, in the fonts
// that this machine really draws.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextLayout>
#include <vector>

#include "ui/about_window.h"
#include "ui/how_to_use_window.h"
#include "ui/key_map_window.h"
#include "ui/script_check_window.h"
#include "window_interaction.h"

namespace vornix::testing {
namespace {

// A run of ink: one word of a caption, in the coordinates of its window.
struct Word {
  QString text;
  QRect rect;
};

// The words of `text` as a label or button lays them out in `area` (widget coordinates).
std::vector<Word> wordsOf(const QWidget& widget, const QString& text, const QRect& area,
                          Qt::Alignment alignment, bool wrap) {
  QTextLayout layout(text, widget.font());
  layout.beginLayout();
  qreal y = 0;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(wrap ? area.width() : 1e6);
    line.setPosition(QPointF(0, y));
    y += line.height();
  }
  layout.endLayout();
  const qreal top = alignment.testFlag(Qt::AlignVCenter)  ? area.top() + (area.height() - y) / 2
                    : alignment.testFlag(Qt::AlignBottom) ? area.bottom() + 1 - y
                                                          : area.top();
  std::vector<Word> words;
  for (int i = 0; i < layout.lineCount(); ++i) {
    const QTextLine line = layout.lineAt(i);
    const qreal shift =
        alignment.testFlag(Qt::AlignHCenter) ? (area.width() - line.naturalTextWidth()) / 2
        : alignment.testFlag(Qt::AlignRight) ? area.width() - line.naturalTextWidth()
                                             : 0;
    int start = line.textStart();
    const int end = line.textStart() + line.textLength();
    while (start < end) {
      if (text[start].isSpace()) {
        ++start;
        continue;
      }
      int stop = start;
      while (stop < end && !text[stop].isSpace()) {
        ++stop;
      }
      const qreal left = area.left() + shift + line.cursorToX(start);
      const qreal right = area.left() + shift + line.cursorToX(stop);
      const QRectF ink(left, top + line.y(), right - left, line.ascent() + line.descent());
      words.push_back(
          {text.mid(start, stop - start),
           QRect(widget.mapTo(widget.window(), ink.topLeft().toPoint()), ink.size().toSize())});
      start = stop;
    }
  }
  return words;
}

QString plain(QString text) {
  return text.remove(u'&');
}

// The words that a control shows, or none for a control without a caption.
std::vector<Word> captionOf(const QWidget& widget) {
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    if (label->text().isEmpty() || !label->pixmap().isNull()) {
      return {};
    }
    return wordsOf(*label, label->text(), label->contentsRect(), label->alignment(),
                   label->wordWrap());
  }
  if (const auto* box = qobject_cast<const QCheckBox*>(&widget)) {
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect area = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    return wordsOf(widget, plain(box->text()), area, Qt::AlignLeft | Qt::AlignVCenter, false);
  }
  if (const auto* option = qobject_cast<const QRadioButton*>(&widget)) {
    QStyleOptionButton style;
    style.initFrom(option);
    const QRect area =
        option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
    return wordsOf(widget, plain(option->text()), area, Qt::AlignLeft | Qt::AlignVCenter, false);
  }
  if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    // A caption's line break, as the button draws it.
    return wordsOf(widget, plain(button->text()).replace(u'\n', QChar::LineSeparator),
                   button->rect().adjusted(margin, 0, -margin, 0), Qt::AlignCenter, false);
  }
  return {};
}

// The program's controls by their names; frames and the tabs hold controls and are no neighbours
// of the controls on them, and the parts of Qt's own widgets are their widget's.
bool isNeighbour(const QWidget& widget) {
  const QString name = widget.objectName();
  return !name.isEmpty() && !name.startsWith(QStringLiteral("qt_")) &&
         qobject_cast<const QGroupBox*>(&widget) == nullptr &&
         qobject_cast<const QTabWidget*>(&widget) == nullptr;
}

QRect inWindow(const QWidget& widget) {
  return {widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()};
}

// Where a control can be drawn, in the coordinates of its window: what a scrolled view leaves out
// of sight is drawn nowhere.
QRect shownPart(const QWidget& widget) {
  QRect shown = inWindow(widget);
  for (const QWidget* parent = widget.parentWidget(); parent != nullptr && !parent->isWindow();
       parent = parent->parentWidget()) {
    shown &= inWindow(*parent);
  }
  return shown;
}

// What a neighbour draws: a label its words, wherever in its box they fall; any other control
// its whole box; either only where it is in sight.
std::vector<QRect> inkOf(const QWidget& widget) {
  std::vector<QRect> ink;
  const QRect shown = shownPart(widget);
  if (qobject_cast<const QLabel*>(&widget) != nullptr) {
    for (const Word& word : captionOf(widget)) {
      ink.push_back(shown & word.rect);
    }
    return ink;
  }
  return {shown & inWindow(widget)};
}

// Fails the test on a word outside its control, or one that touches another control.
void checkCaptions(QWidget& window) {
  const auto controls = window.findChildren<QWidget*>();
  for (const QWidget* control : controls) {
    if (!control->isVisible()) {
      continue;
    }
    const QRect own = inWindow(*control);
    const QRect shown = shownPart(*control);
    for (const Word& word : captionOf(*control)) {
      const QString where = window.objectName() + u'.' + control->objectName() + u' ' + word.text;
      QVERIFY2(own.contains(word.rect), qPrintable(where + QStringLiteral(" is cut")));
      if (!shown.contains(word.rect)) {
        continue;
      }
      for (const QWidget* other : controls) {
        if (other == control || !other->isVisible() || !isNeighbour(*other) ||
            other->isAncestorOf(control) || control->isAncestorOf(other)) {
          continue;
        }
        // Touching counts: a caption needs a pixel of air.
        for (const QRect& ink : inkOf(*other)) {
          QVERIFY2(!word.rect.adjusted(-1, 0, 1, 0).intersects(ink),
                   qPrintable(where + QStringLiteral(" runs into ") + other->objectName()));
        }
      }
    }
  }
}

// Fails the test on an entry of a list that the list cuts or elides, or that runs beyond its
// visible width. An entry wraps where the list wraps, as the list's own drawing does.
void checkEntries(const QAbstractItemView& list, const QString& where) {
  const QAbstractItemModel& model = *list.model();
  const int margin =
      2 * (list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
  QVERIFY2(model.rowCount(list.rootIndex()) > 0, qPrintable(where + QStringLiteral(" is empty")));
  for (int row = 0; row < model.rowCount(list.rootIndex()); ++row) {
    const QModelIndex index = model.index(row, 0, list.rootIndex());
    const QString text = index.data().toString();
    const QRect rect = list.visualRect(index);
    const QString what = where + QStringLiteral(": ") + text;
    QVERIFY2(rect.left() >= 0 && rect.right() < list.viewport()->width(),
             qPrintable(what + QStringLiteral(" runs beyond the list's edge")));
    QTextLayout layout(text, list.font());
    QTextOption option;
    const auto* listView = qobject_cast<const QListView*>(&list);
    option.setWrapMode(listView != nullptr && listView->wordWrap() ? QTextOption::WordWrap
                                                                   : QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    qreal width = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(rect.width() - margin);
      height += line.height();
      width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    QVERIFY2(width <= rect.width() - margin && height <= rect.height(),
             qPrintable(what + QStringLiteral(" is cut")));
  }
}

}  // namespace

class FitTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { started_ = std::make_unique<StartedProgram>(); }
  void cleanup() { started_.reset(); }

  void everyTabOfTheMainWindow() {
    auto* tabs = started_->find<QTabWidget>("alerror2alerror2");
    const QRect client = inWindow(*started_->window().centralWidget());
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      const QTabBar* headers = tabs->tabBar();
      const QRect header(headers->mapTo(&started_->window(), headers->tabRect(i).topLeft()),
                         headers->tabRect(i).size());
      const int width = headers->fontMetrics().horizontalAdvance(tabs->tabText(i));
      const QRect caption(header.center().x() - width / 2, header.top(), width, header.height());
      QVERIFY2(header.contains(caption) && client.contains(caption),
               qPrintable(tabs->tabText(i) + QStringLiteral(" is cut")));
      checkCaptions(started_->window());
    }
  }

  void theAboutWindow() {
    started_->find<QAction>("mnuabout")->trigger();
    AboutWindow* about = started_->program->about();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    checkCaptions(*about);
  }

  // At every place of its scroll bar.
  void theHowToUseWindow() {
    started_->find<QAction>("mnuhowtouse")->trigger();
    HowToUseWindow* howToUse = started_->program->howToUse();
    QVERIFY(QTest::qWaitForWindowExposed(howToUse));
    QScrollBar* bar = howToUse->findChild<QScrollArea*>()->verticalScrollBar();
    for (int value = 0; value < bar->maximum() + bar->pageStep(); value += bar->pageStep() / 2) {
      bar->setValue(value);
      checkCaptions(*howToUse);
    }
  }

  // The keys' captions, marks included, at the size the Key Map opens with and at its smallest.
  void theKeyMap() {
    started_->program->session().config().setText("bind F5 x\nbind F5 y\nbind MOUSE1 z\n");
    started_->program->session().autoexec().setText("bind MOUSE1 z\nalias +a +b\nbind c +a\n");
    started_->find<QAction>("mnukeymap")->trigger();
    KeyMapWindow* keyMap = started_->program->keyMap();
    QVERIFY(QTest::qWaitForWindowExposed(keyMap));
    QTRY_VERIFY(keyMap->findChild<QPushButton*>(QStringLiteral("key_F5"))->text().contains(u'2'));
    for (const QSize& size : {keyMap->sizeHint(), QSize(1, 1)}) {
      keyMap->resize(size);
      QTest::qWait(0);
      checkCaptions(*keyMap);
    }
  }

  // Every entry of every selector's list, "Meet at the Rendezvous Point" among them.
  void theSelectorsLists() {
    for (QComboBox* selector : started_->window().findChildren<QComboBox*>()) {
      showTabOf(started_->window(), selector);
      selector->showPopup();
      QVERIFY(QTest::qWaitForWindowExposed(selector->view()->window()));
      checkEntries(*selector->view(), selector->objectName());
      selector->hidePopup();
    }
  }

  // The predefined messages of every topic, the long insults among them.
  void thePredefinedMessages() {
    clickControl(started_->window(), started_->find("Check1"));
    clickControl(started_->window(), started_->find("pre_option"));
    auto* topics = started_->find<QComboBox>("topic_select");
    for (int topic = 0; topic < topics->count(); ++topic) {
      if (topics->itemText(topic) == QStringLiteral("None Selected")) {
        continue;
      }
      chooseEntry(started_->window(), topics, topics->itemText(topic));
      checkEntries(*started_->find<QListWidget>("message_select"), topics->itemText(topic));
    }
  }

  // A finding longer than the window is wide, at the size the window opens with.
  void theScriptChecksFindings() {
    const std::string line = "alias buy_everything_for_the_practice_round x\n";
    started_->program->session().autoexec().setText(line);
    started_->program->session().config().setText(line);
    started_->find<QAction>("mnucheck")->trigger();
    ScriptCheckWindow* check = started_->program->scriptCheck();
    QVERIFY(QTest::qWaitForWindowExposed(check));
    auto* findings = check->findChild<QListView*>(QStringLiteral("findings"));
    QTRY_VERIFY(findings->model()->rowCount() > 0);
    checkEntries(*findings, check->objectName());
  }

  // A "$" stands on the line of its amount.
  void dollarSignsShareTheirPricesLine() {
    auto* tabs = started_->find<QTabWidget>("alerror2alerror2");
    tabs->setCurrentIndex(1);
    int signs = 0;
    for (const QLabel* sign : started_->window().findChildren<QLabel*>()) {
      if (sign->text() != QStringLiteral("$")) {
        continue;
      }
      const QPoint right = sign->geometry().topRight() + QPoint(4, sign->height() / 2);
      const auto* price = qobject_cast<QLabel*>(sign->parentWidget()->childAt(right));
      QVERIFY2(price != nullptr, qPrintable(sign->objectName()));
      const auto baseline = [](const QLabel& label) {
        const std::vector<Word> words = captionOf(label);
        return words.empty() ? -1 : words.front().rect.top();
      };
      QCOMPARE(baseline(*sign), baseline(*price));
      ++signs;
    }
    QCOMPARE(signs, 8);
  }

 private:
  std::unique_ptr<StartedProgram> started_;
};

}  // namespace vornix::testing

QTEST_MAIN(vornix::testing::FitTest)
#include "ui_fit_test.moc"
