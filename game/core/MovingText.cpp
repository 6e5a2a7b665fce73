/*
 * Grows a label through a repeating call by name that OnEnable starts and OnDisable cancels. Each
 * call reads the label's present text, appends one character of the source text and advances
 * _currentIndex, which counts characters, not bytes. An empty lookup result marks the end of a
 * copy.
 */
#include "game/core/MovingText.h"

#include <string_view>
#include <utility>

#include "engine/ui/Text.h"

namespace orvane {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx, so the mask 0xC0 leaves 0x80 for them alone.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

// The character at `index` (counted in characters) as its bytes; empty when
// the text is shorter.
std::string_view CharacterAt(std::string_view text, int index) {
    std::size_t begin = 0;
    int current = 0;
    while (begin < text.size()) {
        std::size_t end = begin + 1;
        while (end < text.size() && IsContinuationByte(text[end])) ++end;
        if (current == index) return text.substr(begin, end - begin);
        ++current;
        begin = end;
    }
    return {};
}

}  // namespace

// Driven by the repeating call alone.
MovingText::MovingText() { callbackFlags_ = 0; }

void MovingText::OnEnable() {
    CancelInvoke("AddCharToText");
    if (engine::Text* text = TheText.Get()) text->SetText(InitialText);
    _currentIndex = 0;
    InvokeRepeating("AddCharToText", 0.0f, Delay);
}

void MovingText::OnDisable() { CancelInvoke("AddCharToText"); }

void MovingText::AddCharToText() {
    engine::Text* text = TheText.Get();
    if (!text) return;
    std::string grown = text->text();
    const std::string_view next = CharacterAt(AddThisToTheText, _currentIndex);
    if (!next.empty()) {
        grown.append(next);
        ++_currentIndex;
    } else {
        // Past the last character a space goes in and the count restarts: "ab" gives a, b, space,
        // a. An empty source text adds spaces only.
        grown.push_back(' ');
        _currentIndex = 0;
    }
    text->SetText(std::move(grown));
}

const engine::MethodTable* MovingText::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<MovingText>(
        {{"AddCharToText", &MovingText::AddCharToText}}, VantorBehaviour2D::Methods());
    return &table;
}

}  // namespace orvane
