/*
 * Maps each scenario command word to its argument kinds, its phase and its executor, all held in
 * one static table. findCommand looks a word up by exact name, and the runner parses the arguments
 * that entry lists. The executors defined here pass the parsed Values on to the scene's
 * interaction object; the others come from the actions and checks namespaces. Each executor relies
 * on its table entry: std::get fetches exactly the alternative that the entry's ArgKind produces.
 */
#include "command_table.h"

#include <algorithm>

#include "scene.h"
#include "state_checks.h"
#include "user_actions.h"

namespace vornix::scenario {
namespace {

// The program already stands at its start: the runner leaves start-up to a file that begins with
// `startup`, whose later `wait` lines move the clock.
Outcome startup(Scene& /*scene*/, const Values& /*values*/) {
  return std::nullopt;
}

Outcome answer(Scene& scene, const Values& values) {
  // The Reply kind always yields a PromptAnswer, so values[0] holds that alternative.
  scene.interaction().answerPrompt(std::get<PromptAnswer>(values[0]));
  return std::nullopt;
}

Outcome answerFile(Scene& scene, const Values& values) {
  // TextOrCancel yields a disengaged optional for the word cancel, which cancels the file dialog;
  // otherwise the path is passed on as a std::string.
  const std::optional<QString> path = optionalTextAt(values, 0);
  if (path) {
    scene.interaction().answerFile(path->toStdString());
  } else {
    scene.interaction().cancelFile();
  }
  return std::nullopt;
}

// A font written without a colour is the dialog's black.
Outcome answerFont(Scene& scene, const Values& values) {
  // A disengaged font, from the word cancel, queues a cancelled font dialog instead of a choice.
  const auto& font = std::get<std::optional<testing::FontRecord>>(values[0]);
  if (!font) {
    scene.interaction().answerFont(std::nullopt);
    return std::nullopt;
  }
  scene.interaction().answerFont(testing::choiceOf(*font));
  return std::nullopt;
}

Outcome expect(Scene& scene, const Values& values) {
  // The interaction's own result becomes this command's result, so a mismatched event fails the
  // line.
  return scene.interaction().expect(std::get<EventPattern>(values[0]));
}

using A = ArgKind;

}  // namespace

std::span<const CommandSpec> commands() {
  // Built once on the first call; the returned span refers to this static vector and stays valid
  // afterwards. Entries are searched in order and the first name that matches is used.
  static const std::vector<CommandSpec> kCommands = {
      {"startup", {}, Phase::Startup, startup},
      {"click", {A::Name}, Phase::Action, actions::click},
      {"choose", {A::Name, A::Text}, Phase::Action, actions::choose},
      {"type", {A::Name, A::Text}, Phase::Action, actions::type},
      {"erase", {A::Name}, Phase::Action, actions::erase},
      {"focus", {A::Name}, Phase::Action, actions::focus},
      {"leave", {A::Name}, Phase::Action, actions::leave},
      {"key", {A::Text}, Phase::Action, actions::key},
      {"tab", {A::Text}, Phase::Action, actions::tab},
      {"close", {A::Window}, Phase::Action, actions::close},
      {"wait", {A::Count}, Phase::Action, actions::wait},
      {"write-file", {A::Text, A::Text}, Phase::Action, actions::writeFile},
      {"chmod", {A::Text, A::Mode}, Phase::Action, actions::chmod},
      {"answer", {A::Reply}, Phase::Answer, answer},
      {"answer-file", {A::TextOrCancel}, Phase::Answer, answerFile},
      {"answer-font", {A::FontOrCancel}, Phase::Answer, answerFont},
      {"expect", {A::Pattern}, Phase::Expect, expect},
      {"expect-text", {A::Name, A::Text}, Phase::Check, checks::text},
      {"expect-enabled", {A::Name, A::Truth}, Phase::Check, checks::enabled},
      {"expect-checked", {A::Name, A::Truth}, Phase::Check, checks::checked},
      {"expect-entries", {A::Name, A::Count}, Phase::Check, checks::entries},
      {"expect-entry", {A::Name, A::Count, A::Text}, Phase::Check, checks::entry},
      {"expect-chosen", {A::Name, A::TextOrNone}, Phase::Check, checks::chosen},
      {"expect-focus", {A::Name}, Phase::Check, checks::focus},
      {"expect-tab", {A::Text}, Phase::Check, checks::tab},
      {"expect-visible", {A::Window, A::Truth}, Phase::Check, checks::visible},
      {"expect-doc", {A::Document, A::Text}, Phase::Check, checks::document},
      {"expect-changed", {A::Document, A::Truth}, Phase::Check, checks::changed},
      {"expect-file", {A::Text, A::Text}, Phase::Check, checks::file},
      {"expect-no-file", {A::Text}, Phase::Check, checks::noFile},
      {"expect-running", {A::Truth}, Phase::Check, checks::running},
      {"expect-selection", {A::Pane, A::Count, A::Text}, Phase::Check, checks::selection},
      {"expect-font", {A::Pane, A::Font}, Phase::Check, checks::font},
  };
  return kCommands;
}

const CommandSpec* findCommand(const QString& name) {
  const auto table = commands();
  const auto it = std::find_if(table.begin(), table.end(), [&name](const CommandSpec& command) {
    // The comparison is exact and case-sensitive, so Click does not find click.
    return name == QLatin1String(command.name);
  });
  // An unknown word gives nullptr, which callers must check before use.
  return it == table.end() ? nullptr : &*it;
}

}  // namespace vornix::scenario
