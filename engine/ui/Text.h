#pragma once
// A label: a string in the engine font, laid out in its rectangle by its
// alignment and wrapped at the rectangle's width. The string is shown exactly
// as it stands: nothing in it is ever read as markup, so text that comes from
// outside the game (player names, server messages) cannot restyle the UI.

#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

class Text : public Graphic {
public:
    Text();
    ~Text() override;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = Mathf::Clamp(size, 1, 512); }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle style) { fontStyle_ = style; }
    // Wraps at the rectangle's width (on by default); off keeps one line per '\n'.
    bool wrap() const { return wrap_; }
    void SetWrap(bool wrap) { wrap_ = wrap; }

    // The size the text takes unwrapped, in canvas units (0 without a font).
    Vector2 preferredSize() const;

    // An input field shows its caret before this character (-1: none).
    void SetCaret(int characterIndex) { caret_ = characterIndex; }
    int caret() const { return caret_; }

    // The last rasterised text (null before the first draw).
    const Sprite* rasterised() const { return raster_.get(); }

    void Populate(UiMesh& mesh, const Rect& rect, float pixelScale) override;

private:
    std::string text_;
    int fontSize_ = 40;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    FontStyle fontStyle_ = FontStyle::Normal;
    bool wrap_ = true;
    int caret_ = -1;

    std::unique_ptr<Sprite> raster_;
    std::string rasterText_;
    int rasterPixels_ = 0;
    int rasterWrap_ = 0;
    FontStyle rasterStyle_ = FontStyle::Normal;
    TextAlignment rasterAlignment_ = TextAlignment::Left;
};

}  // namespace engine
