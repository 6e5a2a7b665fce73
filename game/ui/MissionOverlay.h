#pragma once
// The mission banner that slides in with the current mission and its reward
// line. A banner shows for 6 s and leaves over 2 s (game time); a newer one
// replaces it. The labels may be left empty: the banner keeps what it shows.

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace orvane {

class MissionOverlay : public VantorBehaviour2D {
public:
    static engine::Ref<MissionOverlay> Instance;

    engine::Ref<engine::Text> TheText;
    engine::Ref<engine::Text> RewardText;
    engine::Ref<engine::Image> MissionIcon;

    // The current mission after the delay (4 s more while a banner shows).
    void ShowCurrentGoal(float delay);
    // Stops the banner's routines, keeps the three values and shows them after
    // the delay ("ShowForcedGoalInternal").
    void ShowCurrentGoal(float delay, const std::string& text, engine::Sprite* icon,
                         const std::string& rewardText);

    bool IsShowing() const { return _showing; }
    // What the banner shows (or showed last).
    const std::string& ShownText() const { return _shownText; }
    const std::string& ShownRewardText() const { return _shownRewardText; }
    engine::Sprite* ShownIcon() const { return _shownIcon; }
    // How many banners have been shown.
    int ShowCount() const { return _showCount; }

    void ShowCurrentGoalRepeated();
    void ShowCurrentGoalInternal();
    void ShowForcedGoalInternal();

    void Awake() override;
    const engine::MethodTable* Methods() const override;

    static void ResetStatics();

private:
    void ShowCurrentMission(const std::string& rewardText);
    void Show(const std::string& text, engine::Sprite* icon, const std::string& rewardText);
    void PlayClip(std::size_t index);
    engine::Routine HideAfterShowing();

    std::string _missionText;
    std::string _rewardText;
    engine::Sprite* _missionIcon = nullptr;
    bool _showing = false;
    std::string _shownText;
    std::string _shownRewardText;
    engine::Sprite* _shownIcon = nullptr;
    int _showCount = 0;
};

}  // namespace orvane
