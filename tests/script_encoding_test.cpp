#include "documents/script_encoding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "documents/script_document.h"
#include "support/scripted_interaction.h"
#include "text/encoding.h"

namespace vornix {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::messageEvent;
using testing::ScriptedInteraction;

// Windows-1251 bytes, which read as Latin-1 letters until the user says otherwise.
constexpr std::string_view kCyrillicBytes = "say \xEF\xF0\xE8\xE2\xE5\xF2";

class ScriptEncoding : public ::testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(ui.problems(), IsEmpty()); }

  // The document as File > Open leaves it, then saved.
  void readAndSaved(std::string_view bytes) {
    document.setCurrentFileName("/scripts/config.cfg");
    document.setText(detectedText(document, std::string(bytes)));
    document.setKnownFileBytes(std::string(bytes));
    document.markSaved();
  }

  ScriptDocument document{"config.cfg", "config"};
  ScriptedInteraction ui;
};

TEST_F(ScriptEncoding, TheFileShownAsReadIsReadAgainInTheChosenEncoding) {
  readAndSaved(kCyrillicBytes);
  ASSERT_EQ(document.encoding(), Encoding::Latin1);
  EXPECT_EQ(chooseEncoding(document, Encoding::Windows1251, ui),
            "config.cfg is read as Windows-1251.");
  EXPECT_EQ(document.text(), "say привет");
  EXPECT_EQ(document.encoding(), Encoding::Windows1251);
  // Its file is as it was, and a save would write it so.
  EXPECT_FALSE(document.isChanged());
  EXPECT_EQ(encodeScript(document.text(), document.encoding()), kCyrillicBytes);
}

TEST_F(ScriptEncoding, BytesThatAreNotUtf8AreNotReadAsUtf8) {
  readAndSaved(kCyrillicBytes);
  EXPECT_EQ(chooseEncoding(document, Encoding::Utf8, ui), std::nullopt);
  EXPECT_THAT(
      ui.takeEvents(),
      ElementsAre(messageEvent("config.cfg cannot be read as UTF-8: its bytes are not valid UTF-8.",
                               MessageIcon::Exclamation)));
  EXPECT_EQ(document.encoding(), Encoding::Latin1);
  EXPECT_EQ(document.text(), "say ïðèâåò");
  EXPECT_FALSE(document.isChanged());
}

// An edited text is the user's: it stays as it is, and the next save writes it in the encoding
// chosen, which makes the document count as changed until then.
TEST_F(ScriptEncoding, AnEditedTextIsKeptForTheNextSaveInTheChosenEncoding) {
  readAndSaved("say caf\xE9");
  document.setTextFromPane("say café √");
  EXPECT_EQ(chooseEncoding(document, Encoding::Utf8, ui),
            "config.cfg keeps its text as shown; the next save writes it in UTF-8.");
  EXPECT_EQ(document.text(), "say café √");
  EXPECT_EQ(document.encoding(), Encoding::Utf8);
  EXPECT_EQ(encodeScript(document.text(), document.encoding()), "say caf\xC3\xA9 \xE2\x88\x9A");
  document.setTextFromPane("say café");
  EXPECT_TRUE(document.isChanged());
  chooseEncoding(document, Encoding::Latin1, ui);
  EXPECT_FALSE(document.isChanged());
}

TEST_F(ScriptEncoding, ChoosingTheSameEncodingChangesNothing) {
  readAndSaved("say \xE2\x88\x9A");
  ASSERT_EQ(document.encoding(), Encoding::Utf8);
  EXPECT_EQ(chooseEncoding(document, Encoding::Utf8, ui), std::nullopt);
  EXPECT_EQ(document.text(), "say √");
  EXPECT_FALSE(document.isChanged());
}

}  // namespace
}  // namespace vornix
