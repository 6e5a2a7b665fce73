/*
 * Edits a UTF-8 string while focused and shows it through a Text. The caret counts characters but
 * the string is indexed by bytes, so ByteOf converts before each insertion or erasure. A click
 * focuses the field, ProcessTyping applies a frame's keys and then its text, and RefreshDisplay
 * passes on the result. Return, deselection and disabling all end the edit through
 * DeactivateInputField, whose focus check keeps onEndEdit to one call per edit.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputModule.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"

namespace engine {

namespace {

int CountCharacters(const std::string& s) {
    int n = 0;
    // Continuation bytes have the form 10xxxxxx; counting the others makes the two bytes of "é"
    // one character.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Stops at the string's size when the index lies past the end, and gives 0 for zero or less, so
// the result is a valid position for insert.
std::size_t ByteOf(const std::string& s, int character) {
    std::size_t i = 0;
    for (int n = 0; i < s.size() && n < character; ++n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

void AppendUtf8(std::string& out, char32_t c) {
    // The size of the value picks one to four bytes. U+00E9 takes the second branch and becomes
    // 0xC3 0xA9.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The next character of UTF-8 text; malformed bytes read as U+FFFD.
char32_t NextCharacter(const std::string& s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    int extra = b0 >= 0xF0 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC0 ? 1 : -1;
    if (extra < 0) return U'\uFFFD';
    // Keeps only the payload bits of the lead byte: five for one continuation byte, four for two,
    // three for three.
    char32_t c = b0 & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // The offending byte is not consumed, so the next call reads it as the start of a
        // character.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return U'\uFFFD';
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}

}  // namespace

void InputField::SetText(std::string text) {
    // Keep to the limit, cutting whole characters.
    if (characterLimit_ > 0 && CountCharacters(text) > characterLimit_) text.resize(ByteOf(text, characterLimit_));
    if (text == text_) return;
    text_ = std::move(text);
    // Done before the event, so listeners find the caret inside the new text.
    caret_ = std::min(caret_, CountCharacters(text_));
    onValueChanged.Invoke(text_);
}

void InputField::SetContentType(ContentType type) { contentType_ = type; }

void InputField::SetAsteriskChar(char32_t c) {
    // Control characters are ignored and the previous mask character stays.
    if (c >= 0x20) asteriskChar_ = c;
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    // Applies the new limit to the present text; onValueChanged fires only if something was cut.
    SetText(text_);
}

void InputField::SetTextComponent(Text* text) { textComponent_ = text; }

void InputField::SetPlaceholder(Graphic* placeholder) { placeholder_ = placeholder; }

void InputField::SetCaretPosition(int position) { caret_ = std::clamp(position, 0, CountCharacters(text_)); }

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    // Set before the modules are told, so a call back into this method returns at once.
    focused_ = true;
    caret_ = CountCharacters(text_);
    focusTime_ = Time::realtimeSinceStartup();
    if (Runtime* rt = Runtime::Current()) {
        rt->Module<UiModule>().SetSelected(this);
        rt->Module<InputModule>().SetTextInputActive(true);
    }
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event below, so a listener that deactivates the field again does not
    // cause a second onEndEdit.
    focused_ = false;
    if (Runtime* rt = Runtime::Current())
        if (InputModule* input = rt->FindModule<InputModule>()) input->SetTextInputActive(false);
    if (Text* t = textComponent_.Get()) t->SetCaret(-1);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
    Selectable::OnDeselect();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Insert(char32_t c) {
    // At the limit, further typed characters are dropped one by one, while deletions still work.
    if (characterLimit_ > 0 && CountCharacters(text_) >= characterLimit_) return;
    std::string bytes;
    AppendUtf8(bytes, c);
    text_.insert(ByteOf(text_, caret_), bytes);
    ++caret_;
}

void InputField::ProcessTyping(const std::string& typed, const Keys& keys) {
    if (!focused_) return;
    // Comparing with this copy gives at most one onValueChanged per call, and none when the edits
    // cancel out.
    const std::string before = text_;
    const int length = CountCharacters(text_);
    if (keys.left) caret_ = std::max(0, caret_ - 1);
    if (keys.right) caret_ = std::min(length, caret_ + 1);
    if (keys.home) caret_ = 0;
    if (keys.end) caret_ = length;
    // Removes the whole character after the caret, its byte length being the gap between two
    // offsets. The caret stays where it is.
    if (keys.del && caret_ < length)
        text_.erase(ByteOf(text_, caret_), ByteOf(text_, caret_ + 1) - ByteOf(text_, caret_));

    bool ended = false;
    // Return stops the loop, and text after it in the same frame is discarded.
    for (std::size_t i = 0; i < typed.size() && !ended;) {
        const char32_t c = NextCharacter(typed, i);
        if (c == U'\b') {
            if (caret_ > 0) {
                const std::size_t from = ByteOf(text_, caret_ - 1);
                text_.erase(from, ByteOf(text_, caret_) - from);
                --caret_;
            }
        } else if (c == U'\n' || c == U'\r') {
            ended = true;
        } else if (c >= 0x20 && c != 0x7F) {
            Insert(c);
        }
    }
    // Sent before the edit is closed, so listeners receive the final value ahead of onEndEdit.
    if (text_ != before) onValueChanged.Invoke(text_);
    if (ended) {
        if (Runtime* rt = Runtime::Current())
            if (UiModule* ui = rt->FindModule<UiModule>()) ui->ClearSelection(this);
        DeactivateInputField();
        // The class name selects the base version; this class's override would call
        // DeactivateInputField again.
        Selectable::OnDeselect();
    }
}

std::string InputField::DisplayText() const {
    if (contentType_ != ContentType::Password) return text_;
    std::string masked;
    const int n = CountCharacters(text_);
    // One mask per character, not per byte, so the caret index fits the masked text too.
    for (int i = 0; i < n; ++i) AppendUtf8(masked, asteriskChar_);
    return masked;
}

void InputField::RefreshDisplay(float realTime) {
    if (Text* t = textComponent_.Get()) {
        std::string shown = DisplayText();
        // Called every frame, so the Text is only set when its content differs.
        if (shown != t->text()) t->SetText(std::move(shown));
        // The caret blinks about twice a second, starting lit.
        const bool lit = focused_ && std::fmod(realTime - focusTime_, 1.0f) < 0.5f;
        // A caret of -1 means none is shown. Focused at 10.0 seconds, the field shows it until
        // 10.5 and again from 11.0.
        t->SetCaret(lit ? caret_ : -1);
    }
    if (Graphic* p = placeholder_.Get()) p->SetEnabled(text_.empty());
}

}  // namespace engine
