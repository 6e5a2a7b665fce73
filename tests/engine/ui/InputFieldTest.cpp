/*
 * Drives a text field through injected taps, text and keys, and checks its stored text, its label,
 * its caret and its events separately. Each test taps the field first, since typed text reaches it
 * once it has focus, and a newline or a tap elsewhere ends the edit. Input is queued and then a
 * frame is stepped, so expectations read the state after that frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "tests/engine/ui/UiTest.h"

namespace {

using engine::InputField;

class InputFieldTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        canvas = MakeCanvas();
        engine::RectTransform* box = Centred("Password", canvas, {0, 200}, {600, 120});
        box->gameObject()->AddComponent<engine::Image>();
        field = box->gameObject()->AddComponent<InputField>();
        engine::RectTransform* textRect = FullScreen("Text", box);
        text = textRect->gameObject()->AddComponent<engine::Text>();
        engine::RectTransform* hintRect = FullScreen("Placeholder", box);
        hint = hintRect->gameObject()->AddComponent<engine::Text>();
        hint->SetText("Password");
        field->SetTextComponent(text);
        field->SetPlaceholder(hint);
        // Both events are recorded in order, so a test can check how many edits ended and what
        // each change reported.
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        fieldCentre = ScreenCentre(box);
        Step();
    }
    void Type(const std::string& typed) {
        input().InjectText(typed);
        Step();
    }
    engine::Canvas* canvas = nullptr;
    InputField* field = nullptr;
    engine::Text* text = nullptr;
    engine::Text* hint = nullptr;
    engine::Vector2 fieldCentre{0.0f};
    std::vector<std::string> ended, changes;
};

TEST_F(InputFieldTest, PasswordFieldNeverReturnsItsMaskAsTheText) {
    field->SetContentType(engine::ContentType::Password);
    Tap(fieldCentre);
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(input().textInputActive());
    Type("s3cr");
    Type("et!");
    EXPECT_EQ(field->text(), "s3cret!");
    // Only the label shows the mask, one per character.
    EXPECT_EQ(text->text(), "*******");
    EXPECT_FALSE(hint->enabled());
    // The new mask character is taken up by the label at the next step, while the stored text
    // stays as typed.
    field->SetAsteriskChar(U'•');
    Step();
    EXPECT_EQ(text->text(), "•••••••");
    EXPECT_EQ(field->text(), "s3cret!");

    Type("\n");
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(input().textInputActive());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], "s3cret!");
    // Listeners must get the real text as well: a mask in any reported change would mean the
    // label's string had leaked out.
    for (const std::string& s : changes) EXPECT_EQ(s.find('*'), std::string::npos) << s;
}

TEST_F(InputFieldTest, TypingRespectsTheLimitTheCaretAndBackspace) {
    field->SetCharacterLimit(6);
    Tap(fieldCentre);
    // The six kept characters include the space. Counted in bytes, é takes two, so the limit would
    // already be reached at "héllo".
    Type("héllo wörld");  // counted in characters, not bytes
    EXPECT_EQ(field->text(), "héllo ");
    Type("\b\b");
    EXPECT_EQ(field->text(), "héll");
    // Back two characters, then type in the middle.
    input().InjectKey(engine::KeyCode::LeftArrow, true);
    Step();
    // The key goes up between the two presses so that the second counts as a new press, moving the
    // caret from 4 to 3 to 2.
    input().InjectKey(engine::KeyCode::LeftArrow, false);
    Step();
    input().InjectKey(engine::KeyCode::LeftArrow, true);
    Step();
    EXPECT_EQ(field->caretPosition(), 2);
    // Four characters plus three would make seven, so Z is dropped at the limit of six; X and Y
    // move the caret from 2 to 4.
    Type("XYZ");
    EXPECT_EQ(field->text(), "héXYll");
    EXPECT_EQ(text->text(), "héXYll");
    // The caret shows in the label while focused.
    EXPECT_EQ(text->caret(), 4);

    // Setting the text from code keeps to the limit too.
    field->SetText("abcdefghij");
    EXPECT_EQ(field->text(), "abcdef");
}

TEST_F(InputFieldTest, TappingElsewhereEndsTheEditAndAnEmptyFieldShowsItsPlaceholder) {
    Tap(fieldCentre);
    Type("pilot");
    Tap({5, 5});
    EXPECT_FALSE(field->isFocused());
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], "pilot");
    // Typing goes nowhere now.
    Type("xyz");
    EXPECT_EQ(field->text(), "pilot");
    // A caret of -1 on the label means that none is shown.
    EXPECT_EQ(text->caret(), -1);

    field->SetText("");
    Step();
    EXPECT_TRUE(hint->enabled());
    // A field that is not interactable does not take focus.
    field->SetInteractable(false);
    Tap(fieldCentre);
    EXPECT_FALSE(field->isFocused());
}

}  // namespace
