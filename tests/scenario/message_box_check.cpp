#include "message_box_check.h"

#include <QMessageBox>
#include <QPushButton>
#include <array>
#include <utility>

#include "text.h"
#include "ui/message_boxes.h"

namespace vornix::scenario {
namespace {

const QString kTitle = QStringLiteral("Vornix");

// Names the icons in the scenario's words; Warning reads as exclamation, and an icon not listed
// reads as unknown.
QString iconWord(QMessageBox::Icon icon) {
  static constexpr std::array<std::pair<QMessageBox::Icon, const char*>, 5> kWords = {{
      {QMessageBox::NoIcon, "none"},
      {QMessageBox::Information, "information"},
      {QMessageBox::Warning, "exclamation"},
      {QMessageBox::Critical, "critical"},
      {QMessageBox::Question, "question"},
  }};
  for (const auto& [shown, word] : kWords) {
    if (shown == icon) {
      return QString::fromLatin1(word);
    }
  }
  return QStringLiteral("unknown");
}

// Checks the title, then the icon, then the exact set of standard buttons, and stops at the first
// difference; the expected text names all three for the event.
std::optional<Failure> compare(const QMessageBox& box, QMessageBox::Icon icon,
                               QMessageBox::StandardButtons buttons, const Event& event) {
  const QString expected = QStringLiteral("a box titled ") + quoted(kTitle) +
                           QStringLiteral(" with the icon ") + iconWord(icon) +
                           QStringLiteral(" for ") + describe(event);
  if (box.windowTitle() != kTitle) {
    return Failure{0, expected, QStringLiteral("one titled ") + quoted(box.windowTitle())};
  }
  if (box.icon() != icon) {
    return Failure{0, expected, QStringLiteral("one with the icon ") + iconWord(box.icon())};
  }
  if (box.standardButtons() != buttons) {
    return Failure{0, expected, QStringLiteral("one with other buttons")};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Failure> checkMessageBox(const Event& event) {
  const std::string& text = event.text;
  // A prompt box must carry the Warning icon, exactly Yes, No and Cancel, and Yes as its default
  // button.
  if (event.kind == Event::Kind::Prompt) {
    const auto box = makePromptBox(text, nullptr);
    if (auto failure = compare(*box, QMessageBox::Warning,
                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, event)) {
      return failure;
    }
    if (box->defaultButton() != box->button(QMessageBox::Yes)) {
      return Failure{0, QStringLiteral("Yes as the default button of ") + describe(event),
                     QStringLiteral("another default")};
    }
    return std::nullopt;
  }
  // Maps the event's icon to the box icon; an icon missing from this table leaves NoIcon.
  static constexpr std::array<std::pair<MessageIcon, QMessageBox::Icon>, 3> kIcons = {{
      {MessageIcon::Information, QMessageBox::Information},
      {MessageIcon::Exclamation, QMessageBox::Warning},
      {MessageIcon::None, QMessageBox::NoIcon},
  }};
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  for (const auto& [asked, shown] : kIcons) {
    if (asked == event.icon) {
      icon = shown;
    }
  }
  // A message box must have exactly one Ok button.
  return compare(*makeMessageBox(text, event.icon, nullptr), icon, QMessageBox::Ok, event);
}

}  // namespace vornix::scenario
