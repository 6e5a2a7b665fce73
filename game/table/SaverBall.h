#pragma once
// The barrier that guards the drain for a limited time. Its object is the
// saver root; the child "SaverBall" is the barrier itself, shown by the root
// animator's clip 0 and hidden again by the code. Activating the root raises
// the saver with a fresh timer of the current Duration.

#include "engine/routine/Routine.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class GameObject;
}

namespace orvane {

class SaverBall : public VantorBehaviour2D {
public:
    static engine::Ref<SaverBall> Instance;
    // Length of the next activation, in seconds of game time.
    static float Duration;
    static void ResetStatics();

    // Plays the end clip and hides the saver after 0.5 s of real time.
    void FastDisable();

    void Awake() override;
    void OnEnable() override;
    const engine::MethodTable* Methods() const override;

private:
    engine::Routine Timer(float duration);
    engine::Routine FastDisableRoutine();
    void PlayClip(int index);
    void Hide();

    bool _initialized = false;
};

}  // namespace orvane
