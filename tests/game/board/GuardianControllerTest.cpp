/*
 * Steps a guardian controller up through its modes, either by completing targets missions or by
 * calling EnableNextMode directly, and checks what the markers, guardians, score and banner show
 * afterwards. The fixture builds the whole board and runs one frame in its constructor, so both
 * guardians are registered before a test body starts. Delayed effects, such as the banner and the
 * movement paths, are checked by stepping the clock to either side of the moment they are due. The
 * last two tests leave the controller out and start one guardian's gloves by hand.
 */
#include "game/board/GuardianController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/motion/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Transform.h"
#include "game/board/Guardian.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/HelperMethods.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/table/BallGenerator2d.h"
#include "game/table/ScoreManager.h"
#include "game/ui/MissionOverlay.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using GD = GlobalDeclarations;
using BadgeType = GD::BadgeType;

// One guardian: a path that starts switched off, the bumper look, the gloves.
struct GuardianParts {
    Guardian* guardian = nullptr;
    engine::GameObject* path = nullptr;
    engine::GameObject* bumper = nullptr;
    engine::GameObject* gloves = nullptr;
    engine::Transform* glovesRoot = nullptr;
};

// The mission manager, the score and the banner, the controller with its
// four markers, and two guardians that register on their first frame.
class GuardianControllerTest : public testing_support::EngineTest {
protected:
    GuardianControllerTest() {
        game_test::ResetBoardStatics();
        MissionOverlay::ResetStatics();

        // All references are filled in between BeginBuild and EndBuild, ahead of the Step that
        // gives the components their first frame. A field set after that Step would be missing
        // while the guardians register.
        rt().BeginBuild();
        // Points are only paid with a ball generator on the board.
        Create("Balls")->AddComponent<BallGenerator2d>()->BallPoolSize = 0;
        score_ = Create("Score")->AddComponent<ScoreManager>();
        overlay_ = Create("Banner")->AddComponent<MissionOverlay>();
        missions_ = Create("Missions")->AddComponent<OrvaneMissionManager>();
        engine::GameObject* controllerObject = Create("GuardianController");
        for (int i = 0; i < 4; ++i) markers_.push_back(Create("Marker" + std::to_string(i)));
        controller_ = controllerObject->AddComponent<GuardianController>();
        controller_->GreenMode = markers_[0];
        controller_->YellowMode = markers_[1];
        controller_->RedMode = markers_[2];
        controller_->BlueMode = markers_[3];
        guardians_.push_back(MakeGuardian("LeftGuardian"));
        guardians_.push_back(MakeGuardian("RightGuardian"));
        rt().EndBuild();
        Step();
    }
    ~GuardianControllerTest() override {
        // The runtime is torn down before the statics are reset, so whatever the components leave
        // in the statics while they are destroyed is cleared as well.
        runtime_.reset();
        game_test::ResetBoardStatics();
    }

    // Works inside the build block and also on a running board, as the late guardian shows; in
    // that case the caller has to Step before the guardian has had its first frame. The path is
    // switched off here, so a test that later finds it active knows the guardian was set off.
    GuardianParts MakeGuardian(const std::string& name) {
        GuardianParts parts;
        engine::GameObject* root = Create(name);
        parts.path = Create("MovementPath", root->transform());
        parts.path->SetActive(false);
        parts.bumper = Create("BumperGraphics", root->transform());
        parts.gloves = Create("PunchingGraphics", root->transform());
        parts.glovesRoot = Create("GlovesRoot", parts.gloves->transform())->transform();
        parts.guardian = root->AddComponent<Guardian>();
        parts.guardian->MovementPath = parts.path;
        parts.guardian->BumperGraphics = parts.bumper;
        parts.guardian->PunchingGraphics = parts.gloves;
        parts.guardian->GlovesRoot = parts.glovesRoot;
        return parts;
    }

