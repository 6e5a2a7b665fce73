/*
 * Switches the catalogue between its two ball lists. Both button handlers, bound by name through
 * the method table, end in Show, which sets both sides on every press, so the outcome does not
 * depend on which tab was open before.
 */
#include "game/meta/RidarudTabbedMenu.h"

#include "engine/scene/GameObject.h"
#include "game/core/MusicManager.h"

namespace orvane {

const engine::MethodTable* RidarudTabbedMenu::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<RidarudTabbedMenu>(
        {
            {"EnablePowerBallsTab", &RidarudTabbedMenu::EnablePowerBallsTab},
            {"EnableSpecialBallsTab", &RidarudTabbedMenu::EnableSpecialBallsTab},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

// One flag drives both pairs with opposite values, so a tab and its active marker change together
// and the two lists are not shown at once. Objects left unset in the scene are skipped.
void RidarudTabbedMenu::Show(bool powerBalls) {
    if (MusicManager* music = MusicManager::Instance.Get()) music->PlayButtonPressedSound();
    for (engine::GameObject* o : {SpecialBallsTab.Get(), SpecialBallsActiveTab.Get()})
        if (o) o->SetActive(!powerBalls);
    for (engine::GameObject* o : {PowerBallsTab.Get(), PowerBallsActiveTab.Get()})
        if (o) o->SetActive(powerBalls);
}

void RidarudTabbedMenu::EnablePowerBallsTab() { Show(true); }
void RidarudTabbedMenu::EnableSpecialBallsTab() { Show(false); }

}  // namespace orvane
