// The name field: focus on click, typing within the limit without ever
// cutting a character, Backspace, Enter, Escape and a click elsewhere, and
// text from outside that cannot break it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/text/Utf8.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiText.h"
#include "tests/engine/ui/UiFixture.h"

namespace sf::test {
namespace {

// Drives a name field with scripted taps, text and keys, and checks its text, its focus and the
// notifications it sends. Queued input reaches the field only when a frame is stepped, so the
// helpers queue one action and step once. Typing counts only after a tap has given the field
// focus. Value changes and ended edits are recorded apart, which lets a test tell a cancel from a
// finished edit. The field spans x 240 to 840 and y 950 to 1050, well away from the second point.
constexpr Vec2 kField{540, 1000};
constexpr Vec2 kElsewhere{540, 300};

class InputFieldTest : public UiFixture {
 protected:
  InputFieldTest() : canvas(MakeCanvas()) {
    UiImage& box = MakeImage(canvas.GetNode(), "NameField", kField, {600, 100});
    Node& node = box.GetNode();
    auto stretched = [&](const char* name) -> UiText& {
      Node& child = node.CreateChild(name);
      child.AddBehaviour<RectTransform>().Stretch();
      return child.AddBehaviour<UiText>();
    };
    placeholder = &stretched("Placeholder");
    placeholder->text = "Your name";
    label = &stretched("Text");
    field = &node.AddBehaviour<InputField>();
    field->placeholder = placeholder;
    // Both listeners are keyed on this fixture, so the tags 1 and 2 keep their keys apart.
    field->onValueChanged.Add(ListenerKey::Tagged(this, 1),
                              [this](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.Add(ListenerKey::Tagged(this, 2), [this](const std::string& t) { ends.push_back(t); });
  }
  void Focus() {
    script.Tap(kField);
    Step();
    // A failed ASSERT leaves only this helper; the calling test runs on, so its later checks may
    // fail as well.
    ASSERT_TRUE(field->IsFocused());
  }
  void Type(std::string utf8) {
    script.Text(std::move(utf8));
    Step();
  }
  void Key(Key key) {
    script.KeyPress(key);
    Step();
  }

  Canvas& canvas;
  UiText* placeholder = nullptr;
  UiText* label = nullptr;
  InputField* field = nullptr;
  std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TypesOnlyWhileFocusedAndShowsTheTextAsTyped) {
  Type("ignored");
  EXPECT_EQ(field->Text(), "");
  EXPECT_TRUE(placeholder->Enabled());
  Focus();
  Type("Bob");
  Type("<color=red>");
  EXPECT_EQ(field->Text(), "Bob<color=red>");
  EXPECT_EQ(label->VisibleText(), "Bob<color=red>") << "markup typed by the player shows literally";
  EXPECT_FALSE(placeholder->Enabled());
  EXPECT_EQ(changes, (std::vector<std::string>{"Bob", "Bob<color=red>"}));
}

TEST_F(InputFieldTest, KeepsToTheLimitInCharactersAndNeverCutsOne) {
  field->characterLimit = 4;
  Focus();
  // The limit counts characters, not bytes: the four that stay take 2 + 4 + 1 + 1 = 8 bytes. The
  // literal is split because a hex escape swallows any hex digits after it, and a to d are hex
  // digits.
  Type(
      "\xC3\xA9\xF0\x9F\x98\x80"
      "ab"
      "cd");  // é, an emoji, then four letters
  EXPECT_EQ(field->Text(),
            "\xC3\xA9\xF0\x9F\x98\x80"
            "ab");
  Key(Key::Backspace);
  Key(Key::Backspace);
  EXPECT_EQ(field->Text(), "\xC3\xA9\xF0\x9F\x98\x80");
  Key(Key::Backspace);
  EXPECT_EQ(field->Text(), "\xC3\xA9") << "the four bytes of the emoji go together";
  Key(Key::Backspace);
  Key(Key::Backspace);
  EXPECT_EQ(field->Text(), "");
  EXPECT_EQ(InputField::kDefaultCharacterLimit, 16);
}

TEST_F(InputFieldTest, TakesOnlyPrintableCharacters) {
  Focus();
  // Besides control characters this holds a byte that UTF-8 never uses, a lead byte without its
  // continuation and a well-formed line separator. The d right after the broken lead byte must
  // survive.
  Type(
      "a\tb\n\x01"
      "c\x7F\xFF\xC3"
      "d\xE2\x80\xA8"
      "e");
  EXPECT_EQ(field->Text(), "abcde");
  EXPECT_EQ(EncodeUtf8(DecodeUtf8(field->Text())), field->Text()) << "well-formed UTF-8";
}

TEST_F(InputFieldTest, EnterEndsTheEditAndEscapeRestoresTheText) {
  field->SetText("Ann");
  Focus();
  Type("ie");
  Key(Key::Return);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"Annie"}));
  Type("x");
  EXPECT_EQ(field->Text(), "Annie") << "no typing once the edit ended";

  Focus();
  Type("zzz");
  // Escape goes back to the text this focus began with, Annie, not to the earlier Ann. The restore
  // is itself a value change, so Annie is notified after Anniezzz.
  Key(Key::Escape);
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(field->Text(), "Annie");
  EXPECT_EQ(ends.size(), 1u) << "a cancel is not an end of edit";
  EXPECT_EQ(changes.back(), "Annie");
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEdit) {
  Focus();
  Type("Max");
  script.Tap(kField);  // on the field itself: still editing
  Step();
  EXPECT_TRUE(field->IsFocused());
  script.Tap(kElsewhere);
  Step();
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"Max"}));
}

TEST_F(InputFieldTest, ANonInteractableFieldDoesNotFocus) {
  field->interactable = false;
  script.Tap(kField);
  Step();
  EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldTest, TextFromOutsideIsFilteredWithAWarning) {
  LogCapture log;
  // Dropped bytes do not use up the default limit of 16: "Zoé", a space, "the", a space and
  // "seventee" make 3 + 1 + 3 + 1 + 8.
  field->SetText("Zo\x01\xFF\xC3\xA9 the seventeenth!");
  EXPECT_EQ(field->Text(), "Zo\xC3\xA9 the seventee");
  EXPECT_TRUE(log.Contains("NameField"));
  EXPECT_TRUE(log.Contains("character limit"));
  log.Clear();
  field->SetText("Fine");
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(InputFieldTest, TheCaretBlinksAfterTheTextInRealTime) {
  Focus();
  Type("Lee");
  Node* caretNode = label->GetNode().Find("Caret");
  ASSERT_NE(caretNode, nullptr);
  auto* caret = caretNode->GetBehaviour<UiImage>();
  EXPECT_TRUE(caret->Enabled());
  UiRect text = label->TextBounds();
  // Text bounds are in the label's local units, so the right edge goes through the label's
  // transform before it is compared with the caret on screen.
  float textRight = FrameOf(label->GetNode()).toScreen.Apply(text.Max()).x;
  EXPECT_NEAR(CenterOf(*caretNode).x, textRight, 1.0f);

  world.GetClock().SetTimeScale(0);  // paused: the caret still blinks
  int shown = 0, hidden = 0;
  // 120 frames of 1/60 s are two real seconds, and the caret must spend over half a second of them
  // in either state.
  for (int i = 0; i < 120; ++i) {
    Step();
    (caret->Enabled() ? shown : hidden) += 1;
  }
  EXPECT_GT(shown, 30);
  EXPECT_GT(hidden, 30);
  Key(Key::Return);
  Step();
  EXPECT_FALSE(caret->Enabled());
}

}  // namespace
}  // namespace sf::test
