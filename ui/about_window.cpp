/*
 * Builds the about dialog, whose labels, line and OK button sit at fixed pixel places in a
 * fixed-size window. A table describes each label. Links are made as clickable labels, and a click
 * goes through the opener given at construction. A label with no size fits its text and may be
 * pushed right of the one it follows, found by object name. OK only hides the dialog, while
 * closing it emits discarded().
 */
#include "ui/about_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <array>

#include "ui/artwork.h"
#include "ui/clickable_label.h"
#include "ui/keyboard.h"
#include "ui/label_fit.h"
#include "ui/window_style.h"

namespace vornix {
namespace {

constexpr const char* kAboutText =
    "Vornix is a program designed for the popular modification for Half-Life: Counter-Strike. "
    "Using this program, it is easy to create aliases for weapons, ammo, items, chat messages and "
    "radio messages, with the ability to combine them all in a single keypress within the mod, to "
    "make purchasing within the game a one button process.";

// Wrapping labels keep their rectangle and are handed to shrinkToFit(). The two link kinds take
// their shown text from the addresses, not from the table.
enum class Kind { Label, Wrapping, WebLink, MailLink };

// A label with no size fits its text; one that `follows` another on its line starts no earlier
// than where the other's text ends, however wide the platform's font draws it.
struct AboutLabel {
  Kind kind = Kind::Label;
  const char* name = nullptr;
  const char* text = nullptr;
  QRect geometry;
  const char* follows = nullptr;
};

// A label named in `follows` must come earlier in the table, because startingAfter() looks it up
// among the labels already made.
constexpr std::array<AboutLabel, 14> kLabels = {{
    {Kind::Label, "Label5", "Vornix -", {56, 16, 289, 17}},
    {Kind::WebLink, "Label14", "", {192, 16, 0, 0}},
    {Kind::Label, "Label2", "About:", {56, 48, 65, 17}},
    {Kind::Wrapping, "Label1", kAboutText, {128, 48, 235, 113}},
    {Kind::Label, "Label3", "Version:", {56, 160, 49, 17}},
    {Kind::Label, "Label4", "Beta v0.3 - Support for CS Beta 5.2", {128, 160, 0, 0}},
    {Kind::Label, "Label6", "Author:", {56, 184, 57, 17}},
    {Kind::Label, "Label7", "The Vornix developers", {128, 184, 177, 17}},
    {Kind::Label, "Label8", "Email - ", {128, 200, 0, 0}},
    {Kind::MailLink, "Label13", "", {160, 200, 0, 0}, "Label8"},
    {Kind::Label, "Label9", "Contact: see the web site", {128, 216, 177, 17}},
    {Kind::Label, "Label10", "Thanks To:", {56, 248, 65, 17}},
    {Kind::Label, "Label11", "Tester One - Official Beta Testing", {128, 248, 193, 17}},
    {Kind::Label, "Label12", "Tester Two - Official Beta Testing", {128, 264, 193, 17}},
}};

// QRect::right() is left + width − 1, so adding 1 gives the first free pixel. Label13 at x 160
// follows Label8 at x 128: if Label8 draws 40 pixels wide, its right is 167 and Label13 moves to
// 168.
QPoint startingAfter(const QWidget& window, const AboutLabel& spec) {
  QPoint place = spec.geometry.topLeft();
  if (spec.follows != nullptr) {
    // Null if no label of that name exists yet, which the table's order prevents.
    const auto* before = window.findChild<QLabel*>(QLatin1String(spec.follows));
    place.setX(std::max(place.x(), before->geometry().right() + 1));
  }
  return place;
}

}  // namespace

const QString& AboutWindow::webAddress() {
  static const QString kAddress = QStringLiteral("https://vornix.example.org");
  return kAddress;
}

const QString& AboutWindow::mailAddress() {
  static const QString kAddress = QStringLiteral("vornix@example.org");
  return kAddress;
}

// CustomizeWindowHint drops the default buttons, leaving only the title, the system menu and the
// close button.
AboutWindow::AboutWindow(UrlOpener opener, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      openUrl_(std::move(opener)) {
  setObjectName(QStringLiteral("about"));
  setWindowTitle(QStringLiteral("About"));
  setWindowIcon(programIcon());
  setFont(controlFont());
  // The table's coordinates assume exactly this size.
  setFixedSize(369, 322);
  // As its close box: a dialog's own Escape would only hide it.
  closeOnEscape(*this);

  auto* picture = new QLabel(this);
  picture->setObjectName(QStringLiteral("Picture1"));
  picture->setPixmap(programIcon().pixmap(32, 32));
  picture->setGeometry(8, 8, 32, 32);

  for (const AboutLabel& spec : kLabels) {
    QLabel* label = nullptr;
    if (spec.kind == Kind::WebLink || spec.kind == Kind::MailLink) {
      const bool web = spec.kind == Kind::WebLink;
      // A mail link opens a "mailto:" address but shows the bare address after a space. A web link
      // shows and opens the same address.
      const QString address = web ? webAddress() : QStringLiteral("mailto:") + mailAddress();
      auto* link =
          new ClickableLabel(web ? webAddress() : QLatin1Char(' ') + mailAddress(), address, this);
      // The address is captured by value, since `address` ends with this loop pass.
      connect(link, &ClickableLabel::clicked, this, [this, address] { openUrl(address); });
      label = link;
    } else {
      label = new QLabel(QString::fromUtf8(spec.text), this);
    }
    label->setObjectName(QLatin1String(spec.name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(spec.kind == Kind::Wrapping);
    // An empty rectangle means the label is sized to its text and then placed.
    if (spec.geometry.isEmpty()) {
      label->adjustSize();
      label->move(startingAfter(*this, spec));
    } else {
      label->setGeometry(spec.geometry);
    }
    if (spec.kind == Kind::Wrapping) {
      shrinkToFit(*label);
    }
  }
  // These object names come from the table above; findChild() would give null if either were
  // missing.
  findChild<QLabel*>(QStringLiteral("Label14"))->setAccessibleName(tr("Web page"));
  findChild<QLabel*>(QStringLiteral("Label13"))->setAccessibleName(tr("Send a mail"));

  auto* line = new QFrame(this);
  line->setObjectName(QStringLiteral("Line1"));
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Plain);
  line->setGeometry(56, 32, 305, 1);

  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setGeometry(280, 288, 73, 25);
  ok->setDefault(true);
  ok_ = ok;
  // hide() sends no close event, so OK never emits discarded().
  connect(ok, &QPushButton::clicked, this, &QWidget::hide);

  // Centres the frame on the primary screen's free area; with no screen the window stays where Qt
  // placed it.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

void AboutWindow::openUrl(const QString& address) const {
  // With no opener given, a click does nothing.
  if (openUrl_) {
    openUrl_(address);
  }
}

// The window opens with the focus on OK, so that Enter closes it rather than following a link.
void AboutWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The base class runs first, and then the focus is moved.
  ok_->setFocus(Qt::OtherFocusReason);
}

void AboutWindow::closeEvent(QCloseEvent* event) {
  // The base class may ignore the event, in which case the window stays open and nothing is
  // emitted.
  QDialog::closeEvent(event);
  if (event->isAccepted()) {
    emit discarded();
  }
}

}  // namespace vornix
