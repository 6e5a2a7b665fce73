#include "game/board/MultiBallGateLight.h"

#include "engine/motion/Animator.h"
#include "game/missions/OrvaneMissionManager.h"

namespace orvane {

MultiBallGateLight::MultiBallGateLight() { callbackFlags_ = 0; }

void MultiBallGateLight::Start() {
    engine::Animator* light = animator();
    // The lamp keeps its place in the list even without an animator, so the
    // others still line up with the switch count.
    if (OrvaneMissionManager* missions = OrvaneMissionManager::Instance.Get())
        missions->MultiBallGateLights.emplace_back(light);
    if (light) light->SetEnabled(false);
}

void MultiBallGateLight::PutOut(engine::Animator& light) {
    const auto& clips = light.animationClips();
    if (!clips.empty()) {
        light.Play(clips.front().name, 0, 0.0f);
        light.Advance(0.0f);
    }
    light.SetEnabled(false);
}

}  // namespace orvane
