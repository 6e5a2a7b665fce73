/*
 * Plays one swoosh for both the opening and the closing event, provided PlaySounds is set and a
 * music manager exists.
 */
#include "game/ui/PopUpAnimationBase.h"

#include "game/core/MusicManager.h"

namespace orvane {

namespace {

void Swoosh(bool playSounds) {
    if (!playSounds) return;
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayMenuSwooshSound();
}

}  // namespace

void PopUpAnimationBase::EnterMenu() { Swoosh(PlaySounds); }
void PopUpAnimationBase::ExitMenu() { Swoosh(PlaySounds); }

// Animation events find the methods by these strings, so renaming a key here means changing the
// clips too.
const engine::MethodTable* PopUpAnimationBase::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<PopUpAnimationBase>(
        {
            {"EnterMenu", &PopUpAnimationBase::EnterMenu},
            {"ExitMenu", &PopUpAnimationBase::ExitMenu},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

}  // namespace orvane
