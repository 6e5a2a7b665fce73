#pragma once
// A reward button at the end of a game: the extra ball on the game-over
// panel, the doubled coins on the mission-complete panel. A tap runs the
// reward step of the advertisement front, which grants at once; the button
// then applies its reward (and, where the scene calls for it, opens the
// result pop-up). Each button grants once per start of its object.
//
// A reward whose target is not in the scene (doubled coins with no board
// menus, an extra ball with no game) is not granted: one log line, no
// dialog, and the button is free again.

#include <string>

#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"
#include "game/meta/AdManager.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace orvane {

class VideoReward : public VantorBehaviour2D {
public:
    VideoReward();

    GlobalDeclarations::PurchaseResult RewardType = GlobalDeclarations::PurchaseResult::RewardDuplicated;
    // Busy overlay shown while the reward step runs.
    engine::Ref<engine::GameObject> Foreground;

    // True once the extra ball has been taken; the game-over panel then
    // offers none. Cleared when a reward button starts and when the board's
    // menus wake.
    static bool WatchedExtraBallVideo;

    // Bound to the button's tap.
    void DoReward();
    // The success handlers of the two advertisement sides.
    void SuccessCallback();
    void SuccessCallback(AdManager::ShowResult result);
    // Applies the reward; false when its target is not in the scene.
    bool CompleteReward(const std::string& unused);
    // Releases the button after a reward step.
    void CommonCallbackCode();

    bool AlreadySeenVideo() const { return _alreadySeenVideo; }
    bool ShowingAd() const { return _showingAd; }

    void Start() override;
    void OnEnable() override;
    void Update() override;
    const engine::MethodTable* Methods() const override;

    static void ResetStatics();

private:
    void OnRewardGranted();
    void OnRewardNotGranted(const std::string& why);
    void FrameStep();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _buttonLabel;
    engine::Ref<engine::Transform> _icon;
    bool _alreadySeenVideo = false;
    bool _showingAd = false;
};

}  // namespace orvane
