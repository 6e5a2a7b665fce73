#pragma once
// An endless route made of sections: the walker runs one drawn path of the
// current section, then one of a drawn allowed next section, and so on. The
// pass takes the path's duration times SpeedMultiplier, read when the pass
// starts; the movement advances on the physics step.

#include <vector>

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"
#include "game/enemies/PathSection.h"

namespace orvane {

class IFollowPath;

class SectionedMovementPath : public VantorBehaviour2D {
public:
    SectionedMovementPath() { callbackFlags_ = 0; }

    std::vector<engine::Ref<PathSection>> Sections;
    engine::Ref<engine::GameObject> PathWalker;
    float SpeedMultiplier = 1.0f;

    void PutWalkerOnSection();
    void PutOnPath(IFollowPath* path);
    void OnMovementFinished();
    PathSection* CurrentSection() const { return _currentSection.Get(); }

    void Start() override;

private:
    engine::Ref<PathSection> _currentSection;
};

}  // namespace orvane
