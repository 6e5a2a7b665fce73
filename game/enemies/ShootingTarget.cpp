#include "game/enemies/ShootingTarget.h"

namespace orvane {

int ShootingTarget::_animationState = 0;
std::string ShootingTarget::_animationColorName;

void ShootingTarget::SetAnimationState(int value) {
    _animationState = value;
    switch (value) {
    case 0: _animationColorName = "green"; break;
    case 1: _animationColorName = "yellow"; break;
    case 2: _animationColorName = "pink"; break;
    default: _animationColorName = "blue"; break;
    }
}

int ShootingTarget::GetIndexByMagnitude(float magnitude) {
    if (magnitude > 30.0f) return 2;
    if (magnitude > 15.0f) return 1;
    return 0;
}

void ShootingTarget::ResetStatics() {
    _animationState = 0;
    _animationColorName.clear();
}

}  // namespace orvane