    // The count is read by key from stored values, not from a component; 0 also stands for a count
    // that was never written.
    static int SecretCount() { return HelperMethods::GetInt(GD::SecretMission, 0); }

    ScoreManager* score_ = nullptr;
    MissionOverlay* overlay_ = nullptr;
    OrvaneMissionManager* missions_ = nullptr;
    GuardianController* controller_ = nullptr;
    std::vector<engine::GameObject*> markers_;
    std::vector<GuardianParts> guardians_;
};

TEST_F(GuardianControllerTest, WakesDarkWithBothGuardiansAsBumpers) {
    EXPECT_EQ(GuardianController::Instance.Get(), controller_);
    EXPECT_EQ(controller_->CurrentMode(), 0);
    for (engine::GameObject* marker : markers_) EXPECT_FALSE(marker->activeSelf()) << marker->name();
    // A fatal check, because the loop below walks the fixture's own list and would pass even if
    // the controller had registered nobody.
    ASSERT_EQ(controller_->Guardians.size(), 2u);
    for (const GuardianParts& g : guardians_) {
        EXPECT_TRUE(g.bumper->activeSelf());
        EXPECT_FALSE(g.gloves->activeSelf());
        EXPECT_FALSE(g.path->activeSelf());
    }
}

// Each completed targets mission is one step; the markers build up in order,
// the fourth wakes the guardians and completes the secret mission once.
TEST_F(GuardianControllerTest, CompletedTargetsStepTheColourModes) {
    // The rows are used in order on one board that is never reset, so each describes the running
    // total: the third row is the board after three completions. The last two rows equal the
    // fourth, because the mode number goes on to 5 and 6 while the markers, gloves and secret
    // count stay as they were.
    struct Expected {
        bool markers[4];
        bool punching;
        int secretCount;
    };
    const Expected steps[] = {
        {{true, false, false, false}, false, 0}, {{true, true, false, false}, false, 0},
        {{true, true, true, false}, false, 0},   {{true, true, true, true}, true, 1},
        {{true, true, true, true}, true, 1},     {{true, true, true, true}, true, 1},
    };
    int stepNumber = 0;
    int scoreAtBlue = 0;
    for (const Expected& e : steps) {
        ++stepNumber;
        // The mission manager is told, not the controller, so the step also depends on the link
        // between the two.
        missions_->TargetsComplete();
        Step();
        EXPECT_EQ(controller_->CurrentMode(), stepNumber);
        for (int m = 0; m < 4; ++m) EXPECT_EQ(markers_[m]->activeSelf(), e.markers[m]) << "step " << stepNumber;
        for (const GuardianParts& g : guardians_) {
            EXPECT_EQ(g.guardian->IsPunching(), e.punching) << "step " << stepNumber;
            EXPECT_EQ(g.gloves->activeSelf(), e.punching) << "step " << stepNumber;
            EXPECT_EQ(g.bumper->activeSelf(), !e.punching) << "step " << stepNumber;
        }
        EXPECT_EQ(SecretCount(), e.secretCount) << "step " << stepNumber;
        if (stepNumber == 3) {
            EXPECT_EQ(score_->GetCurrentScore(), 0);
        }
        if (stepNumber == 4) scoreAtBlue = score_->GetCurrentScore();
        if (stepNumber > 4) {
            EXPECT_EQ(score_->GetCurrentScore(), scoreAtBlue) << "later steps pay nothing";
        }
    }
    // Only a lower bound, since multipliers can lift the payment above the base reward. The next
    // test compares the exact amount.
    EXPECT_GE(scoreAtBlue, GD::SecretMissionReward);
}

