/*
 * An indicator switches its lamps on when the current mission is one of its own and off when it is
 * not, and it can also be put out by the id of an objective already met. The first tests call the
 * indicator directly; later ones go through the mission manager, which knows an indicator only
 * after a frame has run. The last fixture adds real switches, so a ball hit travels from switch to
 * manager to lamps.
 */
#include "game/board/MissionIndicator.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/board/Switch.h"
#include "game/missions/OrvaneMissionManager.h"
#include "tests/game/board/SwitchTestKit.h"

namespace switch_test {
namespace {

class MissionIndicatorTest : public SwitchBoardTest {
protected:
    // An indicator with two lamps; both start lit so a change shows.
    orvane::MissionIndicator* MakeIndicator(const std::string& name, std::vector<BadgeType> missions,
                                            std::vector<std::string> ids = {}) {
        GameObject* holder = Create(name);
        auto* indicator = holder->AddComponent<orvane::MissionIndicator>();
        for (int i = 0; i < 2; ++i) indicator->IndicatorObjects.emplace_back(Create("Lamp", holder->transform()));
        indicator->IndicatedMissions = std::move(missions);
        indicator->MatchingObjectiveIds = std::move(ids);
        return indicator;
    }
    // Reads the lamp's own active flag, not that of its parents. A destroyed lamp reads as dark,
    // so the result keeps one entry per slot.
    static std::vector<bool> Lit(const orvane::MissionIndicator* indicator) {
        std::vector<bool> lit;
        for (const auto& lamp : indicator->IndicatorObjects) lit.push_back(lamp && lamp->activeSelf());
        return lit;
    }
};

TEST_F(MissionIndicatorTest, LitOnlyWhileOneOfItsMissionsIsCurrent) {
    struct Case {
        std::vector<BadgeType> missions;
        BadgeType current;
        bool lit;
    } cases[] = {
        {{BadgeType::ActivateMultiball}, BadgeType::ActivateMultiball, true},
        {{BadgeType::CollectEnergy, BadgeType::CollectStars}, BadgeType::CollectStars, true},
        {{BadgeType::CollectEnergy, BadgeType::CollectStars}, BadgeType::HitTargets, false},
        {{BadgeType::ActivateMultiball}, BadgeType::None, false},
    };
    // Lamps start lit, so an expected true could also mean that nothing happened. The second call
    // forces the opposite state: SecretMission is in none of the lists, and a dark indicator is
    // given the first of its own missions.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.current));
        orvane::MissionIndicator* indicator = MakeIndicator("Indicator", c.missions);
        indicator->SetIndicatorObjectsActive(c.current);
        EXPECT_EQ(Lit(indicator), (std::vector<bool>{c.lit, c.lit}));
        // Flips back and forth with the mission.
        indicator->SetIndicatorObjectsActive(c.lit ? BadgeType::SecretMission : c.missions.front());
        EXPECT_EQ(Lit(indicator), (std::vector<bool>{!c.lit, !c.lit}));
    }
}

TEST_F(MissionIndicatorTest, WithoutMissionsOrLampsItIgnoresMissionStarts) {
    orvane::MissionIndicator* noMissions = MakeIndicator("NoMissions", {});
    noMissions->SetIndicatorObjectsActive(BadgeType::ActivateMultiball);
    // An empty mission list means the indicator leaves its lamps alone; it does not mean that no
    // mission matches, which would turn them off.
    EXPECT_EQ(Lit(noMissions), (std::vector<bool>{true, true}));

    orvane::MissionIndicator* noLamps = MakeIndicator("NoLamps", {BadgeType::ActivateMultiball});
    noLamps->IndicatorObjects.clear();
    // There is nothing to read back without lamps; these two calls only have to return.
    noLamps->SetIndicatorObjectsActive(BadgeType::ActivateMultiball);
    noLamps->DisableIndicatorIfMatchingId("Any");

    // A lamp gone from the scene is passed over.
    orvane::MissionIndicator* goneLamp = MakeIndicator("GoneLamp", {BadgeType::ActivateMultiball}, {"A"});
    // Destroyed at once and without shrinking the list, so the indicator meets a dead first entry
    // and must still go on to the second.
    rt().DestroyImmediate(goneLamp->IndicatorObjects[0].Get());
    goneLamp->SetIndicatorObjectsActive(BadgeType::CollectStars);
    EXPECT_EQ(Lit(goneLamp), (std::vector<bool>{false, false}));
    // Lights the surviving lamp again, otherwise the id report that follows would have nothing to
    // put out.
    goneLamp->SetIndicatorObjectsActive(BadgeType::ActivateMultiball);
    goneLamp->DisableIndicatorIfMatchingId("A");
    EXPECT_EQ(Lit(goneLamp), (std::vector<bool>{false, false}));
}

TEST_F(MissionIndicatorTest, GoesDarkOnlyForOneOfItsIds) {
    struct Case {
        std::vector<std::string> ids;
        std::string reported;
        bool dark;
    } cases[] = {
        {{"SwitchLeft1", "SwitchLeft2"}, "SwitchLeft2", true},
        {{"SwitchLeft1"}, "SwitchLeft2", false},
        // Without ids nothing puts it out, an empty id included.
        {{}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported);
        orvane::MissionIndicator* indicator = MakeIndicator("Indicator", {BadgeType::ActivateMultiball}, c.ids);
        // One matching id anywhere in the list is enough, as with SwitchLeft2 in second place.
        // SwitchLeft1 does not match SwitchLeft2, so a shared beginning does not count.
        indicator->DisableIndicatorIfMatchingId(c.reported);
        EXPECT_EQ(Lit(indicator), (std::vector<bool>{!c.dark, !c.dark}));
    }
}

TEST_F(MissionIndicatorTest, RegistersOnItsFirstFrameAndFollowsTheMissionManager) {
    // With a single valid type the random choice of mission has one possible result. It is set
    // before the managers are built, so the first mission already obeys it.
    GlobalDeclarations::ValidMissionTypes = {BadgeType::ActivateMultiball};
    BuildManagers();
    orvane::MissionIndicator* indicator =
        MakeIndicator("Indicator", {BadgeType::ActivateMultiball}, {"SwitchLeft1"});
    orvane::MissionIndicator* other = MakeIndicator("Other", {BadgeType::CollectEnergy}, {"SwitchLeft1"});
    Step();
    ASSERT_EQ(missions->MissionIndicators.size(), 2u);
    EXPECT_EQ(Lit(indicator), (std::vector<bool>{true, true}));
    // Its lamps were made lit and no test code has touched them, so the current mission was
    // applied to it within that first frame.
    EXPECT_EQ(Lit(other), (std::vector<bool>{false, false}));

    // A target of another kind than the current mission puts nothing out.
    missions->NotifyMissionTargetDown(BadgeType::CollectEnergy, "SwitchLeft1");
    EXPECT_EQ(Lit(indicator), (std::vector<bool>{true, true}));
    // The id is the same as in the call before; only the mission type differs, and now it equals
    // the current mission.
    missions->NotifyMissionTargetDown(BadgeType::ActivateMultiball, "SwitchLeft1");
    EXPECT_EQ(Lit(indicator), (std::vector<bool>{false, false}));
}

// Each switch has a lamp of its own on the board that shows the multiball mission.
class SwitchIndicatorTest : public MissionIndicatorTest {
protected:
    // Switches stand in a column at x = -4, at heights 2, 0 and -2. Their ids and lamps are filled
    // in between BeginBuild and EndBuild, before the first frame registers anything, and the ball
    // is served last, well away from them.
    void BuildBoard() {
        BuildManagers();
        rt().BeginBuild();
        for (int i = 0; i < 3; ++i) {
            const std::string id = "Switch" + std::to_string(i);
            orvane::Switch* sw = MakeSwitch(id, {-4.0f, 2.0f - 2.0f * static_cast<float>(i)});
            sw->MatchingObjectiveIds = {id};
            orvane::MissionIndicator* indicator = MakeIndicator(id + "Indicator", {BadgeType::ActivateMultiball}, {id});
            // The switch holds only the first lamp. The second can be reached through the
            // indicator alone, which lets the tests tell the two routes apart.
            sw->AssociatedIndicators = {indicator->IndicatorObjects[0]};
            switches[static_cast<std::size_t>(i)] = sw;
            indicators[static_cast<std::size_t>(i)] = indicator;
        }
        rt().EndBuild();
        Step();
        ball = ServeBall({0.0f, -6.0f});
    }
    std::vector<bool> FirstLamps() const {
        std::vector<bool> lit;
        for (const orvane::MissionIndicator* i : indicators) lit.push_back(Lit(i)[0]);
        return lit;
    }
    std::array<orvane::Switch*, 3> switches{};
    std::array<orvane::MissionIndicator*, 3> indicators{};
    orvane::Ball2d* ball = nullptr;
};

TEST_F(SwitchIndicatorTest, APressedSwitchPutsItsLampOutDuringTheMultiballMission) {
    GlobalDeclarations::ValidMissionTypes = {BadgeType::ActivateMultiball};
    BuildBoard();
    EXPECT_EQ(FirstLamps(), (std::vector<bool>{true, true, true}));
    ASSERT_TRUE(Hit(ball, switches[1]));
    // The second lamp is dark too, so the switch's id went through to the indicator and did not
    // just put out the lamp the switch holds.
    EXPECT_EQ(Lit(indicators[1]), (std::vector<bool>{false, false}));
    EXPECT_EQ(FirstLamps(), (std::vector<bool>{true, false, true}));
}

TEST_F(SwitchIndicatorTest, AMultiballMissionStartingLaterLeavesThePressedSwitchesDark) {
    BuildBoard();
    // The valid types are left as the fixture has them here, and the test depends on that giving a
    // mission other than multiball, so that the lamps begin dark.
    ASSERT_EQ(missions->GetCurrentMission(), BadgeType::CollectStars);
    EXPECT_EQ(FirstLamps(), (std::vector<bool>{false, false, false}));
    ASSERT_TRUE(Hit(ball, switches[0]));
    ASSERT_TRUE(Hit(ball, switches[2]));

    // Narrowing the list to one type makes the next random pick certain.
    GlobalDeclarations::ValidMissionTypes = {BadgeType::ActivateMultiball};
    ASSERT_EQ(missions->RandomizeCurrentMission(), BadgeType::ActivateMultiball);
    // Only the untouched middle switch lights up. The presses came before this mission, so they
    // must be remembered and applied again after the mission start has lit the indicators.
    EXPECT_EQ(FirstLamps(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Lit(indicators[0]), (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace switch_test
