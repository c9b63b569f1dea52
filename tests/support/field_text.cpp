/*
 * Reads any named field of the main window as text for tests. A name is first looked up in a fixed
 * table of readers for the document fields, which read the session's two scripts and its file
 * state. Any other name goes through findField, and the kind of member the entry holds decides how
 * its text is read. Unknown names, visible toggles and other field kinds give nullopt.
 */
#include "support/field_text.h"

#include <array>
#include <functional>
#include <variant>

namespace vornix::testing {
namespace {

// A field name paired with a function that builds its text from the session.
struct DocumentField {
  std::string_view name;
  std::function<std::string(const Session&)> read;
};

// A function-local static is built once on the first call; each of the pairs check/cfg and
// check2/bind reads the same text.
const std::array<DocumentField, 11>& documentFields() {
  // The pane and its hidden mirror are one text here.
  static const std::array<DocumentField, 11> kFields = {
      DocumentField{"check", [](const Session& s) { return std::string(s.autoexec().text()); }},
      DocumentField{"cfg", [](const Session& s) { return std::string(s.autoexec().text()); }},
      DocumentField{"check2", [](const Session& s) { return std::string(s.config().text()); }},
      DocumentField{"bind", [](const Session& s) { return std::string(s.config().text()); }},
      DocumentField{"savecheck1", [](const Session& s) { return s.autoexec().snapshot(); }},
      DocumentField{"savecheck2", [](const Session& s) { return s.config().snapshot(); }},
      DocumentField{"autoexec_path", [](const Session& s) { return s.autoexec().path(); }},
      DocumentField{"config_path", [](const Session& s) { return s.config().path(); }},
      DocumentField{"CommonDialog1",
                    [](const Session& s) { return s.autoexec().currentFileName(); }},
      DocumentField{"CommonDialog2", [](const Session& s) { return s.config().currentFileName(); }},
      DocumentField{
          "cancelcheck",
          [](const Session& s) { return std::string(s.files().cancelcheck() ? "1" : "0"); }},
  };
  return kFields;
}

}  // namespace

std::optional<std::string> fieldText(const Session& session, std::string_view name) {
  for (const DocumentField& field : documentFields()) {
    if (field.name == name) {
      // Document names are tried first, so findField never sees them.
      return field.read(session);
    }
  }
  const FieldEntry* entry = findField(name);
  if (entry == nullptr) {
    return std::nullopt;
  }
  const ComposerState& state = session.composer().state();
  // std::get_if returns null unless the variant holds that exact pointer type, so only one branch
  // below can match an entry.
  if (const auto* text = std::get_if<Text ComposerState::*>(&entry->field)) {
    return (state.*(*text)).text;
  }
  if (const auto* selector = std::get_if<Selector ComposerState::*>(&entry->field)) {
    return (state.*(*selector)).text;
  }
  // A flag of the handlers reads as the text that stood for it: "1" while set.
  if (const auto* flag = std::get_if<Toggle ComposerState::*>(&entry->field);
      flag != nullptr && entry->role == Role::Hidden) {
    // An unset hidden flag reads as the empty string, not "0"; a visible toggle fails the role
    // test and falls through to nullopt.
    return (state.*(*flag)).checked ? "1" : "";
  }
  if (const auto* list = std::get_if<ListBox ComposerState::*>(&entry->field)) {
    const ListBox& box = state.*(*list);
    // A list box with nothing chosen reads as the empty string, otherwise as the text of its
    // chosen entry.
    return box.chosen ? box.entries[*box.chosen] : std::string();
  }
  return std::nullopt;
}

}  // namespace vornix::testing
