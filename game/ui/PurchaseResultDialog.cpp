/*
 * Maps an outcome to a graphic and two texts, then writes them into whichever scene references are
 * set. The mapping is kept apart from the display, so a new outcome only touches the switch.
 */
#include "game/ui/PurchaseResultDialog.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalStrings.h"

namespace orvane {

namespace {

using Result = GlobalDeclarations::PurchaseResult;

// Holds pointers to the shared strings rather than copies, so the text is read when SetStatus uses
// it.
struct Status {
    bool success;
    const std::string* title;
    const std::string* description;
};

// The success flag picks the graphic and does not say that something was granted: ItemFull and
// MaxLevel give true, NotEnoughCoins gives false.
Status StatusOf(Result result) {
    using S = GlobalStrings;
    switch (result) {
    case Result::NotEnoughCoins: return {false, &S::PurchaseNotEnoughCoinsTitle, &S::PurchaseNotEnoughCoinsDescription};
    case Result::ItemFull: return {true, &S::PurchaseFullTitle, &S::PurchaseFullDescription};
    case Result::MaxLevel: return {true, &S::PurchaseUpgradeMaxTitle, &S::PurchaseUpgradeMaxDescription};
    case Result::RewardDuplicated: return {true, &S::RewardDuplicatedTitle, &S::RewardDuplicatedDescription};
    case Result::ExtraBallAwarded: return {true, &S::ExtraBallAwardedTitle, &S::ExtraBallAwardedDescription};
    case Result::KickstarterCampaign:
        return {true, &S::KickstarterCampaignTitle, &S::KickstarterCampaignDescription};
    // A video that was skipped or never loaded granted nothing: it must not
    // read as a purchase.
    case Result::VideoSkipped: return {false, &S::AdSkippedTitle, &S::AdSkippedDescription};
    case Result::VideoFailedToLoad: return {false, &S::AdFailedToLoadTitle, &S::AdFailedToLoadDescription};
    // Success lands here together with any value not listed above, so a new failure outcome needs
    // its own case or it is shown as a purchase.
    default: break;
    }
    return {true, &S::PurchaseSuccessTitle, &S::PurchaseSuccessDescription};
}

}  // namespace

void PurchaseResultDialog::SetStatus(GlobalDeclarations::PurchaseResult result) {
    // Both graphics go off first because the dialog can be reused: a failure after a success would
    // otherwise show both.
    if (SuccessGraphic) SuccessGraphic->SetActive(false);
    if (FailedGraphics) FailedGraphics->SetActive(false);
    const Status status = StatusOf(result);
    if (engine::GameObject* graphic = status.success ? SuccessGraphic.Get() : FailedGraphics.Get())
        graphic->SetActive(true);
    if (Title) Title->SetText(*status.title);
    if (Description) Description->SetText(*status.description);
}

}  // namespace orvane
