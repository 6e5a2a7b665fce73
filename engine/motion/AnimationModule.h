#pragma once
// Advances the enabled animators and skeletal animations once per frame, in
// Phase::AfterUpdate before the tweens.

#include <vector>

#include "engine/scene/Runtime.h"

namespace engine {

class Animator;
class SkeletonAnimation;

class AnimationModule : public RuntimeModule {
public:
    explicit AnimationModule(Runtime& runtime);
    ~AnimationModule() override;

    void Add(Animator* animator);
    void Remove(Animator* animator);
    void Add(SkeletonAnimation* skeleton);
    void Remove(SkeletonAnimation* skeleton);

private:
    void Step();
    template <class T>
    static void Compact(std::vector<T*>& list);

    Runtime& runtime_;
    // Entries of removed components go null during a pass and are dropped after it.
    std::vector<Animator*> animators_;
    std::vector<SkeletonAnimation*> skeletons_;
};

}  // namespace engine
