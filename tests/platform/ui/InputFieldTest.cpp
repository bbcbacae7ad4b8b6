// Typing into the selected field, erasing, the character limit, the
// placeholder, and edits ending on Return or when the selection moves on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/ui/UiTestKit.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace tr::testing {
namespace {

// Feeds text and key presses to an InputField through the engine's input and records what its two
// events report. The constructor wires a field to a Text that shows its content and another that
// serves as placeholder, then runs a frame so that each test starts from a settled scene. Typing
// reaches the field only after it has been selected or clicked, and each piece of input needs a
// frame to be taken in. The two recording lists separate changes of the text from the end of an
// edit.
class InputFieldTest : public ::testing::Test {
 protected:
  InputFieldTest() {
    events = scene.engine.world().CreateObject("EventSystem")->AddComponent<EventSystem>();
    Object* object = scene.Panel("name", nullptr);
    field = object->AddComponent<InputField>();
    field->textComponent = scene.Widget("shown", object)->AddComponent<Text>();
    field->placeholder = scene.Widget("hint", object)->AddComponent<Text>();
    field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
    scene.Frames(1);
  }

  Input& input() { return scene.engine.input(); }
  void Type(const std::string& text) {
    input().TypeText(text);
    scene.Frames(1);
  }
  // Press and release get a frame each, so that a second Tap of the same key counts as a new press
  // rather than one long hold.
  void Tap(Key key) {
    input().SetKey(key, true);
    scene.Frames(1);
    input().SetKey(key, false);
    scene.Frames(1);
  }

  std::vector<std::string> changes;  // before the scene, which calls into them until it is gone
  std::vector<std::string> ended;
  UiScene scene;
  EventSystem* events = nullptr;
  InputField* field = nullptr;
};

TEST_F(InputFieldTest, OnlyTheSelectedFieldTakesTyping) {
  Type("lost");
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(field->placeholder->enabled());

  events->SetSelectedGameObject(&field->gameObject());
  Type("ab");
  Type("c");
  scene.Frames(2);  // typed text lasts one frame
  EXPECT_EQ(field->text(), "abc");
  EXPECT_EQ(field->textComponent->text, "abc");
  EXPECT_FALSE(field->placeholder->enabled());
  EXPECT_TRUE(field->isFocused());
  EXPECT_EQ(field->caretPosition(), 3);
  // One entry per frame of typing, each holding the whole text so far. The idle frames and the
  // text typed before selection add none.
  EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abc"}));
}

// The limit counts characters, not bytes: the four that are kept take five bytes. Three backspaces
// then remove l, l and the two-byte é as a whole, leaving "h"; cutting single bytes would leave
// half a character behind.
TEST_F(InputFieldTest, BackspaceErasesWholeCharactersAndTheLimitHolds) {
  field->characterLimit = 4;
  events->Click(field->gameObject());
  Type("h\xC3\xA9llo!");  // "héllo!": six characters, seven bytes
  EXPECT_EQ(field->text(), "h\xC3\xA9ll");
  Tap(Key::Backspace);
  Tap(Key::Backspace);
  Tap(Key::Backspace);
  EXPECT_EQ(field->text(), "h");
  Tap(Key::Backspace);
  Tap(Key::Backspace);  // nothing left to erase
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(field->placeholder->enabled());
  // Handled in order: x is kept, the tab dropped, y added and erased again by the backspace, then
  // z added.
  Type("x\ty\bz");  // control characters are dropped; a typed backspace erases
  EXPECT_EQ(field->text(), "xz");
}

TEST_F(InputFieldTest, ReturnOrLosingTheSelectionEndsTheEdit) {
  events->Click(field->gameObject());
  Type("Ann");
  Tap(Key::Return);
  EXPECT_EQ(ended, (std::vector<std::string>{"Ann"}));
  EXPECT_FALSE(field->isFocused());
  Type("x");
  EXPECT_EQ(field->text(), "Ann") << "still selected, but no longer taking keys";

  // A new click takes up the edit again with the old text in place, so the e is appended to "Ann".
  // The second edit ends by losing the selection, without Return.
  events->Click(field->gameObject());
  Type("e");
  events->SetSelectedGameObject(nullptr);
  scene.Frames(1);
  EXPECT_EQ(ended, (std::vector<std::string>{"Ann", "Anne"}));
}

TEST_F(InputFieldTest, ReflectedTextRunsTheChangeHandlers) {
  field->characterLimit = 3;
  // The limit applies to writes from scripts as well, so the handler hears the shortened "Rob".
  // Writing "Rob" again therefore compares equal and stays silent. None of these writes ends an
  // edit, as the field was never focused.
  SetReflected(*field, "text", "Robert");
  EXPECT_EQ(GetReflected(*field, "text").As<std::string>(), "Rob");
  EXPECT_FALSE(field->placeholder->enabled());
  SetReflected(*field, "text", "Rob");  // unchanged: no call
  SetReflected(*field, "text", "");
  EXPECT_TRUE(field->placeholder->enabled());
  EXPECT_EQ(field->textComponent->text, "");
  EXPECT_EQ(changes, (std::vector<std::string>{"Rob", ""}));
  EXPECT_TRUE(ended.empty());
}

}  // namespace
}  // namespace tr::testing
