#include "game/board/SlingshotLight.h"

#include "engine/motion/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace orvane {

SlingshotLight::SlingshotLight() { callbackFlags_ = 0; }

void SlingshotLight::OnEnable() {
    engine::SpriteRenderer* renderer = spriteRenderer();
    if (!renderer) return;
    // A flash that comes again before the last one ended starts from where that one stands.
    engine::Tweens::KillTarget(renderer, false);
    const engine::Ref<SlingshotLight> self(this);
    engine::Tweens::ColorTo(renderer, ToColor, TweenLength).OnComplete([self] {
        if (SlingshotLight* light = self.Get()) light->RestoreColor();
    });
}

void SlingshotLight::RestoreColor() {
    if (engine::SpriteRenderer* renderer = spriteRenderer()) engine::Tweens::ColorTo(renderer, FromColor, TweenLength);
}

}  // namespace orvane
