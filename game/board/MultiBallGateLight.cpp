#include "game/board/MultiBallGateLight.h"

#include "engine/motion/Animator.h"
#include "game/missions/OrvaneMissionManager.h"

namespace orvane {

MultiBallGateLight::MultiBallGateLight() { callbackFlags_ = kWantsLateUpdate; }

void MultiBallGateLight::Start() {
    engine::Animator* light = animator();
    // The lamp keeps its place in the list even without an animator, so the
    // others still line up with the switch count.
    if (OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get())
        missions->MultiBallGateLights.emplace_back(light);
    if (light) light->SetEnabled(false);
    _wasLit = false;
}

void MultiBallGateLight::LateUpdate() {
    engine::Animator* light = animator();
    const bool lit = light && light->enabled();
    if (_wasLit && !lit && light) {
        // Back to the clip's first pose: the lamp's dark look.
        const auto& clips = light->animationClips();
        if (!clips.empty()) {
            light->Play(clips.front().name, 0, 0.0f);
            light->Advance(0.0f);
        }
    }
    _wasLit = lit;
}

}  // namespace orvane
