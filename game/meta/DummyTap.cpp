/*
 * Offers DoTap by name through the method table; with no MusicManager present a tap does nothing
 * at all.
 */
#include "game/meta/DummyTap.h"

#include "game/core/MusicManager.h"

namespace orvane {

const engine::MethodTable* DummyTap::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<DummyTap>({{"DoTap", &DummyTap::DoTap}}, VantorBehaviour2D::Methods());
    return &table;
}

void DummyTap::DoTap() {
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayActionNotAllowedSound();
}

}  // namespace orvane
