// The jumps a ball makes on the board: it grows as it leaves a ramp's lip,
// settles a little raised where it lands, and a jump bump grows it (and, when
// set, shrinks it back by itself). Only the ball's scale changes, always to a
// fixed size (not relative to the size it came with), and only for a ball.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/templates/TableTemplates.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/board/JumpTrigger.h"
#include "game/board/RampExitJump.h"
#include "game/board/RampLanding.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/MusicManager.h"
#include "game/table/Ball2d.h"
#include "game/table/BoardStateManager.h"
#include "game/table/ScoreManager.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using GD = GlobalDeclarations;
using engine::GameObject;

// What the ball came with: the size it has on a ramp.
constexpr float kArrivingScale = 1.15f;

struct JumpCase {
    const char* name;
    // Puts the jump part on the trigger object.
    std::function<void(GameObject&)> build;
    const char* tag;
    float scaleDuring;  // 0.21 s after entering
    float scaleAfter;   // 1 s after entering
    bool jumpSound;
};

void PrintTo(const JumpCase& c, std::ostream* os) { *os << c.name; }

JumpCase Jump(const char* name, float during, float after, bool autoScaleback, bool mute, const char* tag,
              float expectDuring, float expectAfter, bool sound) {
    return JumpCase{name,
                    [=](GameObject& o) {
                        auto* jump = o.AddComponent<JumpTrigger>();
                        jump->BallScaleDuringJump = during;
                        jump->BallScaleAfterJump = after;
                        jump->AutoScaleback = autoScaleback;
                        jump->MuteSound = mute;
                    },
                    tag,
                    expectDuring,
                    expectAfter,
                    sound};
}

// A ball of the table's own template beside a trigger box, no gravity, and a
// sound manager whose jump clip can be heard.
class JumpTest : public testing_support::EngineTest, public ::testing::WithParamInterface<JumpCase> {
protected:
    JumpTest() {
        game_test::ResetBoardStatics();
        std::vector<std::string> layers(GD::SortingLayerOrder.begin(), GD::SortingLayerOrder.end());
        engine::SortingLayer::SetLayers(layers);
        content::RegisterBallTemplates(rt().registry());
        engine::Physics2D::SetGravity({0.0f, 0.0f});
        GameObject* managers = Create("Managers");
        managers->AddComponent<BoardStateManager>();
        managers->AddComponent<ScoreManager>();

        jumpClip_ = std::make_unique<engine::AudioClip>("Jump", std::vector<float>(40000, 0.1f), 1, 8000);
        GameObject* sound = Create("MusicManager");
        sound->SetActive(false);
        music_ = sound->AddComponent<MusicManager>();
        music_->audioClipGameBallJump = jumpClip_.get();
        sound->SetActive(true);
    }
    ~JumpTest() override {
        runtime_.reset();
        game_test::ResetBoardStatics();
        engine::SortingLayer::SetLayers(std::vector<std::string>{});
    }

    bool JumpSoundPlays() const {
        return std::any_of(music_->audios.begin(), music_->audios.end(), [&](const auto& source) {
            return source && source->isPlaying() && source->clip() == jumpClip_.get();
        });
    }

    MusicManager* music_ = nullptr;
    std::unique_ptr<engine::AudioClip> jumpClip_;
};

TEST_P(JumpTest, BallTakesTheSizeItsJumpPartGives) {
    const JumpCase& c = GetParam();
    GameObject* part = Create("JumpPart");
    part->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    auto* box = part->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1.0f, 1.0f});
    box->SetIsTrigger(true);
    c.build(*part);

    GameObject* object = engine::Instantiate(content::kBallTemplate, {0.0f, 0.0f, 0.0f}, engine::QuaternionIdentity());
    Ball2d* ball = object->GetComponent<Ball2d>();
    ASSERT_NE(ball, nullptr);
    object->SetTag(c.tag);
    Step();
    object->transform()->SetLocalScale(GD::BallScale * kArrivingScale);
    const int layer = object->layer();
    const int order = ball->AccumulatedSortOrder;
    ASSERT_FALSE(JumpSoundPlays());

    // Into the trigger, and held there.
    ball->rigidbody2D()->SetVelocity({0.0f, 0.0f});
    object->transform()->SetPosition({3.0f, 0.0f, 0.0f});
    Step(1, 0.02);
    EXPECT_EQ(JumpSoundPlays(), c.jumpSound);
    StepSeconds(0.19, 0.01);
    EXPECT_NEAR(object->transform()->localScale().x / GD::BallScale.x, c.scaleDuring, 1e-3f);
    EXPECT_NEAR(object->transform()->localScale().y / GD::BallScale.y, c.scaleDuring, 1e-3f);
    StepSeconds(0.79, 0.01);
    EXPECT_NEAR(object->transform()->localScale().x / GD::BallScale.x, c.scaleAfter, 1e-3f);
    EXPECT_NEAR(object->transform()->localScale().y / GD::BallScale.y, c.scaleAfter, 1e-3f);
    // Neither floor nor drawing changes.
    EXPECT_EQ(object->layer(), layer);
    EXPECT_EQ(ball->AccumulatedSortOrder, order);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, JumpTest,
    ::testing::Values(
        JumpCase{"ramp lip", [](GameObject& o) { o.AddComponent<RampExitJump>(); }, "BALL", 1.3f, 1.3f, false},
        JumpCase{"ramp landing", [](GameObject& o) { o.AddComponent<RampLanding>(); }, "BALL", 1.1f, 1.1f, false},
        Jump("bump that scales back", 1.5f, 0.8f, true, false, "BALL", 1.5f, 0.8f, true),
        Jump("bump that stays grown", 1.5f, 0.8f, false, false, "BALL", 1.5f, 1.5f, true),
        Jump("silent bump", 1.5f, 0.8f, true, true, "BALL", 1.5f, 0.8f, false),
        Jump("bump back to plain size", 1.4f, 1.0f, true, false, "BALL", 1.4f, 1.0f, true),
        JumpCase{"ramp lip ignores a non-ball", [](GameObject& o) { o.AddComponent<RampExitJump>(); }, "TARGET",
                 kArrivingScale, kArrivingScale, false},
        JumpCase{"ramp landing ignores a non-ball", [](GameObject& o) { o.AddComponent<RampLanding>(); }, "TARGET",
                 kArrivingScale, kArrivingScale, false},
        Jump("bump ignores a non-ball", 1.5f, 0.8f, true, false, "Untagged", kArrivingScale, kArrivingScale, false)),
    [](const ::testing::TestParamInfo<JumpCase>& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace orvane
