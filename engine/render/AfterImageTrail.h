#pragma once
// The sprite after-image trail: while its trail is active it leaves fading
// copies of a sprite renderer's picture behind (the object's own sprite
// renderer unless another is given), every `interval` seconds of game time,
// each living `lifetime` seconds while it fades and shrinks. In rainbow mode
// each copy takes the next hue.
//
// The copies draw on this component's own sorting layer and order, so the
// content puts it just behind the sprite it copies.

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"

namespace engine {

class Sprite;
class SpriteRenderer;

class AfterImageTrail : public Renderer {
public:
    struct Image {
        Vector3 corners[4];
        Sprite* sprite = nullptr;
        Color color = Color::White();
        float age = 0.0f;
        bool flipX = false, flipY = false;
    };

    AfterImageTrail();

    // Copies are made only while the trail is active; existing ones fade on.
    bool trailActive() const { return trailActive_; }
    void SetTrailActive(bool active);
    // The sprite renderer to copy (default: the one on this object).
    void SetSource(SpriteRenderer* source) { source_ = source; }

    float interval = 0.035f;
    float lifetime = 0.3f;
    float startAlpha = 0.65f;
    float endScale = 0.55f;  // size of a copy at the end of its life
    int maxImages = 16;
    bool rainbow = false;
    float hueStep = 0.07f;  // hue advance per copy in rainbow mode (0..1 is a full turn)
    Color color = Color::White();  // tint over the source's colour

    void Clear();
    int imageCount() const { return count_; }
    // Oldest first.
    const Image& ImageAt(int index) const;

    Bounds bounds() const override;
    void AdvanceFrame(float gameDelta, float realDelta) override;
    void Draw(Painter& painter) override;

    static Color HueToColor(float hue);

private:
    SpriteRenderer* Source();
    void Spawn(SpriteRenderer& source);

    bool trailActive_ = true;
    SpriteRenderer* source_ = nullptr;
    std::vector<Image> images_;  // ring of maxImages
    int first_ = 0;
    int count_ = 0;
    float sinceSpawn_ = 0.0f;
    float hue_ = 0.0f;
};

}  // namespace engine
