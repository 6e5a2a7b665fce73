#pragma once
// One section of a sectioned route: its child paths (one drawn per pass) and
// the sections that may follow it.

#include <vector>

#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Behaviour;
}

namespace orvane {

class IFollowPath;

class PathSection : public VantorBehaviour2D {
public:
    PathSection() { callbackFlags_ = 0; }

    // One entry per direct child, in child order (empty where the child has no path).
    std::vector<engine::Ref<engine::Behaviour>> SectionPaths;
    std::vector<engine::Ref<PathSection>> AllowedNextSections;

    // Uniform draws; none when the draw lands on an empty entry or the list is empty.
    IFollowPath* GetRandomPath() const;
    PathSection* GetRandomNextSection() const;

    void Awake() override;
};

}  // namespace orvane
