/*
 * Runs LerpUIImageAlpha through complete and interrupted fades. Enabling the object starts a fade
 * from FromColor with its alpha doubled to ToColor over one second, after which the object may be
 * hidden. The tests drive this by switching the object on and off and stepping fixed frames.
 */
#include "game/core/LerpUIImageAlpha.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

// A power of two is exact in binary, so adding up frame times brings in no rounding error.
constexpr double kFrame = 1.0 / 64.0;
// Alpha 0.25 doubles to 0.5, which still lies clearly below the final 1.
const engine::Color kFrom{1.0f, 1.0f, 1.0f, 0.25f};
const engine::Color kTo{0.0f, 0.5f, 1.0f, 1.0f};

class LerpUIImageAlphaTest : public testing_support::EngineTest {
protected:
    LerpUIImageAlpha* MakeFade(bool disableAtEnd) {
        engine::GameObject* object = Create("Flash");
        // The fade begins on enabling, so the object stays inactive until its colours are set.
        object->SetActive(false);
        image = object->AddComponent<engine::Image>();
        auto* fade = object->AddComponent<LerpUIImageAlpha>();
        fade->FromColor = kFrom;
        fade->ToColor = kTo;
        fade->DisableAtEnd = disableAtEnd;
        return fade;
    }
    void RunFor(double seconds) { Step(static_cast<int>(std::lround(seconds / kFrame)), kFrame); }

    engine::Image* image = nullptr;
};

TEST_F(LerpUIImageAlphaTest, FadesFromTwiceTheFromAlphaToToColorInOneSecondOnEveryEnabling) {
    for (const bool disableAtEnd : {true, false}) {
        SCOPED_TRACE(disableAtEnd ? "hides at the end" : "stays");
        LerpUIImageAlpha* fade = MakeFade(disableAtEnd);
        engine::GameObject* object = fade->gameObject();
        for (int enabling = 0; enabling < 3; ++enabling) {
            SCOPED_TRACE(enabling);
            object->SetActive(true);
            EXPECT_EQ(image->color(), kFrom.WithAlpha(0.5f));
            RunFor(0.5);
            EXPECT_GT(image->color().a, 0.5f);
            EXPECT_LT(image->color().a, 1.0f);
            // Ends at 1.05 s, a few frames past the end of the fade.
            RunFor(0.55);
            EXPECT_EQ(image->color(), kTo);
            EXPECT_EQ(object->activeSelf(), !disableAtEnd);
            object->SetActive(false);
        }
    }
}

TEST_F(LerpUIImageAlphaTest, AFadeCutShortNeitherShowsTheObjectAgainNorEndsALaterFadeEarly) {
    LerpUIImageAlpha* fade = MakeFade(/*disableAtEnd=*/false);
    engine::GameObject* object = fade->gameObject();
    object->SetActive(true);
    RunFor(0.5);
    object->SetActive(false);  // a panel closed mid-fade stays closed
    RunFor(1.0);
    EXPECT_FALSE(object->activeSelf());

    fade->DisableAtEnd = true;
    object->SetActive(true);
    RunFor(0.6);
    object->SetActive(false);
    object->SetActive(true);  // enabled again: a full second from here
    // The first fade would have ended 0.4 s into this stretch. An object that is still active
    // shows that the old fade was dropped; the 0.45 s below then completes the new one.
    RunFor(0.6);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_LT(image->color().a, 1.0f);
    RunFor(0.45);
    EXPECT_FALSE(object->activeSelf());
}

}  // namespace
}  // namespace orvane
