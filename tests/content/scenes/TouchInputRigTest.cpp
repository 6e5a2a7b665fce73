// The board's real touch rig ("Input/TouchInput" as the board scene places
// it): its centre line is the camera's, and its finger markers can be picked,
// so a touch on a marker still vanishing takes that marker over.
#include <gtest/gtest.h>

#include "engine/input/InputModule.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/FingerTouch.h"
#include "game/core/MutliFingersScreenTouch.h"
#include "tests/game/support/BoardFixtures.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using orvane::FingerTouch;
using orvane::MutliFingersScreenTouch;

constexpr double kFrame = 1.0 / 30.0;

class TouchInputRigTest : public game_test::RealBoardTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(LoadBoard());
        // The board starts itself behind its opening iris.
        StepSeconds(0.5, kFrame);
        StepSeconds(1.0, kFrame);
        handler_ = MutliFingersScreenTouch::Instance.Get();
        ASSERT_NE(handler_, nullptr);
    }
    engine::InputModule& input() { return rt().Module<engine::InputModule>(); }
    FingerTouch* MarkerOf(int finger) const {
        for (const auto& marker : handler_->touchObjectPool())
            if (FingerTouch* touch = marker ? marker->GetComponent<FingerTouch>() : nullptr)
                if (touch->fingerId == finger) return touch;
        return nullptr;
    }
    int ShownMarkers() const {
        int shown = 0;
        for (const auto& marker : handler_->touchObjectPool()) shown += marker && marker->activeSelf();
        return shown;
    }

    MutliFingersScreenTouch* handler_ = nullptr;
};

TEST_F(TouchInputRigTest, TheCentreLineIsTheCamerasAndMarkersCanBePicked) {
    const engine::GameObject* centre = handler_->ScreenCenter.Get();
    ASSERT_NE(centre, nullptr) << "the scene sets the centre line";
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(centre->transform()->position().x, camera->transform()->position().x);
    EXPECT_EQ(centre->transform()->parent(), camera->transform()) << "it moves with the camera";

    ASSERT_FALSE(handler_->touchObjectPool().empty());
    for (const auto& marker : handler_->touchObjectPool()) {
        ASSERT_TRUE(marker);
        const auto* pick = marker->GetComponent<engine::CircleCollider2D>();
        ASSERT_NE(pick, nullptr) << "a marker a finger can pick";
        EXPECT_TRUE(pick->isTrigger()) << "nothing on the table bumps into it";
    }
}

TEST_F(TouchInputRigTest, ATouchOnAMarkerStillVanishingTakesItOver) {
    // Low on the left, below the flippers: nothing of the table to pick there.
    const Vector2 at{engine::Screen::width() * 0.2f, engine::Screen::height() * 0.04f};
    input().InjectTouch(0, TouchPhase::Began, at);
    Step(3, kFrame);
    FingerTouch* first = MarkerOf(0);
    ASSERT_NE(first, nullptr);
    input().InjectTouch(0, TouchPhase::Ended, at);
    Step(1, kFrame);
    ASSERT_TRUE(first->gameObject()->activeSelf()) << "still vanishing";
    const engine::GestureRecognizer& gestures = input().gestures();
    const engine::Collider2D* under = engine::Physics2D::OverlapPoint(Vector2(first->transform()->position()),
                                                                     static_cast<int>(gestures.pickableLayers));
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->gameObject(), first->gameObject()) << "the marker is what a finger there picks, not "
                                                        << under->gameObject()->name();

    // A little off the marker's middle: the marker stays put, held by its grip.
    input().InjectTouch(1, TouchPhase::Began, at + Vector2(6.0f, 0.0f));
    Step(1, kFrame);
    EXPECT_EQ(MarkerOf(1), first);
    EXPECT_EQ(ShownMarkers(), 1);
    EXPECT_GT(first->deltaPosition.x, 0.0f);
    input().InjectTouch(1, TouchPhase::Ended, at);
    Step(2, kFrame);
    EXPECT_EQ(MutliFingersScreenTouch::LeftCounter, 0);
}

}  // namespace
