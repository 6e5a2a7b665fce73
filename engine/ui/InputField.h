#pragma once
// A text box: tap it to type (the desktop keyboard, or the text SDL hands in).
// It shows its text through a Text child, or the placeholder while empty; a
// password field shows one mask character per character typed, but its text
// is always what was typed, never the mask. Return, or a tap elsewhere, ends
// the edit.

#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Text;

enum class ContentType { Standard, Password };

class InputField : public Selectable, public IPointerClickHandler {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    // What was typed (never the mask).
    const std::string& text() const { return text_; }
    // Cut to the character limit; tells onValueChanged when it changes.
    void SetText(std::string text);

    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);
    char32_t asteriskChar() const { return asteriskChar_; }
    void SetAsteriskChar(char32_t c);
    // 0: no limit. Counted in characters, not bytes.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return focused_; }
    // Characters before the caret.
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    void ActivateInputField();
    void DeactivateInputField();

    // One frame of typing: the frame's text ('\b' deletes back, '\n' or '\r'
    // ends the edit) and the editing keys held down this frame.
    struct Keys {
        bool left = false, right = false, home = false, end = false, del = false;
    };
    void ProcessTyping(const std::string& typed, const Keys& keys);
    // Shows the text and the caret (the UI module calls it every frame).
    void RefreshDisplay(float realTime);

    bool keepsSelection() const override { return true; }
    void OnDeselect() override;
    void OnPointerClick(const PointerEventData& data) override;
    void OnDisable() override;

private:
    std::string DisplayText() const;
    void Insert(char32_t c);

    std::string text_;
    ContentType contentType_ = ContentType::Standard;
    char32_t asteriskChar_ = U'*';
    int characterLimit_ = 0;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    bool focused_ = false;
    int caret_ = 0;
    float focusTime_ = 0.0f;
};

}  // namespace engine
