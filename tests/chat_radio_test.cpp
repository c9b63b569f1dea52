// Chat direction, custom and predefined messages, and radio commands.
#include "support/composer_fixture.h"

namespace vornix::testing {
namespace {

class ChatRadio : public ComposerTest {
 protected:
  // Each test starts after these two clicks, so every expectation below describes the composer
  // state that follows them.
  void SetUp() override {
    click("Check1");
    click("Check5");
  }
};

TEST_F(ChatRadio, DirectionSetsTheSayCommand) {
  choose("directed_chat", "Team Only");
  EXPECT_EQ(state().sayCommand.text, "say_team ");
  choose("directed_chat", "Everyone");
  EXPECT_EQ(state().sayCommand.text, "say ");
}

// Typing the text of a list entry is not the same as choosing it: the say command stays empty, so
// only a choice from the list sets it.
TEST_F(ChatRadio, TypingADirectionRunsNoChoice) {
  type("directed_chat", "Everyone");
  EXPECT_EQ(state().sayCommand.text, "");
}

TEST_F(ChatRadio, MessageOptionsEnableTheirAreaAndSwapTheMessage) {
  click("custom_option");
  EXPECT_TRUE(state().customMessage.enabled && state().customFrame.enabled);
  EXPECT_FALSE(state().topicSelector.enabled || state().predefinedMessages.enabled ||
               state().predefinedFrame.enabled || state().topicCaption.enabled);
  type("message", "first line\r\nsecond line");
  EXPECT_EQ(state().chatMessage.text, "first line\r\nsecond line");

  click("pre_option");
  EXPECT_FALSE(state().customOption.checked);
  EXPECT_FALSE(state().customMessage.enabled || state().customFrame.enabled);
  EXPECT_TRUE(state().topicSelector.enabled && state().predefinedMessages.enabled &&
              state().predefinedFrame.enabled && state().topicCaption.enabled);
  EXPECT_EQ(state().chatMessage.text, "");

  click("custom_option");
  EXPECT_EQ(state().chatMessage.text, "first line\r\nsecond line");
}

TEST_F(ChatRadio, ATopicReplacesTheListAndKeepsTheChosenMessage) {
  click("pre_option");
  choose("topic_select", "Questions");
  choose("message_select", "What is your position?");
  EXPECT_EQ(state().chatMessage.text, "What is your position?");
  // A new topic replaces the message list and drops its choice, yet the chat message keeps the
  // last picked message. Choosing the same topic again still leaves 5 entries rather than adding a
  // second copy.
  choose("topic_select", "Misc");
  EXPECT_EQ(state().predefinedMessages.entries.size(), 5U);
  EXPECT_FALSE(state().predefinedMessages.chosen.has_value());
  EXPECT_EQ(state().chatMessage.text, "What is your position?");
  choose("topic_select", "Misc");
  EXPECT_EQ(state().predefinedMessages.entries.size(), 5U);
}

TEST_F(ChatRadio, TopicListSizes) {
  click("pre_option");
  // "None Selected" yields an empty list; each other topic's count is what the list must hold
  // after choosing it.
  const std::pair<std::string_view, std::size_t> table[] = {
      {"Enemy Spotted", 10U},    {"Fallback", 4U},  {"Take the Lead", 8U}, {"Need Assistance", 9U},
      {"Humorous Insults", 22U}, {"Questions", 4U}, {"Misc", 5U},          {"None Selected", 0U}};
  for (const auto& [topic, size] : table) {
    choose("topic_select", topic);
    EXPECT_EQ(state().predefinedMessages.entries.size(), size) << topic;
  }
}

// The radio text keeps each fragment exactly, including the trailing space after "menuselect 3"
// and none after "menuselect 2". Choosing "None Selected" leaves the previous command ("Go") in
// place rather than clearing it.
TEST_F(ChatRadio, RadioFragmentsAreWrittenAsTheyStand) {
  choose("radio", "Need Backup");
  EXPECT_EQ(state().radioCommand.text, "radio3; menuselect 3 ");
  choose("radio", "Enemy Spotted");
  EXPECT_EQ(state().radioCommand.text, "radio3; menuselect 2");
  choose("radio", "Go");
  choose("radio", "None Selected");
  EXPECT_EQ(state().radioCommand.text, "radio2; menuselect 1");
}

}  // namespace
}  // namespace vornix::testing
