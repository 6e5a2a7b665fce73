/*
 * Publishes the waking manager through Instance and reports how many looks are complete; tables of
 * unequal length bring a warning, not a stop.
 */
#include "game/core/PlanetManager.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"

namespace orvane {

engine::Ref<PlanetManager> PlanetManager::Instance;

void PlanetManager::ResetStatics() { Instance.Reset(); }

void PlanetManager::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    callbackFlags_ = 0;
    // Unequal tables would pair one planet's body with another's atmosphere.
    if (PlanetSprites.size() != Atmospheres.size() || PlanetSprites.size() != SurfaceTextures.size()) {
        engine::Log::Warning("PlanetManager: the planet, atmosphere and surface tables differ in length on " +
                             (gameObject() ? gameObject()->name() : name()));
    }
}

int PlanetManager::LookCount() const {
    // Tables of 5, 4 and 6 entries give 4, so indices 0 to 3 fit all three; an empty table gives
    // 0. The cap on the next line keeps the cast within int.
    const std::size_t count = std::min({PlanetSprites.size(), Atmospheres.size(), SurfaceTextures.size()});
    return static_cast<int>(std::min<std::size_t>(count, 1u << 30));
}

}  // namespace orvane
