#pragma once
// Steps the enabled 2D camera controllers once per frame in Phase::AfterLate,
// after the late tweens.

#include <vector>

#include "engine/scene/Runtime.h"

namespace engine {

class CameraController2D;

class CameraControllerModule : public RuntimeModule {
public:
    explicit CameraControllerModule(Runtime& runtime);
    ~CameraControllerModule() override;

    void Add(CameraController2D* controller);
    void Remove(CameraController2D* controller);

private:
    void Step();

    Runtime& runtime_;
    std::vector<CameraController2D*> controllers_;
};

}  // namespace engine