TEST_F(GuardianControllerTest, SecretMissionPaysAndAnnouncesAfterFourSeconds) {
    for (int i = 0; i < 3; ++i) controller_->EnableNextMode();
    controller_->EnableNextMode();
    // Paid at once, through the multipliers as they stand after the counter rose.
    const int reward = ScoreManager::ApplyMultipliers(GD::SecretMissionReward, BadgeType::SecretMission);
    EXPECT_EQ(score_->GetCurrentScore(), reward);

    // The two steps bracket the four second delay: at 3.8 s the banner must not show the text yet,
    // and at 3.8 + 0.4 = 4.2 s it must.
    StepSeconds(3.8);
    EXPECT_NE(overlay_->ShownText(), "GUARDIANS ACTIVATED: BEWARE");
    StepSeconds(0.4);
    EXPECT_EQ(overlay_->ShownText(), "GUARDIANS ACTIVATED: BEWARE");
    EXPECT_EQ(overlay_->ShownRewardText(), HelperMethods::FormatRewardText(reward, false));
    EXPECT_EQ(overlay_->ShownIcon(), missions_->GetSecretIcon());
}

TEST_F(GuardianControllerTest, GuardiansSetOffWithinOneAndAHalfSeconds) {
    for (int i = 0; i < 4; ++i) controller_->EnableNextMode();
    // No frame has run since the fourth call, so a path that is already active here would mean the
    // guardians leave without any delay. The 1.6 s that follow lie just past the longest wait
    // allowed.
    for (const GuardianParts& g : guardians_) EXPECT_FALSE(g.path->activeSelf());
    StepSeconds(1.6);
    for (const GuardianParts& g : guardians_) EXPECT_TRUE(g.path->activeSelf()) << g.guardian->gameObject()->name();
}

TEST_F(GuardianControllerTest, GuardianArrivingAfterTheFourthStepStaysABumper) {
    for (int i = 0; i < 4; ++i) controller_->EnableNextMode();
    GuardianParts late = MakeGuardian("LateGuardian");
    Step();
    // A fifth call gives the controller a chance to wake the newcomer by mistake. The 2 s after it
    // are longer than the 1.5 s in which a woken guardian sets off, so a delayed start would be
    // seen too.
    controller_->EnableNextMode();
    StepSeconds(2.0);
    EXPECT_FALSE(late.path->activeSelf());
    EXPECT_FALSE(late.gloves->activeSelf());
    EXPECT_TRUE(late.bumper->activeSelf());
    EXPECT_FALSE(late.guardian->IsPunching());
}

TEST_F(GuardianControllerTest, GlovesTurnWithoutEnd) {
    const GuardianParts& g = guardians_[0];
    g.guardian->RotationDuration = 1.0f;
    g.guardian->StartPunching();
    StepSeconds(0.5);
    // The absolute value accepts a turn in either direction.
    EXPECT_GT(std::abs(engine::AngleZ(g.glovesRoot->localRotation())), 20.0f);
    // Several turns later the gloves are still being turned.
    StepSeconds(3.2);
    // By now 0.5 + 3.2 = 3.7 s have passed against a turn time of 1 s, so a rotation that ran only
    // once would have ended long ago and its tween would be gone.
    EXPECT_TRUE(engine::Tweens::IsTweening(g.glovesRoot));
    EXPECT_GT(std::abs(engine::AngleZ(g.glovesRoot->localRotation())), 20.0f);
    // A second start replaces the turn instead of adding another.
    g.guardian->StartRotation();
    // KillTarget reports how many tweens it stopped on the gloves; had the second start been added
    // to the first, the answer would be 2.
    EXPECT_EQ(engine::Tweens::KillTarget(g.glovesRoot), 1);
}

TEST_F(GuardianControllerTest, GlovesWithoutATurnTimeStayStill) {
    const GuardianParts& g = guardians_[0];
    // With a duration of zero the gloves must still appear, but no tween may start, and the log
    // has to name the setting.
    g.guardian->RotationDuration = 0.0f;
    g.guardian->StartPunching();
    Step(3);
    EXPECT_TRUE(g.gloves->activeSelf());
    EXPECT_FALSE(engine::Tweens::IsTweening(g.glovesRoot));
    EXPECT_TRUE(LogContains("RotationDuration"));
}

}  // namespace
}  // namespace orvane
