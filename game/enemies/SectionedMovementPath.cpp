/*
 * Keeps one walker moving through sections by chaining tweens. Start picks the first section;
 * PutWalkerOnSection draws a path and PutOnPath starts a tween along its points, whose completion
 * calls OnMovementFinished, which picks the next section and begins again. The chain hangs on that
 * callback, so a step that returns without a tween ends the movement until PutWalkerOnSection or
 * PutOnPath is called again.
 */
#include "game/enemies/SectionedMovementPath.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Transform.h"
#include "game/enemies/IFollowPath.h"
#include "game/enemies/PathSection.h"

namespace orvane {

void SectionedMovementPath::Start() {
    SpeedMultiplier = 1.0f;
    _currentSection = Sections.empty() ? nullptr : Sections.front().Get();
    PutWalkerOnSection();
}

void SectionedMovementPath::PutWalkerOnSection() {
    PathSection* section = _currentSection.Get();
    if (!section) {
        engine::Log::Warning("SectionedMovementPath: no section to move on; the walker stands");
        return;
    }
    IFollowPath* path = section->GetRandomPath();
    if (!path) {
        // A child without a path would stop the route for good; take the
        // section's first real path instead.
        for (const auto& entry : section->SectionPaths)
            if ((path = dynamic_cast<IFollowPath*>(entry.Get()))) break;
    }
    if (!path) {
        engine::Log::Warning("SectionedMovementPath: section '" + section->gameObject()->name() +
                             "' has no path; the walker stands");
        return;
    }
    PutOnPath(path);
}

void SectionedMovementPath::PutOnPath(IFollowPath* path) {
    engine::GameObject* walker = PathWalker.Get();
    if (!walker || !path) return;
    const std::vector<engine::Vector3> points = path->GetPathPointsAsVector();
    if (points.empty()) return;
    // A 10 s path at multiplier 0.7 takes 7 s; later changes to SpeedMultiplier leave the running
    // tween alone.
    engine::Tween tween = engine::Tweens::Path(walker->transform(), points, path->PathDuration() * SpeedMultiplier,
                                               engine::PathType::CatmullRom, 7);
    tween.SetEase(engine::Ease::Linear).SetUpdate(engine::UpdateKind::Fixed).SetId(walker->InstanceIdText() + "move");
    // The callback holds a Ref instead of this, because the route may be destroyed before the
    // tween ends.
    tween.OnComplete([self = engine::Ref<SectionedMovementPath>(this)] {
        if (SectionedMovementPath* route = self.Get()) route->OnMovementFinished();
    });
}

void SectionedMovementPath::OnMovementFinished() {
    PathSection* section = _currentSection.Get();
    PathSection* next = section ? section->GetRandomNextSection() : nullptr;
    // A section with nowhere to go runs again rather than leaving the walker still.
    if (next) _currentSection = next;
    PutWalkerOnSection();
}

}  // namespace orvane
