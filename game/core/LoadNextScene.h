#pragma once
// The board load behind a white screen: when the object is enabled the board
// scene ("Chapter1BaseBoard") starts loading with its activation held, and
// TransitionScreen turns white over 2 s. Once the load is ready (a held load
// stops at 90 %), the new scene is let in 1.5 s later, the screen white by
// then at the latest.

#include <memory>

#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"

namespace engine {
class Image;
class SceneLoadOperation;
}  // namespace engine

namespace orvane {

class LoadNextScene : public engine::Behaviour {
public:
    LoadNextScene();

    // Scene value: the full-screen image that turns white.
    engine::Ref<engine::Image> TransitionScreen;

    // Called by name 1.5 s after the load is ready.
    void EnableNextScene();
    const engine::SceneLoadOperation* operation() const { return async.get(); }

    void OnEnable() override;
    void Update() override;
    const engine::MethodTable* Methods() const override;

private:
    engine::Routine LevelProgress();
    void ProgreesLoad();

    std::shared_ptr<engine::SceneLoadOperation> async;
    bool isDone = false;
};

}  // namespace orvane
