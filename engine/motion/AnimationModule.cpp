/*
 * Advances the registered animators, then the registered skeletons, from one AfterUpdate hook.
 * Components join and leave through Add and Remove, and Step walks both lists by index before
 * compacting them. Remove only blanks an entry, so slots never shift under a running pass.
 */
#include "engine/motion/AnimationModule.h"

#include <algorithm>

#include "engine/motion/Animator.h"
#include "engine/motion/SkeletonAnimation.h"

namespace engine {

AnimationModule::AnimationModule(Runtime& runtime) : runtime_(runtime) {
    runtime_.AddHook(
        Phase::AfterUpdate, 0, [this] { Step(); }, this);
}

AnimationModule::~AnimationModule() { runtime_.RemoveHooks(this); }

void AnimationModule::Add(Animator* animator) {
    // A component removed and added again during a pass gets a new slot at the end, which the same
    // pass still reaches because the size is read again each turn.
    if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end()) animators_.push_back(animator);
}

void AnimationModule::Remove(Animator* animator) {
    for (Animator*& a : animators_)
        if (a == animator) a = nullptr;
}

void AnimationModule::Add(SkeletonAnimation* skeleton) {
    if (std::find(skeletons_.begin(), skeletons_.end(), skeleton) == skeletons_.end()) skeletons_.push_back(skeleton);
}

void AnimationModule::Remove(SkeletonAnimation* skeleton) {
    for (SkeletonAnimation*& s : skeletons_)
        if (s == skeleton) s = nullptr;
}

template <class T>
void AnimationModule::Compact(std::vector<T*>& list) {
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

void AnimationModule::Step() {
    const float gameDelta = static_cast<float>(runtime_.time().deltaTime);
    const float realDelta = static_cast<float>(runtime_.time().unscaledDeltaTime);
    // Index loops: events and completion handlers may enable or disable others.
    for (std::size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i];
        if (!a) continue;
        const float delta = a->updateMode == AnimatorUpdateMode::UnscaledTime ? realDelta : gameDelta;
        // Animator speed is applied here, so Advance takes seconds that are already scaled;
        // skeletons get the plain delta.
        a->Advance(delta * a->speed);
    }
    for (std::size_t i = 0; i < skeletons_.size(); ++i) {
        SkeletonAnimation* s = skeletons_[i];
        if (!s) continue;
        s->Advance(s->unscaledTime ? realDelta : gameDelta);
    }
    Compact(animators_);
    Compact(skeletons_);
}

}  // namespace engine
