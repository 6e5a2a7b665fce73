/*
 * Runs the mission banner: named delayed calls and a repeating call started in Awake end in Show,
 * which fills the labels, plays the entry clip and starts the routine that hides it. _showing ties
 * them together: it holds back the repeating banner and lengthens a plain request's delay. Every
 * path stops the earlier routines before Show, so one hide timer runs at a time.
 */
#include "game/ui/MissionOverlay.h"

#include <algorithm>
#include <cctype>

#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalStrings.h"
#include "game/missions/MissionSystem.h"
#include "game/missions/OrvaneMissionManager.h"

namespace orvane {

engine::Ref<MissionOverlay> MissionOverlay::Instance;

namespace {

constexpr float kRepeatPeriod = 60.0f;
constexpr float kBusyExtraDelay = 4.0f;
constexpr float kShowDuration = 6.0f;
constexpr float kExitDuration = 2.0f;

// Empty text counts as blank too, since all_of is true on an empty range. The unsigned char
// parameter keeps isspace defined for bytes above 127.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void MissionOverlay::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    InvokeRepeating("ShowCurrentGoalRepeated", kRepeatPeriod, kRepeatPeriod);
}

void MissionOverlay::ShowCurrentGoal(float delay) {
    // The extra wait is decided when the call is made: a delay of 1 s becomes 5 s if a banner is
    // up now, whatever happens later.
    Invoke("ShowCurrentGoalInternal", _showing ? delay + kBusyExtraDelay : delay);
}

void MissionOverlay::ShowCurrentGoal(float delay, const std::string& text, engine::Sprite* icon,
                                     const std::string& rewardText) {
    // With the hide routine stopped, a banner already up stays up and _showing stays true, so the
    // repeating call skips its turns until the forced banner has come and gone.
    StopMyCoroutines();
    // The delayed call goes by name and carries no arguments, so the values wait in fields; a
    // second request before the delay ends overwrites them.
    _missionText = text;
    _missionIcon = icon;
    _rewardText = rewardText;
    Invoke("ShowForcedGoalInternal", delay);
}

void MissionOverlay::ShowCurrentGoalRepeated() {
    if (_showing) return;
    const std::string status =
        OrvaneMissionManager::Instance ? OrvaneMissionManager::Instance->GetCurrentMissionStatus() : std::string();
    ShowCurrentMission(status);
}

void MissionOverlay::ShowCurrentGoalInternal() { ShowCurrentMission(std::string()); }

void MissionOverlay::ShowCurrentMission(const std::string& rewardText) {
    // An old hide routine left running would play the exit clip and clear _showing under the new
    // banner.
    StopMyCoroutines();
    engine::Sprite* icon =
        OrvaneMissionManager::Instance ? OrvaneMissionManager::Instance->GetCurrentMissionIcon() : nullptr;
    Show(MissionSystem::GetCurrentGoal(), icon, IsBlank(rewardText) ? GlobalStrings::CurrentMissionRewardText : rewardText);
}

void MissionOverlay::ShowForcedGoalInternal() {
    StopMyCoroutines();
    Show(_missionText, _missionIcon, _rewardText);
}

void MissionOverlay::Show(const std::string& text, engine::Sprite* icon, const std::string& rewardText) {
    _showing = true;
    _shownText = text;
    _shownRewardText = rewardText;
    _shownIcon = icon;
    ++_showCount;
    if (TheText) TheText->SetText(text);
    if (RewardText) RewardText->SetText(rewardText);
    if (engine::Image* image = MissionIcon.Get()) {
        image->SetSprite(icon);
        // Without an icon the image turns fully transparent instead of drawing an empty white box.
        image->SetColor(icon ? engine::Color::White() : engine::Color{1.0f, 1.0f, 1.0f, 0.0f});
    }
    PlayClip(0);
    StartHandledCoroutine(HideAfterShowing());
}

engine::Routine MissionOverlay::HideAfterShowing() {
    co_await engine::WaitForSeconds(kShowDuration);
    PlayClip(1);
    co_await engine::WaitForSeconds(kExitDuration);
    // Cleared only after the exit clip's time, so a banner counts as showing for 6 + 2 = 8 s.
    _showing = false;
}

void MissionOverlay::PlayClip(std::size_t index) {
    engine::Animator* clips = animator();
    if (!clips) return;
    const auto& list = clips->animationClips();
    if (index < list.size()) clips->Play(list[index].name);
}

const engine::MethodTable* MissionOverlay::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<MissionOverlay>(
        {
            {"ShowCurrentGoalRepeated", &MissionOverlay::ShowCurrentGoalRepeated},
            {"ShowCurrentGoalInternal", &MissionOverlay::ShowCurrentGoalInternal},
            {"ShowForcedGoalInternal", &MissionOverlay::ShowForcedGoalInternal},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

void MissionOverlay::ResetStatics() { Instance = nullptr; }

}  // namespace orvane
