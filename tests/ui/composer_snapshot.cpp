/*
 * Turns a composer state into one line per entry of fieldTable(): the field's name, then a
 * description chosen by the kind of member pointer the entry holds. std::visit with Overloaded
 * picks the lambda that matches each pointer kind, and each lambda reads the member from the state
 * through that pointer. The lines keep the table's order, so two snapshots can be compared line by
 * line.
 */
#include "composer_snapshot.h"

#include <variant>

#include "composer/overloaded.h"

namespace vornix::testing {
namespace {

QString qt(const std::string& text) {
  return QString::fromStdString(text);
}

// A flag as the snapshot shows it: 1 or 0.
int flag(bool on) {
  return on ? 1 : 0;
}

QString describe(const ComposerState& state, const FieldRef& field) {
  return std::visit(
      Overloaded{
          [&](Text ComposerState::*member) {
            const Text& text = state.*member;
            // For example, an enabled text holding abc reads: text "abc" 1.
            return QStringLiteral("text \"%1\" %2").arg(qt(text.text)).arg(flag(text.enabled));
          },
          [&](Selector ComposerState::*member) {
            const Selector& selector = state.*member;
            // Only the number of entries is shown, not the entries themselves.
            return QStringLiteral("selector \"%1\" %2 entries %3")
                .arg(qt(selector.text))
                .arg(selector.entries.size())
                .arg(flag(selector.enabled));
          },
          [&](Toggle ComposerState::*member) {
            const Toggle& toggle = state.*member;
            return QStringLiteral("toggle %1 %2")
                .arg(flag(toggle.checked))
                .arg(flag(toggle.enabled));
          },
          [&](ListBox ComposerState::*member) {
            const ListBox& list = state.*member;
            return QStringLiteral("list %1 entries chosen %2 %3")
                .arg(list.entries.size())
                .arg(list.chosen ? static_cast<int>(*list.chosen) : -1)
                .arg(flag(list.enabled));
          },
          [&](Control ComposerState::*member) {
            return QStringLiteral("control %1").arg(flag((state.*member).enabled));
          },
      },
      field);
}

}  // namespace

QStringList snapshotOf(const ComposerState& state) {
  QStringList lines;
  for (const FieldEntry& entry : fieldTable()) {
    // entry.name is a string_view, so it is converted with its explicit size rather than read up
    // to a terminator.
    lines.append(QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size())) +
                 u' ' + describe(state, entry.field));
  }
  return lines;
}

}  // namespace vornix::testing
