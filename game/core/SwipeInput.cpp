/*
 * Turns a quick, mostly vertical swipe, or the tilt key, into a tilt press on the menus. A swipe's
 * start time and position are stored at Began and compared at Ended, as the two phases normally
 * arrive in different frames.
 */
#include "game/core/SwipeInput.h"

#include <cmath>

#include "engine/input/InputModule.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "game/core/GlobalDeclarations.h"
#include "game/ui/MenuLogic2d.h"

namespace orvane {

SwipeInput::SwipeInput() { callbackFlags_ = kWantsUpdate; }

void SwipeInput::Update() {
    const engine::InputModule* input = engine::Input::Module();
    if (!input) return;
    // The desktop's tilt key gives the same tilt as a swipe.
    if (input->tiltKeyDown())
        if (MenuLogic2d* menus = MenuLogic2d::Instance.Get()) menus->PressInvadersTiltButton(GlobalDeclarations::VECTOR_UP);
    for (const engine::Touch& touch : input->touches()) {
        switch (touch.phase) {
        case engine::TouchPhase::Began:
            isSwipe = true;
            fingerStartTime = engine::Time::time();
            fingerStartPos = touch.position;
            break;
        case engine::TouchPhase::Canceled:
            // An Ended that follows is ignored until a new Began sets the flag.
            isSwipe = false;
            break;
        case engine::TouchPhase::Ended: {
            const engine::Vector2 d = touch.position - fingerStartPos;
            const bool quick = engine::Time::time() - fingerStartTime < maxSwipeTime;
            // Both limits are strict: a swipe of exactly minSwipeDist or lasting exactly
            // maxSwipeTime does not count. A move of (30, 40) measures 50.
            if (!isSwipe || !quick || glm::length(d) <= minSwipeDist) break;
            // Mostly sideways: not a tilt.
            if (std::fabs(d.x) > std::fabs(d.y)) break;
            // Only the sizes of x and y were compared, so a swipe down passes like one up, and so
            // does an exact diagonal.
            if (MenuLogic2d* menus = MenuLogic2d::Instance.Get()) menus->PressInvadersTiltButton(GlobalDeclarations::VECTOR_UP);
            break;
        }
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            break;
        }
    }
}

}  // namespace orvane
