#pragma once
// The iris that opens the board when play starts and closes it before the
// next scene loads. Its own camera's orthographic size is what the iris
// shows: 0.8 is shut, 0.01 wide open. Both tweens run in real time, so the
// transition plays while the game is frozen.
//
// Opening: 0.8 -> 0.01, then the object switches itself off; 0.4 of the way
// in (game time) the board camera's entrance zoom starts. Closing: the
// lift-off sound, 0.5 s, then the size goes to 0.8 and the scene
// `NextSceneToLoad` replaces this one. A closing asked for while the opening
// still runs cuts the opening short; any other request while a transition
// runs is ignored.

#include <string>

#include "engine/motion/Tween.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class Camera;
}

namespace orvane {

class SceneTransition : public VantorBehaviour2D {
public:
    static constexpr float ClosedSize = 0.8f;
    static constexpr float OpenSize = 0.01f;

    SceneTransition() { callbackFlags_ = 0; }

    static engine::Ref<SceneTransition> Instance;

    // ---- Scene values.
    engine::Ref<engine::Camera> TransitionCamera;
    float TransitionDurationOpen = 1.0f;
    float TransitionDurationClose = 0.8f;
    // Set by the caller before DoTransition.
    bool CloseScene = false;
    std::string NextSceneToLoad;

    bool doingTransition = false;

    void DoTransition();
    // Named steps: the entrance zoom, the end of an opening, the load.
    void StartCameraZoomIn();
    void Disable();
    void TransitionToScene();

    bool IsClosing() const { return doingTransition && _closing; }

    void Awake() override;
    const engine::MethodTable* Methods() const override;

    static void ResetStatics();

private:
    engine::Routine Close();
    void KillTween();

    bool _closing = false;
    engine::Tween _tween;
};

}  // namespace orvane
