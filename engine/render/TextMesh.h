#pragma once
// Text in the world, drawn with the engine font. One line of text is
// fontSize x characterSize / 10 world units tall; the text is rasterised at the
// size it covers on screen, so it stays sharp when the camera zooms, and only
// again when the text, style or that size changes.

#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class TextMesh : public Renderer {
public:
    TextMesh();
    ~TextMesh() override;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
    float characterSize = 1.0f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    FontStyle fontStyle = FontStyle::Normal;
    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }

    // World height of one line.
    float lineHeight() const { return static_cast<float>(fontSize_) * characterSize * 0.1f; }
    // The rasterised text of the last draw (null before the first one).
    const Sprite* rasterised() const { return raster_.get(); }

    Bounds bounds() const override;
    void Draw(Painter& painter) override;

private:
    // Size of the text in world units (measured without drawing).
    Vector2 WorldSize() const;
    Vector2 AnchorOffset(Vector2 size) const;

    std::string text_;
    // The text's size at one unit per line, measured when the text or style changes.
    mutable std::string measuredText_;
    mutable FontStyle measuredStyle_ = FontStyle::Normal;
    mutable bool measured_ = false;
    mutable Vector2 measuredSize_{0.0f};
    int fontSize_ = 13;
    Color color_ = Color::White();
    std::unique_ptr<Sprite> raster_;
    std::string rasterText_;
    int rasterPixels_ = 0;
    int rasterLineHeight_ = 1;
    FontStyle rasterStyle_ = FontStyle::Normal;
    TextAlignment rasterAlignment_ = TextAlignment::Center;
};

}  // namespace engine
