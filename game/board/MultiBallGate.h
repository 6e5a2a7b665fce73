#pragma once
// The multiball gate. The mission manager opens it when the last switch is
// down; a ball that then enters it starts multiball: the main ball is
// swallowed, the saver is raised, the camera pulls back, the main ball comes
// back and two more balls are fired out of the gate, and the multiball
// mission is completed. The whole sequence takes 3.3 s of game time.

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class CameraController2D;
class Collider2D;
class GameObject;
}  // namespace engine

namespace orvane {

class MultiBallGate : public VantorBehaviour2D {
public:
    // Where the main ball is swallowed and where the new balls appear.
    engine::Ref<engine::GameObject> GateCenter;
    // What the camera looks at while multiball starts.
    engine::Ref<engine::GameObject> MultiBallCameraCenter;
    // Shown while the gate is open.
    engine::Ref<engine::GameObject> Arrow;

    MultiBallGate();

    void OpenGate();
    void CloseGate();
    bool IsOpen() const { return _isOpen; }

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Routine _ActivateMultiball(engine::Ref<engine::GameObject> mainBall);
    void PlayClip(const std::string& clipName);

    bool _isOpen = false;
    // The gate animator's clips 3 and 0.
    std::string _openAnimationClipName;
    std::string _closeAnimationClipName;
    engine::Ref<engine::CameraController2D> _mainCamera;
};

}  // namespace orvane
