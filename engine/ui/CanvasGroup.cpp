/*
 * Walks from an object up through its parents, folding each enabled group into one Effect; a null
 * object yields the defaults.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::On(const GameObject* object) {
    Effect e;
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        const CanvasGroup* g = t->gameObject()->GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        e.alpha *= g->alpha_;
        e.interactable = e.interactable && g->interactable_;
        e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts_;
        // Stops only after this group's own settings have been counted.
        if (g->ignoreParentGroups_) break;
    }
    return e;
}

}  // namespace engine
