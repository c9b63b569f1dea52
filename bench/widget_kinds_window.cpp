// The floor of Vornix's idle memory for as long as its main window is made of the widgets it is
// made of: a QMainWindow of the main window's size holding exactly one widget of each kind that
// the main window shows at idle, and nothing of Vornix's own code. Most of what an idle Qt program
// keeps resident comes with the first widget of each kind shown (code pages, the text stack that a
// menu bar brings in, the style's caches), not with each further widget: this window pays all of
// that once. Against minimal_window it measures what Qt costs for those kinds; Vornix against it,
// what Vornix's own widgets and data add.
//
// The window's icon and the tool button's picture are two of Vornix's SVG files, built into this
// program's own resources uncompressed as Vornix's are, and drawn by Qt's SVG icon engine as
// Vornix's are; the fonts are Vornix's two sizes. Vornix has no QToolBar: its toolbar is a
// plain widget painting its own band, which the painted central widget here stands for.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "show_probe.h"

namespace {

// The size of Vornix's main window below its menu bar, so that both backing stores match.
constexpr QSize kClientSize{468, 558};

class PaintedBand : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    painter.setPen(Qt::white);
    painter.drawLine(0, 0, width() - 1, 0);
  }
};

void addMenu(QMainWindow& window) {
  QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&File"));
  menu->addAction(QStringLiteral("&Open"))->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
  menu->addSeparator();
  menu->addAction(QStringLiteral("E&xit"));
}

void addToolbarControls(QWidget* client) {
  auto* button = new QToolButton(client);
  button->setIcon(QIcon(QStringLiteral(":/reference/open_autoexec.svg")));
  button->setIconSize(QSize(23, 22));
  button->setGeometry(8, 5, 25, 25);
  auto* box = new QCheckBox(QStringLiteral("Weapons"), client);
  box->setGeometry(248, 8, 73, 13);
}

// One page holding the kinds that Vornix's tabs hold.
QWidget* makePage(QTabWidget* tabs) {
  auto* page = new QWidget(tabs);
  auto* caption = new QLabel(QStringLiteral("Alias Name:"), page);
  caption->move(40, 8);
  (new QLineEdit(page))->setGeometry(184, 8, 161, 19);
  auto* selector = new QComboBox(page);
  selector->setEditable(true);
  selector->setInsertPolicy(QComboBox::NoInsert);
  selector->setCompleter(nullptr);
  selector->addItems({QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3")});
  selector->setGeometry(184, 40, 161, 21);
  (new QRadioButton(QStringLiteral("Custom Message"), page))->setGeometry(96, 72, 129, 17);
  auto* frame = new QGroupBox(QStringLiteral("Predefined Message"), page);
  frame->setGeometry(24, 96, 425, 120);
  auto* list = new QListWidget(frame);
  list->addItems({QStringLiteral("Hello"), QStringLiteral("Good game")});
  list->setGeometry(16, 24, 393, 69);
  auto* pane = new QPlainTextEdit(page);
  QFont paneFont(QStringLiteral("Verdana"));
  paneFont.setStyleHint(QFont::SansSerif);
  paneFont.setPointSizeF(8.25);
  pane->setFont(paneFont);
  pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  pane->setGeometry(40, 232, 377, 150);
  (new QPushButton(QStringLiteral("Clear Fields"), page))->setGeometry(168, 392, 113, 25);
  return page;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  vornix::bench::ShowProbe probe(application, QString(),
                                 vornix::bench::idleMsArgument(argc, argv, 3500));
  QMainWindow window;
  window.setWindowIcon(QIcon(QStringLiteral(":/reference/icon.svg")));
  QFont controlFont = QApplication::font();
  controlFont.setPointSizeF(8);
  window.setFont(controlFont);
  addMenu(window);
  auto* client = new PaintedBand(&window);
  client->setFixedSize(kClientSize);
  window.setCentralWidget(client);
  addToolbarControls(client);
  auto* tabs = new QTabWidget(client);
  tabs->setGeometry(-1, 32, 482, 472);
  tabs->addTab(makePage(tabs), QStringLiteral("Bind Chat"));
  window.show();
  return QApplication::exec();
}
