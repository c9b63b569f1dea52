/*
 * Tables that tie each event kind and message icon to its word in the scenario language, with
 * flags saying whether a kind carries a text and an icon. Matching and describing consult these
 * flags, so a field that a kind does not carry is neither compared nor shown.
 */
#include "events.h"

#include <algorithm>
#include <array>

#include "text.h"

namespace vornix::scenario {
namespace {

struct KindName {
  Event::Kind kind;
  const char* word;
  bool hasText;
  bool hasIcon;
};

// kindName dereferences its search result without an end check, so every kind passed to it is
// assumed to be listed here.
constexpr std::array kKinds = {
    KindName{Event::Kind::Beep, "beep", false, false},
    KindName{Event::Kind::Message, "message", true, true},
    KindName{Event::Kind::Prompt, "prompt", true, false},
    KindName{Event::Kind::OpenDialog, "open-dialog", true, false},
    KindName{Event::Kind::SaveDialog, "save-dialog", true, false},
    KindName{Event::Kind::FontDialog, "font-dialog", false, false},
    KindName{Event::Kind::FolderDialog, "folder-dialog", true, false},
};

struct IconName {
  MessageIcon icon;
  const char* word;
};

constexpr std::array kIcons = {
    IconName{MessageIcon::Information, "information"},
    IconName{MessageIcon::Exclamation, "exclamation"},
    IconName{MessageIcon::None, "none"},
};

const KindName& kindName(Event::Kind kind) {
  return *std::find_if(kKinds.begin(), kKinds.end(),
                       [kind](const KindName& name) { return name.kind == kind; });
}

QString iconWord(MessageIcon icon) {
  return QString::fromLatin1(
      std::find_if(kIcons.begin(), kIcons.end(), [icon](const IconName& name) {
        return name.icon == icon;
      })->word);
}

// Builds the scenario form: a Message with text Saved and Information gives message, the quoted
// text, then information; a Prompt with no text gives prompt *; a Beep gives just beep.
QString describe(Event::Kind kind, const std::optional<QString>& text, MessageIcon icon) {
  const KindName& name = kindName(kind);
  QString shown = QString::fromLatin1(name.word);
  if (name.hasText) {
    shown += QLatin1Char(' ') + (text ? quoted(*text) : QStringLiteral("*"));
  }
  if (name.hasIcon) {
    shown += QLatin1Char(' ') + iconWord(icon);
  }
  return shown;
}

}  // namespace

// Kinds must be equal; the text is compared only for kinds that carry one and only when the
// pattern is not the wildcard, and the icon only for kinds that carry one.
bool matches(const EventPattern& pattern, const Event& event) {
  const KindName& name = kindName(pattern.kind);
  return pattern.kind == event.kind &&
         (!name.hasText || !pattern.text || *pattern.text == QString::fromStdString(event.text)) &&
         (!name.hasIcon || pattern.icon == event.icon);
}

QString describe(const Event& event) {
  return describe(event.kind, QString::fromStdString(event.text), event.icon);
}

QString describe(const EventPattern& pattern) {
  return describe(pattern.kind, pattern.text, pattern.icon);
}

// Exact, case-sensitive comparison with the table words; unknown words give nullopt.
std::optional<Event::Kind> eventKindNamed(const QString& word) {
  for (const KindName& name : kKinds) {
    if (word == QLatin1String(name.word)) {
      return name.kind;
    }
  }
  return std::nullopt;
}

bool hasText(Event::Kind kind) {
  return kindName(kind).hasText;
}

bool hasIcon(Event::Kind kind) {
  return kindName(kind).hasIcon;
}

std::optional<MessageIcon> iconNamed(const QString& word) {
  for (const IconName& name : kIcons) {
    if (word == QLatin1String(name.word)) {
      return name.icon;
    }
  }
  return std::nullopt;
}

}  // namespace vornix::scenario
