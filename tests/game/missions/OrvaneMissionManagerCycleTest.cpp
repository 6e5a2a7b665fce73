/*
 * Runs OrvaneMissionManager frame by frame with a MissionOverlay and checks how missions are
 * drawn, completed, timed out and announced. A test builds a board, feeds it events such as
 * collected balls or pressed switches, then steps the clock past the delays before reading the
 * manager, the stored counters or the banner. Much of the state is static and shared between
 * boards, so the fixture resets it around a test, and the order of setting a static and building
 * the board matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/motion/Animator.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "game/enemies/ShootingTargetGroup.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/ui/MissionOverlay.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using BadgeType = GlobalDeclarations::BadgeType;

// Gives a test a clean set of statics and a way to build a board. A test may call Board() several
// times; statics changed in between carry over to the next board, because only the fixture's
// constructor and destructor reset them.
class OrvaneMissionManagerCycleTest : public testing_support::EngineTest {
protected:
    OrvaneMissionManagerCycleTest() {
        GlobalDeclarations::ResetStatics();
        GlobalStrings::ResetStatics();
        OrvaneMissionManager::ResetStatics();
        ShootingTargetGroup::ResetStatics();
        MissionOverlay::ResetStatics();
    }
    // Tests narrow the draw pool and set the boss flag and the seat count directly, so these are
    // put back for whatever runs next in the same process.
    ~OrvaneMissionManagerCycleTest() override {
        GlobalDeclarations::ResetStatics();
        OrvaneMissionManager::ResetStatics();
        ShootingTargetGroup::ResetStatics();
        MissionOverlay::ResetStatics();
    }

    // The manager and the banner; the first mission is drawn on the first frame.
    // A previous board of the same test goes first, so its timers stop.
    OrvaneMissionManager* Board() {
        if (board_) engine::Destroy(board_.Get());
        if (banner_) engine::Destroy(banner_.Get());
        // The banner exists before the manager gets its first frame, so an announcement has
        // somewhere to appear.
        banner_ = Create("Banner");
        overlay_ = banner_->AddComponent<MissionOverlay>();
        board_ = Create("Missions");
        auto* manager = board_->AddComponent<OrvaneMissionManager>();
        Step();
        return manager;
    }
    // Only this kind can be drawn, so it becomes the first mission.
    static void OnlyDraw(BadgeType kind) { GlobalDeclarations::ValidMissionTypes = {kind}; }

    // This plain pointer belongs to the banner object and is replaced by the next Board() call, as
    // is the manager that Board() returns. Pointers kept from an earlier board must not be used
    // afterwards.
    MissionOverlay* overlay_ = nullptr;
    engine::Ref<engine::GameObject> board_;
    engine::Ref<engine::GameObject> banner_;
};

TEST_F(OrvaneMissionManagerCycleTest, MissionMultiplierDoublesOnlyTheCurrentKind) {
    OrvaneMissionManager* manager = Board();
    const BadgeType current = manager->GetCurrentMission();
    // The loop relies on the kinds being numbered from 0 without gaps and on None having the
    // highest number. None is checked too and has to give the neutral factor 1.
    for (int kind = 0; kind <= static_cast<int>(BadgeType::None); ++kind) {
        const auto type = static_cast<BadgeType>(kind);
        EXPECT_EQ(manager->GetMissionMultiplier(type), type == current ? 2 : 1) << kind;
    }
}

TEST_F(OrvaneMissionManagerCycleTest, DrawsSkipTheLastThreeAndTheExcludedKinds) {
    struct Case {
        bool fightingBoss;
        int theaterSeats;
    } cases[] = {{false, 4}, {true, 0}};
    for (const Case& c : cases) {
        ShootingTargetGroup::IsFightingBoss = c.fightingBoss;
        OrvaneMissionManager* manager = Board();
        // The seat count is set after Board(), so the board's first draw does not see it. That
        // draw is the oldest entry, behind the 60 made here, which is why the checks on excluded
        // kinds stop before it.
        OrvaneMissionManager::TheaterSeats = c.theaterSeats;
        for (int draw = 0; draw < 60; ++draw) manager->RandomizeCurrentMission();
        const std::vector<BadgeType>& history = manager->PastMissions();
        ASSERT_GE(history.size(), 61u);
        // The index covers 0 to 58. The comparison may still reach the board's own first draw:
        // entry 58 with a distance of 2 looks at entry 60.
        for (std::size_t i = 0; i + 1 < 60; ++i) {
            // Each draw differs from the three before it (the history is newest first).
            for (std::size_t back = 1; back <= 3 && i + back < history.size(); ++back)
                EXPECT_NE(history[i], history[i + back]) << "draw " << i;
            if (c.fightingBoss) {
                EXPECT_NE(history[i], BadgeType::HitTargets);
            }
            if (c.theaterSeats == 0) {
                EXPECT_NE(history[i], BadgeType::ClearTheater);
            }
        }
        const std::set<BadgeType> seen(history.begin(), history.begin() + 60);
        // These three kinds must not come from a draw in either case; the worm, for example,
        // becomes current through completed targets instead.
        EXPECT_FALSE(seen.count(BadgeType::GetPoints) || seen.count(BadgeType::DefeatWorm) ||
                     seen.count(BadgeType::SecretMission));
    }
}

TEST_F(OrvaneMissionManagerCycleTest, CompletedTargetsMakeTheWormCurrentOutsideTheHistory) {
    OnlyDraw(BadgeType::CollectStars);
    OrvaneMissionManager* manager = Board();
    // Lets the countdown fall to about 295, so that a restart can be told from a clock that simply
    // kept running.
    StepSeconds(5.0);
    const std::size_t drawn = manager->PastMissions().size();
    EXPECT_LT(manager->RemainingSeconds(), 300);

    // Asking for the completion text is not a plain read: it also reports the mission as
    // completed. The worm is current right after the call, with no frame in between.
    EXPECT_EQ(manager->GetCompletionTextByMission(BadgeType::HitTargets), "HIT ALL THE TARGETS: COMPLETE");
    EXPECT_EQ(manager->GetCurrentMission(), BadgeType::DefeatWorm);
    // Announced again one second later: the countdown starts over.
    StepSeconds(1.1);
    EXPECT_EQ(manager->GetCurrentMission(), BadgeType::DefeatWorm);
    // Without a restart about 294 seconds would be left here, 300 less the 5 and the 1.1 that have
    // passed.
    EXPECT_GE(manager->RemainingSeconds(), 298);
    // The worm replaces the current mission without being drawn, so the history that later draws
    // avoid does not grow.
    EXPECT_EQ(manager->PastMissions().size(), drawn);
}

TEST_F(OrvaneMissionManagerCycleTest, OnlyTheCurrentKindsCompletionDrawsAgain) {
    OnlyDraw(BadgeType::CollectStars);
    OrvaneMissionManager* manager = Board();
    // The pool is widened after the first draw. Stars are then in the recent history, which leaves
    // energy as the one kind the next draw can give and makes the result predictable.
    GlobalDeclarations::ValidMissionTypes = {BadgeType::CollectStars, BadgeType::CollectEnergy};

    EXPECT_EQ(manager->GetCompletionTextByMission(BadgeType::ClearTheater), "CLEAR THE THEATER: COMPLETE");
    // Longer than the one-second delay before a new draw, so a draw wrongly started by the theater
    // would have shown up by now.
    StepSeconds(1.5);
    EXPECT_EQ(manager->GetCurrentMission(), BadgeType::CollectStars);
    EXPECT_EQ(manager->PastMissions().size(), 1u);

    EXPECT_EQ(manager->GetCompletionTextByMission(BadgeType::CollectStars), "COLLECT ALL THE STARS: COMPLETE");
    // The new draw is delayed: half a second after the completion the history is unchanged, and at
    // 1.2 seconds it has grown by one.
    StepSeconds(0.5);
    EXPECT_EQ(manager->PastMissions().size(), 1u);
    StepSeconds(0.7);
    EXPECT_EQ(manager->PastMissions().size(), 2u);
    EXPECT_EQ(manager->GetCurrentMission(), BadgeType::CollectEnergy);
}

TEST_F(OrvaneMissionManagerCycleTest, CountdownRunsOutAndTheMissionFails) {
    OrvaneMissionManager* manager = Board();
    EXPECT_EQ(manager->CountdownText(), "5:00");
    // A mission lasts 300 seconds, so 290 leave ten. The long waits use coarse steps of 0.25 and
    // the one-second delays below use 0.05, where overshooting a boundary would matter.
    StepSeconds(290.0, 0.25);
    EXPECT_EQ(manager->CountdownText(), "0:10");
    StepSeconds(10.0, 0.25);
    EXPECT_EQ(manager->CountdownText(), "0:00");
    const std::size_t drawn = manager->PastMissions().size();
    // The time-out comes one second after 0:00, and a new draw one second later.
    StepSeconds(1.1, 0.05);
    EXPECT_EQ(overlay_->ShownText(), "MISSION FAILED: TIME'S UP");
    EXPECT_EQ(overlay_->ShownRewardText(), "Assigning new mission...");
    StepSeconds(1.0, 0.05);
    EXPECT_EQ(manager->PastMissions().size(), drawn + 1);
    EXPECT_EQ(manager->CountdownText(), "5:00");
}

TEST_F(OrvaneMissionManagerCycleTest, TimeBoxExtendsOnlyARunningCountdown) {
    OrvaneMissionManager* manager = Board();
    StepSeconds(285.0, 0.25);
    const int before = manager->RemainingSeconds();
    manager->AddSecondsToMission(30);
    StepSeconds(1.0, 0.05);
    // About 15 seconds are left before the box, so 15 + 30 - 1 gives 44. The tolerance of one
    // allows for whole-second ticks falling on either side of the wait.
    EXPECT_NEAR(manager->RemainingSeconds(), before + 30 - 1, 1);

    // Run the countdown out: at 0:00 it stands at -1 until the time-out.
    for (int frame = 0; frame < 2000 && manager->RemainingSeconds() != -1; ++frame) Step(1, 0.05);
    ASSERT_EQ(manager->RemainingSeconds(), -1);
    manager->AddSecondsToMission(30);
    // Half a second stays inside the one-second gap before the time-out, so the -1 still belongs
    // to the old mission and not to a newly drawn one.
    StepSeconds(0.5, 0.05);
    EXPECT_EQ(manager->RemainingSeconds(), -1);
}

TEST_F(OrvaneMissionManagerCycleTest, ATimeBoxAfterAnEarlyRainbowEndLeavesTheRainbowAlone) {
    OrvaneMissionManager* manager = Board();
    manager->SetRainbowBallTimer();
    StepSeconds(5.5, 0.05);
    // The last ball is lost: rainbow mode ends before its countdown.
    manager->DoRainbowTimeOut();
    const std::string shown = manager->RainbowCountdownText();
    manager->AddSecondsToMission(30);
    // The wait is longer than one tick, so a rainbow countdown revived by the time box would have
    // changed its text. The remaining time has to stay below zero, which marks it as stopped.
    StepSeconds(1.5, 0.05);
    EXPECT_EQ(manager->RainbowCountdownText(), shown);
    EXPECT_LT(manager->RainbowRemainingSeconds(), 0);
}

TEST_F(OrvaneMissionManagerCycleTest, TenEnergyBallsCompleteAtTheSeventh) {
    OrvaneMissionManager* manager = Board();
    for (int i = 0; i < 10; ++i) manager->AddEnergyBall(nullptr);
    for (int i = 0; i < 6; ++i) manager->CollectEnergyBall();
    // The percentage measures progress towards the completion mark, not the share of balls
    // collected: with ten balls, six collected already read as 1.0.
    EXPECT_FLOAT_EQ(OrvaneMissionManager::CurrentEnergyPercentage, 1.0f);
    // Four of ten left is exactly 40 %, not below it.
    StepSeconds(1.0);
    // A completion shows up in the counter within 0.6 seconds, as below, so a full second without
    // one proves that exactly 40 % does not count.
    EXPECT_EQ(OrvaneMissionManager::GetCollectEnergy(), 0);

    manager->CollectEnergyBall();
    manager->CollectEnergyBall();  // within the pending reset: counted once
    // The seventh ball leaves three of ten, 30 %, and starts a delayed reset. Once it has run, the
    // counter and ball level are raised, ten balls are back and the percentage is zero. The banner
    // follows later still, hence the second wait.
    StepSeconds(0.6);
    EXPECT_EQ(OrvaneMissionManager::GetCollectEnergy(), 1);
    EXPECT_EQ(OrvaneMissionManager::CurrentBallLevel, 2);
    EXPECT_EQ(manager->CurrentEnergyBalls(), 10);
    EXPECT_FLOAT_EQ(OrvaneMissionManager::CurrentEnergyPercentage, 0.0f);
    StepSeconds(0.6);
    EXPECT_EQ(overlay_->ShownText(), "COLLECT ENERGY: COMPLETE");
}

TEST_F(OrvaneMissionManagerCycleTest, LettersRewardLineMentionsTheCoversOnlyWhenCurrent) {
    struct Case {
        BadgeType current;
        bool mentionsCovers;
    } cases[] = {{BadgeType::ActivateLetters, true}, {BadgeType::CollectEnergy, false}};
    for (const Case& c : cases) {
        OnlyDraw(c.current);
        OrvaneMissionManager* manager = Board();
        for (int i = 0; i < 3; ++i) manager->AddDropper(nullptr);
        // The counter is stored and the first case raises it, so the second case compares with the
        // value it finds instead of assuming zero.
        const int before = OrvaneMissionManager::GetActivateLetters();
        for (int i = 0; i < 3; ++i) manager->DropLetter();
        StepSeconds(0.6);
        EXPECT_EQ(OrvaneMissionManager::GetActivateLetters(), before + 1);
        // The letters count down as they drop and are refilled by the reset, ready for another
        // round.
        EXPECT_EQ(manager->CurrentLetters(), 3);
        StepSeconds(0.6);
        EXPECT_EQ(overlay_->ShownText(), "ACTIVATE LETTERS: COMPLETE");
        const std::string& reward = overlay_->ShownRewardText();
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the line begins with a plus sign. The amount itself is left open.
        EXPECT_EQ(reward.rfind("+", 0), 0u) << reward;
        EXPECT_EQ(reward.find("outlane covers restored") != std::string::npos, c.mentionsCovers) << reward;
    }
}

TEST_F(OrvaneMissionManagerCycleTest, SwitchesLightTheGateLampsDownToTheGate) {
    OrvaneMissionManager* manager = Board();
    std::vector<engine::Animator*> lamps;
    for (int i = 0; i < 3; ++i) {
        manager->AddSwitch(nullptr);
        auto* lamp = Create("Lamp")->AddComponent<engine::Animator>();
        // The lamps start dark so that a lit one can be put down to a button press.
        lamp->SetEnabled(false);
        manager->MultiBallGateLights.emplace_back(lamp);
        lamps.push_back(lamp);
    }
    // Lamps light from the last registered to the first. The index matches the switches still to
    // go after the press: 2, then 1, then 0, so the order in which lamps are added decides which
    // one is nearest the gate.
    manager->ActivateButton();
    EXPECT_TRUE(lamps[2]->enabled());
    EXPECT_FALSE(lamps[1]->enabled());
    manager->ActivateButton();
    EXPECT_TRUE(lamps[1]->enabled());
    EXPECT_EQ(manager->CurrentButtons(), 1);
    manager->ActivateButton();
    EXPECT_TRUE(lamps[0]->enabled());
    StepSeconds(0.6);
    EXPECT_EQ(overlay_->ShownText(), "MULTIBALL GATE READY!");
    EXPECT_EQ(overlay_->ShownRewardText(), "");

    // Starts the next round: the lamps go dark and the full number of switches has to be pressed
    // again.
    manager->ResetMultiBall();
    for (engine::Animator* lamp : lamps) EXPECT_FALSE(lamp->enabled());
    EXPECT_EQ(manager->CurrentButtons(), 3);
}

TEST_F(OrvaneMissionManagerCycleTest, StatusLineFollowsTheCurrentKind) {
    struct Case {
        BadgeType kind;
        const char* status;
    } cases[] = {
        {BadgeType::ActivateLetters, "2 balloons left"},
        {BadgeType::ClearTheater, "5 seats left"},
        {BadgeType::CollectEnergy, "30% energy collected"},
        {BadgeType::ActivateMultiball, "Shoot ball into Multiball gate"},
        {BadgeType::HitTargets, "7 targets left"},
        {BadgeType::CollectStars, "Complete mission for a 2X Reward!"},  // no star controller
    };
    for (const Case& c : cases) {
        OnlyDraw(c.kind);
        OrvaneMissionManager* manager = Board();
        manager->AddDropper(nullptr);
        manager->AddDropper(nullptr);
        OrvaneMissionManager::TheaterSeats = 5;
        // The half percent is dropped, not rounded up, so 0.305 reads as 30%. The status is read
        // without another frame, so these values reach it unchanged.
        OrvaneMissionManager::CurrentEnergyPercentage = 0.305f;
        ShootingTargetGroup::CurrentTargets = 7;
        EXPECT_EQ(manager->GetCurrentMissionStatus(), c.status);
    }
}

}  // namespace
}  // namespace orvane
