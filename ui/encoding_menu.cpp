/*
 * Under the View menu, this builds an Encoding submenu with one submenu per script, each holding
 * one checkable item per entry of kEncodings in an exclusive QActionGroup, and adds a label to the
 * status bar. Choosing an item calls the given choose callback with that script's document and
 * then runs refresh(). refresh() checks each script's current encoding and rewrites the label from
 * the documents. items_ holds the actions by script row and encoding column, and refresh() depends
 * on that layout.
 */
#include "ui/encoding_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "composer/session.h"
#include "ui/qt_text.h"

namespace vornix {
namespace {

struct ScriptRow {
  std::string_view menuName;
  std::string_view caption;
  ScriptDocument& (Session::*document)();
};

constexpr std::array<ScriptRow, 2> kScripts = {{
    {"mnuencodingauto", "&Autoexec", &Session::autoexec},
    {"mnuencodingconfig", "&Config", &Session::config},
}};

// "mnuencodingauto" and "Windows-1251" make "mnuencodingautowindows1251".
QString itemName(const ScriptRow& script, Encoding encoding) {
  QString name = toQString(encodingName(encoding)).toLower();
  name.remove(u'-');
  return toQString(script.menuName) + name;
}

QString fileNameOf(const ScriptDocument& document) {
  return document.currentFileName().empty()
             ? toQString(document.defaultFileName())
             : QFileInfo(QString::fromStdString(document.currentFileName())).fileName();
}

}  // namespace

EncodingControls::EncodingControls(QMainWindow& window, Session& session, const Choose& choose)
    : QObject(&window), session_(session), label_(new QLabel(&window)) {
  // Expects the window to already have a menu named "mnuview".
  auto* view = window.findChild<QMenu*>(QStringLiteral("mnuview"));
  view->addSeparator();
  QMenu* encodings = view->addMenu(QStringLiteral("&Encoding"));
  encodings->setObjectName(QStringLiteral("mnuencoding"));
  for (std::size_t row = 0; row < kScripts.size(); ++row) {
    const ScriptRow& script = kScripts[row];
    QMenu* menu = encodings->addMenu(toQString(script.caption));
    menu->setObjectName(toQString(script.menuName));
    auto* group = new QActionGroup(menu);
    for (std::size_t column = 0; column < kEncodings.size(); ++column) {
      const Encoding encoding = kEncodings[column];
      QAction* item = menu->addAction(toQString(encodingName(encoding)));
      items_[row][column] = item;
      item->setObjectName(itemName(script, encoding));
      item->setCheckable(true);
      group->addAction(item);
      // &script points into kScripts, which lives for the whole program, so the captured reference
      // stays valid for every later click.
      connect(item, &QAction::triggered, this, [this, choose, &script, encoding] {
        choose((session_.*script.document)(), encoding);
        refresh();
      });
    }
  }
  label_->setObjectName(QStringLiteral("encodings"));
  window.statusBar()->addPermanentWidget(label_);
  refresh();
}

void EncodingControls::refresh() {
  QStringList shown;
  QStringList named;
  for (std::size_t row = 0; row < kScripts.size(); ++row) {
    const ScriptDocument& document = (session_.*kScripts[row].document)();
    shown.append(toQString(encodingName(document.encoding())));
    named.append(fileNameOf(document) + QStringLiteral(": ") + shown.back());
    // The encoding's index in kEncodings, the same column under which the constructor stored its
    // item.
    const auto column = static_cast<std::size_t>(
        std::find(kEncodings.begin(), kEncodings.end(), document.encoding()) - kEncodings.begin());
    // Because the group is exclusive, checking this item unchecks the script's other encodings.
    items_[row][column]->setChecked(true);
  }
  // The label reads like "UTF-8 · Windows-1251", while its tooltip names each script's file before
  // its encoding.
  const QString separator = QStringLiteral(" \u00B7 ");
  const QString text = shown.join(separator);
  // The text is written only when it differs, so a refresh that changes nothing leaves the label
  // untouched.
  if (label_->text() != text) {
    label_->setText(text);
  }
  const QString whole = named.join(separator);
  if (label_->toolTip() != whole) {
    label_->setToolTip(whole);
    // The accessible name mirrors the tooltip, so a screen reader hears the file names as well as
    // the encodings.
    label_->setAccessibleName(whole);
  }
}

}  // namespace vornix
