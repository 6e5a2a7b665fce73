#pragma once
// Settings over a whole branch of UI: its alpha multiplies every graphic
// below, and it can make the branch's controls not interactable or let
// touches pass through it. Groups nest (alphas multiply, and any group that
// says no wins) unless a group ignores the ones above it.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Math.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    CanvasGroup() { callbackFlags_ = 0; }

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore) { ignoreParentGroups_ = ignore; }

    // What the enabled groups on an object and above it allow.
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect On(const GameObject* object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
