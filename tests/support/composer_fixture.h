#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "composer/session.h"
#include "support/scripted_interaction.h"

namespace vornix::testing {

// A freshly started program without a window: every user action goes through the composer by
// control name, and every dialog through scripted answers.
class ComposerTest : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(ui.problems(), ::testing::IsEmpty()); }

  const ComposerState& state() const { return session.composer().state(); }

  // Each action must be one the user could take: the control exists, is enabled and takes it.
  void click(std::string_view control) {
    ASSERT_TRUE(session.composer().click(control)) << control;
  }
  void choose(std::string_view control, std::string_view entry) {
    ASSERT_TRUE(session.composer().choose(control, entry)) << control << " / " << entry;
  }
  void type(std::string_view control, std::string text) {
    ASSERT_TRUE(session.composer().type(control, std::move(text))) << control;
  }
  void leave(std::string_view control) {
    ASSERT_TRUE(session.composer().leave(control)) << control;
  }

  ScriptedInteraction ui;
  Session session{ui, ui};
};

}  // namespace vornix::testing
