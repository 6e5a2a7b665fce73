/*
 * Collects a section's child paths and draws at random from them and from the allowed next
 * sections. Awake must run before GetRandomPath can find a path.
 */
#include "game/enemies/PathSection.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "game/enemies/IFollowPath.h"

namespace orvane {

void PathSection::Awake() {
    VantorBehaviour2D::Awake();
    SectionPaths.clear();
    engine::Transform* own = transform();
    for (int i = 0; i < own->childCount(); ++i) {
        IFollowPath* path = own->GetChild(i)->gameObject()->GetComponent<IFollowPath>();
        // The cross-cast turns the interface into an engine object that a Ref can hold; a null
        // path gives an empty entry that still takes part in the draw.
        SectionPaths.emplace_back(dynamic_cast<engine::Behaviour*>(path));
    }
}

IFollowPath* PathSection::GetRandomPath() const {
    if (SectionPaths.empty()) return nullptr;
    const int pick = engine::Random::Range(0, static_cast<int>(SectionPaths.size()));
    return dynamic_cast<IFollowPath*>(SectionPaths[static_cast<std::size_t>(pick)].Get());
}

PathSection* PathSection::GetRandomNextSection() const {
    if (AllowedNextSections.empty()) return nullptr;
    const int pick = engine::Random::Range(0, static_cast<int>(AllowedNextSections.size()));
    return AllowedNextSections[static_cast<std::size_t>(pick)].Get();
}

}  // namespace orvane
