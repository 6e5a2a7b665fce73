// The rainbow road ramp on the real board: built out of place beyond the
// right wall, it is not moved when the board starts, and its manager (which
// the right switches switch on) brings it into the playfield.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/board/RainbowRoadRamp.h"
#include "game/board/RampManager.h"
#include "tests/game/support/BoardFixtures.h"

namespace {

using engine::GameObject;

class RainbowRoadRampBoardTest : public game_test::LevelBoardTest {
protected:
    GameObject* Child(const char* path) {
        engine::Transform* t = board->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
};

TEST_F(RainbowRoadRampBoardTest, WaitsOutOfPlaceFromTheStartAndComesInWhenCalled) {
    engine::Time::SetTimeScale(1.0f);
    GameObject* track = Child("RainbowRoadTrack");
    GameObject* managerObject = Child("RainbowRoadRamp");
    ASSERT_NE(track, nullptr);
    ASSERT_NE(managerObject, nullptr);
    auto* ramp = track->GetComponent<orvane::RainbowRoadRamp>();
    ASSERT_NE(ramp, nullptr);

    const float startX = track->transform()->position().x;
    EXPECT_GT(startX, 7.8f) << "beyond the right wall, off the table";
    StepSeconds(2.0, 1.0 / 30.0);
    EXPECT_FLOAT_EQ(track->transform()->position().x, startX) << "not moved at board start";
    EXPECT_FALSE(ramp->IsInPlace());

    managerObject->SetActive(true);
    StepSeconds(1.5, 1.0 / 30.0);
    EXPECT_TRUE(ramp->IsInPlace());
    const float inPlaceX = track->transform()->position().x;
    EXPECT_GT(inPlaceX, 4.0f);
    EXPECT_LT(inPlaceX, 5.6f) << "in the playfield, right of the middle";
}

}  // namespace
