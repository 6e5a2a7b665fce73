// A ramp star: hidden at its manager until the manager's object is switched
// on, it then flies from the manager to its own place on the board, shrinking
// from a large size and spinning into its own turn, with its sound.
#include "game/board/RampStarManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/MusicManager.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using engine::GameObject;
using engine::Vector3;

const Vector3 kStarPlace{2.0f, 8.0f, 0.0f};
const Vector3 kManagerPlace{-3.0f, -6.0f, 0.0f};
constexpr float kStarScale = 0.5f;
constexpr float kStarTurn = 30.0f;

// The turn about z in degrees, in (-180, 180].
float ZTurn(const engine::Transform* t) {
    float z = std::fmod(t->localEulerAngles().z, 360.0f);
    if (z > 180.0f) z -= 360.0f;
    if (z <= -180.0f) z += 360.0f;
    return z;
}

// A star at its place on the board (small, turned a little), its manager far
// below it, woken together as in the board scene, and a sound manager whose
// ramp-star clip can be heard.
class RampStarTest : public testing_support::EngineTest {
protected:
    RampStarTest() {
        game_test::ResetBoardStatics();
        starClip_ = std::make_unique<engine::AudioClip>("RampStar", std::vector<float>(40000, 0.1f), 1, 8000);
        GameObject* sound = Create("MusicManager");
        sound->SetActive(false);
        music_ = sound->AddComponent<MusicManager>();
        music_->RampStarSound = starClip_.get();
        sound->SetActive(true);

        rt().BeginBuild();
        GameObject* stars = Create("RampStars");
        star_ = Create("RampStar", stars->transform());
        star_->transform()->SetPosition(kStarPlace);
        star_->transform()->SetLocalScale(Vector3(kStarScale));
        star_->transform()->SetLocalEulerAngles({0.0f, 0.0f, kStarTurn});
        manager_ = Create("RampStarManager");
        manager_->transform()->SetPosition(kManagerPlace);
        manager_->AddComponent<RampStarManager>()->RampStar = star_;
        rt().EndBuild();
        Step();
    }
    ~RampStarTest() override {
        runtime_.reset();
        game_test::ResetBoardStatics();
    }

    bool StarSoundPlays() const {
        return std::any_of(music_->audios.begin(), music_->audios.end(), [&](const auto& source) {
            return source && source->isPlaying() && source->clip() == starClip_.get();
        });
    }
    void Silence() {
        for (int i = 0; i < static_cast<int>(music_->audios.size()); ++i) music_->StopSound(i);
    }
    Vector3 StarAt() const { return star_->transform()->position(); }
    float StarScale() const { return star_->transform()->localScale().x; }

    // Switches the manager on and watches one flight to its end.
    void ExpectOneFlight() {
        Silence();
        manager_->SetActive(true);
        EXPECT_TRUE(star_->activeSelf());
        EXPECT_NEAR(glm::distance(StarAt(), kManagerPlace), 0.0f, 1e-4f) << "leaves from the manager";
        EXPECT_TRUE(StarSoundPlays());
        EXPECT_GT(StarScale(), kStarScale * 4.0f) << "starts large";

        StepSeconds(0.5);
        // Half-way in time it is on its way: between the two places, on the line.
        const Vector3 at = StarAt();
        const float total = glm::distance(kManagerPlace, kStarPlace);
        EXPECT_GT(glm::distance(at, kManagerPlace), 0.1f * total);
        EXPECT_GT(glm::distance(at, kStarPlace), 0.05f * total);
        EXPECT_NEAR(glm::distance(at, kManagerPlace) + glm::distance(at, kStarPlace), total, 1e-3f);
        EXPECT_GT(StarScale(), kStarScale * 1.05f) << "still shrinking";
        EXPECT_GT(std::abs(ZTurn(star_->transform()) - kStarTurn), 1.0f) << "still spinning";

        StepSeconds(0.6);
        EXPECT_NEAR(glm::distance(StarAt(), kStarPlace), 0.0f, 1e-4f) << "arrives after one second";
        EXPECT_GT(StarScale(), kStarScale * 1.001f) << "the shrink lasts longer than the flight";

        StepSeconds(1.0);
        EXPECT_NEAR(glm::distance(StarAt(), kStarPlace), 0.0f, 1e-4f);
        EXPECT_NEAR(StarScale(), kStarScale, 1e-4f);
        EXPECT_NEAR(star_->transform()->localScale().y, kStarScale, 1e-4f);
        EXPECT_NEAR(ZTurn(star_->transform()), kStarTurn, 0.05f);
    }

    MusicManager* music_ = nullptr;
    std::unique_ptr<engine::AudioClip> starClip_;
    GameObject* star_ = nullptr;
    GameObject* manager_ = nullptr;
};

TEST_F(RampStarTest, StarWaitsHiddenAtItsManagerUntilSwitchedOn) {
    EXPECT_FALSE(manager_->activeSelf()) << "the manager waits to be switched on";
    EXPECT_FALSE(star_->activeSelf());
    EXPECT_NEAR(glm::distance(StarAt(), kManagerPlace), 0.0f, 1e-4f);
    EXPECT_FALSE(StarSoundPlays());
    StepSeconds(2.5);
    EXPECT_FALSE(star_->activeSelf());
    EXPECT_NEAR(glm::distance(StarAt(), kManagerPlace), 0.0f, 1e-4f);
}

TEST_F(RampStarTest, EverySwitchingOnFliesTheStarInFromTheManagerToTheSamePlace) {
    ExpectOneFlight();
    // The ramp goes back: its stars are hidden and the manager is switched off.
    star_->SetActive(false);
    manager_->SetActive(false);
    StepSeconds(0.5);
    // The next time the ramp comes, the star flies in again, no larger or more
    // turned than the first time.
    ExpectOneFlight();
}

// Switched off and on again within one flight, as a second ball on the road
// can do right after the ramp went back.
TEST_F(RampStarTest, StarSwitchedOnAgainInFlightStillComesToRestAtItsPlaceAndSize) {
    manager_->SetActive(true);
    StepSeconds(0.4);
    manager_->SetActive(false);
    manager_->SetActive(true);
    EXPECT_NEAR(glm::distance(StarAt(), kManagerPlace), 0.0f, 1e-4f) << "leaves from the manager again";
    StepSeconds(3.0);
    EXPECT_NEAR(glm::distance(StarAt(), kStarPlace), 0.0f, 1e-4f);
    EXPECT_NEAR(StarScale(), kStarScale, 1e-4f);
    EXPECT_NEAR(ZTurn(star_->transform()), kStarTurn, 0.05f);
}

TEST_F(RampStarTest, StarHiddenInFlightFliesInWholeTheNextTime) {
    manager_->SetActive(true);
    StepSeconds(0.4);
    // The ramp goes back while the star is still on its way.
    star_->SetActive(false);
    manager_->SetActive(false);
    StepSeconds(3.0);
    ExpectOneFlight();
}

}  // namespace
}  // namespace orvane
