#pragma once
// Draws the intro's video stand-in: while the player shows its title card,
// the studio's name comes out of a flash and a shock ring, holds with a slow
// push towards the viewer, and fades away at the clip's end. Everything is
// read from the player's progress, so the card follows the clip exactly.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"

namespace engine {
class SpriteRenderer;
class TextMesh;
class VideoPlayer;
}  // namespace engine

namespace content::startup {

class IntroCard : public engine::Behaviour {
public:
    IntroCard() { callbackFlags_ = kWantsLateUpdate; }

    engine::Ref<engine::VideoPlayer> video;
    engine::Ref<engine::TextMesh> title;
    engine::Ref<engine::TextMesh> subtitle;
    engine::Ref<engine::SpriteRenderer> glow;
    engine::Ref<engine::SpriteRenderer> shockRing;

    void Start() override;
    void LateUpdate() override;

private:
    void Show(float progress);
};

}  // namespace content::startup
