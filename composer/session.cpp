#include "composer/session.h"

#include <array>
#include <functional>
#include <variant>

namespace vornix {
namespace {

struct DocumentField {
  std::string_view name;
  std::function<std::string(const Session&)> read;
};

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

Session::Session(Interaction& dialogs, ComposerFeedback& feedback)
    : composer_(autoexec_, config_, feedback), files_(autoexec_, config_, dialogs) {}

std::optional<std::string> Session::fieldText(std::string_view name) const {
  for (const DocumentField& field : documentFields()) {
    if (field.name == name) {
      return field.read(*this);
    }
  }
  const FieldEntry* entry = findField(name);
  if (entry == nullptr) {
    return std::nullopt;
  }
  const ComposerState& state = composer_.state();
  if (const auto* text = std::get_if<Text ComposerState::*>(&entry->field)) {
    return (state.*(*text)).text;
  }
  if (const auto* selector = std::get_if<Selector ComposerState::*>(&entry->field)) {
    return (state.*(*selector)).text;
  }
  // A flag of the handlers reads as the text that stood for it: "1" while set.
  if (const auto* flag = std::get_if<Toggle ComposerState::*>(&entry->field);
      flag != nullptr && entry->role == Role::hidden) {
    return (state.*(*flag)).checked ? "1" : "";
  }
  if (const auto* list = std::get_if<ListBox ComposerState::*>(&entry->field)) {
    const ListBox& box = state.*(*list);
    return box.chosen ? box.entries[*box.chosen] : std::string();
  }
  return std::nullopt;
}

const console::ScriptsReading& Session::scriptsReading() const {
  const std::uint64_t autoexecChanges = autoexec_.changes();
  const std::uint64_t configChanges = config_.changes();
  if (!reading_ || reading_->autoexecChanges != autoexecChanges ||
      reading_->configChanges != configChanges) {
    reading_.reset();
    reading_.emplace(Reading{autoexecChanges, configChanges,
                             console::ScriptsReading(autoexec_.text(), config_.text())});
  }
  return reading_->reading;
}

}  // namespace vornix
