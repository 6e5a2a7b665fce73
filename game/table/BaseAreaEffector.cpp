/*
 * Looks up the area effector on its own object when it wakes and later switches that component on
 * or off; with no effector found, pausing and resuming do nothing.
 */
#include "game/table/BaseAreaEffector.h"

#include "engine/physics/AreaEffector2D.h"
#include "engine/scene/GameObject.h"

namespace orvane {

engine::Ref<BaseAreaEffector> BaseAreaEffector::Instance;

void BaseAreaEffector::ResetStatics() { Instance.Reset(); }

void BaseAreaEffector::Awake() {
    VantorBehaviour2D::Awake();
    Instance = this;
    _areaEffector = GetComponent<engine::AreaEffector2D>();
}

void BaseAreaEffector::PauseAreaEffector() {
    if (engine::AreaEffector2D* effector = _areaEffector.Get()) effector->SetEnabled(false);
}

void BaseAreaEffector::ResumeAreaEffector() {
    if (engine::AreaEffector2D* effector = _areaEffector.Get()) effector->SetEnabled(true);
}

}  // namespace orvane
