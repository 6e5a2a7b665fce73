#pragma once
// The board's one-off animations: camera shakes by preset name (a class-wide
// call anyone makes), the ball entrance through the launcher arm, the radar,
// time-added and rainbow animation objects, the saver-ball claw that freezes
// play for one second of real time, and the batching of coin pick-ups into a
// single floating score.

#include <functional>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "engine/scene/Math.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace orvane {

class AnimationsManager : public VantorBehaviour2D {
public:
    using PowerUpCallback = std::function<void(const std::string&)>;

    // Set when a manager wakes; a later one replaces it.
    static engine::Ref<AnimationsManager> Instance;
    // Cleared when the claw animation starts.
    static bool IsWaitingForSaverBall;
    // Called once with an empty text when the claw's time stop begins, then cleared.
    static PowerUpCallback PowerUpUsageCallBack;

    // ---- Scene values (each may be left empty).
    engine::Ref<engine::GameObject> RadarAnimation;
    engine::Ref<engine::GameObject> TimeAddedAnimation;
    engine::Ref<engine::GameObject> SaverBallAnimation;
    engine::Ref<engine::GameObject> RainbowAnimation;

    // Plays the named preset of the main camera's controller while the
    // player's camera-shake option is on; otherwise nothing.
    static void CameraShake(std::string_view cameraShakePreset);

    // Locks the flippers and brings the launcher arm in with the next ball.
    void PlayBallEntrance();
    void PlayRadarAnimation();
    void PlayTimeAddedAnimation();
    // Switches the rainbow object on with a small shake.
    void PlayRainbowAnimation();
    void StopRainbowAnimation();

    // One more coin in the current batch; the batch scores once, 0.2 s of
    // game time after its last coin, where that coin was taken.
    void AnimateCoinsIcon(float delay, engine::Vector3 coinPosition);
    // Delayed calls by name: the batch's score, and the end of its animation.
    void ResetCoinsGrabbed();
    void ReenableCoinsAnimation();

    // Plays the first clip of the object's animator from its start, on layer 0.
    void PlayRobotEntranceAnimation(engine::GameObject* robotAnimationRoot);
    // The claw sequence after `delay` seconds of real time.
    void PlaySaverBallAnimation(float delay);

    // ---- Read by tests and the HUD.
    int CoinsGrabbed() const { return _coinsGrabbed; }
    bool CoinsAnimationPlaying() const { return _coinsAnimationPlaying; }
    engine::Vector3 LastCoinPosition() const { return _lastCoinPosition; }

    void Awake() override;
    const engine::MethodTable* Methods() const override;

    static void ResetStatics();

private:
    engine::Routine EnableSaverBallDelayed(float delay);
    void PlaySaverBallAnimationInternal();
    engine::Routine RestoreTimeIn(float duration, engine::Ref<engine::GameObject> objectToDisable);

    engine::Vector3 _lastCoinPosition{0.0f};
    bool _coinsAnimationPlaying = false;
    int _coinsGrabbed = 0;
};

}  // namespace orvane
