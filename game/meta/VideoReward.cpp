/*
 * Drives a reward button as a small state machine: updates decide whether it can be tapped, a tap
 * asks AdManager for a video, and a handler brings back the outcome. The outcomes all end in
 * CommonCallbackCode, but only success goes through CompleteReward, which applies what RewardType
 * asks for. _showingAd holds off taps and updates while a video runs, and _alreadySeenVideo stops
 * the updates after a grant until Start runs again.
 */
#include "game/meta/VideoReward.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalStrings.h"
#include "game/meta/MapLevelUIManager.h"
#include "game/table/GameLogic2d.h"
#include "game/ui/MenuLogic2d.h"
#include "game/ui/OrvaneMainMenuManager.h"

namespace orvane {

bool VideoReward::WatchedExtraBallVideo = false;

namespace {

using Result = GlobalDeclarations::PurchaseResult;


}  // namespace

VideoReward::VideoReward() { callbackFlags_ = kWantsUpdate; }

// The table is built on the first call and shared by all instances; the base class's table is
// passed in along with the names added here.
const engine::MethodTable* VideoReward::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<VideoReward>(
        {
            {"DoReward", &VideoReward::DoReward},
            {"CommonCallbackCode", &VideoReward::CommonCallbackCode},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

void VideoReward::Start() {
    _button = gameObject()->GetComponent<engine::Button>();
    // Stays off until the first FrameStep has checked what can be offered.
    if (engine::Button* button = _button.Get()) button->SetInteractable(false);
    engine::Transform* label = transform()->Find("Label");
    _buttonLabel = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
    _icon = transform()->Find("Icon");
    _alreadySeenVideo = false;
    WatchedExtraBallVideo = false;
}

void VideoReward::OnEnable() {
    if (Foreground) Foreground->SetActive(false);
}

void VideoReward::Update() {
    // Without this return FrameStep could switch the button back on during a video or after the
    // reward was granted.
    if (_alreadySeenVideo || _showingAd) return;
    FrameStep();
}

void VideoReward::FrameStep() {
    engine::Button* button = _button.Get();
    if (!button) return;
    // Without an ad front there is no video; the extra ball is offered anyway.
    AdManager* ads = AdManager::Instance.Get();
    button->SetInteractable(ads && ads->IsRewardedVideoAvailable());
    // This reward overrides the availability set above: the button is on with or without a video
    // ready, and the icon is hidden.
    if (RewardType == Result::ExtraBallAwarded) {
        if (engine::Transform* icon = _icon.Get()) icon->gameObject()->SetActive(false);
        button->SetInteractable(true);
        if (engine::Text* label = _buttonLabel.Get()) label->SetText(GlobalStrings::ExtraBall);
        return;
    }
    if (!button->interactable())
        if (engine::Text* label = _buttonLabel.Get()) label->SetText(GlobalStrings::NoVideoAvailable);
}

void VideoReward::DoReward() {
    if (_showingAd) return;
    // Set before the show call, because a handler that ran inside that call would clear the flag,
    // and setting it afterwards would leave the button busy.
    _showingAd = true;
    if (engine::Button* button = _button.Get()) button->SetInteractable(false);
    if (Foreground) Foreground->SetActive(true);

    AdManager* ads = AdManager::Instance.Get();
    if (!ads) {
        engine::Log::Info("VideoReward: no advertisement front in this scene; no reward");
        CommonCallbackCode();
        return;
    }
    // The five handlers: failed, success, skipped-or-left (as left application
    // and as closed), started. Nothing grants on the failing ones; they only
    // free the button.
    const bool mobile = GlobalDeclarations::SelectedAdNetwork == GlobalDeclarations::AdNetworks::MobileAds ||
                        (GlobalDeclarations::SelectedAdNetwork == GlobalDeclarations::AdNetworks::MobileAndEngineAds &&
                         ads->IsRewardedVideoAvailableByNetwork(GlobalDeclarations::AdNetworks::MobileAds));
    // The handlers hold this Ref and test it before use, as they may run when the button no longer
    // exists.
    engine::Ref<VideoReward> self = this;
    // With both networks selected, the mobile side is used only if it has a video ready, otherwise
    // the engine side is asked. MobileAds alone goes to the mobile side without that check.
    if (mobile) {
        auto release = [self] {
            if (VideoReward* button = self.Get()) button->CommonCallbackCode();
        };
        ads->ShowNetworkRewardedVideo(
            release,
            [self] {
                if (VideoReward* button = self.Get()) button->SuccessCallback();
            },
            release, release, nullptr);
        return;
    }
    // The engine side passes a result to its handlers; it is ignored, since which handler runs
    // already tells the outcome.
    auto release = [self](AdManager::ShowResult) {
        if (VideoReward* button = self.Get()) button->CommonCallbackCode();
    };
    ads->ShowEngineRewardedVideo(
        release,
        [self](AdManager::ShowResult result) {
            if (VideoReward* button = self.Get()) button->SuccessCallback(result);
        },
        release, release, nullptr);
}

void VideoReward::SuccessCallback(AdManager::ShowResult) { SuccessCallback(); }

// Screens are tried in a fixed order: levels map, board, main menu. The first one present decides,
// and a failed reward there does not fall through to the next.
void VideoReward::SuccessCallback() {
    engine::Log::Info("Video completed - Offer a reward to the player");
    // The result pop-up of the first screen that has one; the dialog opens
    // only once the reward has been applied.
    if (MapLevelUIManager* map = MapLevelUIManager::Instance.Get()) {
        if (!CompleteReward(std::string())) return OnRewardNotGranted("levels map");
        map->OpenPurchaseStatusPopUp(RewardType, nullptr);
        return OnRewardGranted();
    }
    if (MenuLogic2d* menus = MenuLogic2d::Instance.Get()) {
        if (!CompleteReward(std::string())) return OnRewardNotGranted("board");
        // The extra ball opens no pop-up here, as play has already been told to continue.
        if (RewardType != Result::ExtraBallAwarded) menus->OpenPurchaseStatusPopUp(RewardType, nullptr);
        return OnRewardGranted();
    }
    if (OrvaneMainMenuManager* menu = OrvaneMainMenuManager::Instance.Get()) {
        if (!CompleteReward(std::string())) return OnRewardNotGranted("main menu");
        menu->OpenPurchaseStatusPopUp(RewardType, nullptr);
        return OnRewardGranted();
    }
    OnRewardNotGranted("no screen");
}

void VideoReward::OnRewardGranted() {
    // Marked before the release, so the button that CommonCallbackCode turns off stays off.
    _alreadySeenVideo = true;
    CommonCallbackCode();
}

// _alreadySeenVideo stays false, so the next update checks the button again and the player can
// retry.
void VideoReward::OnRewardNotGranted(const std::string& where) {
    engine::Log::Warning("VideoReward: nothing in this scene takes the reward (" + where + "); not granted");
    CommonCallbackCode();
}

bool VideoReward::CompleteReward(const std::string&) {
    switch (RewardType) {
    case Result::RewardDuplicated: {
        MenuLogic2d* menus = MenuLogic2d::Instance.Get();
        if (!menus) return false;
        // The board menus can also refuse, and a false from them counts as not granted.
        return menus->DuplicateCoinReward();
    }
    case Result::ExtraBallAwarded: {
        GameLogic2d* game = GameLogic2d::Instance.Get();
        if (!game) return false;
        // Set before the game continues, so code run by that call already sees the extra ball as
        // taken.
        WatchedExtraBallVideo = true;
        game->ContinueWithExtraBalls(1);
        return true;
    }
    default: return false;
    }
}

// The button is left off on purpose: if the reward is still open, the next FrameStep decides
// whether it comes back on.
void VideoReward::CommonCallbackCode() {
    if (engine::Button* button = _button.Get()) button->SetInteractable(false);
    _showingAd = false;
    if (Foreground) Foreground->SetActive(false);
}

void VideoReward::ResetStatics() { WatchedExtraBallVideo = false; }

}  // namespace orvane
