/*
 * Checks which rows of the pause pop-up's mission list are shown, and with which text, for three
 * kinds of level. Each case writes its objectives into the MissionSystem statics, calls
 * StartMission and only then builds the list. That order matters, because the list reads the
 * statics as it is enabled and would otherwise show the state from before.
 */
#include "game/ui/PausePopUpMissions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui/PopUps.h"
#include "content/ui/UiPieces.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "game/missions/MissionSystem.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using MissionType = GlobalDeclarations::MissionType;
using VictoryType = GlobalDeclarations::VictoryType;

// The game's three-row template with the board level's list on it.
class PausePopUpMissionsTest : public testing_support::EngineTest {
protected:
    PausePopUpMissionsTest() { ResetAll(); }
    ~PausePopUpMissionsTest() override {
        // The objects go while the statics they may use are still set. The reset comes last, so
        // that nothing done during their destruction is left for the next test.
        runtime_.reset();
        ResetAll();
    }
    static void ResetAll() {
        GlobalDeclarations::ResetStatics();
        GlobalStrings::ResetStatics();
        MissionSystem::ResetStatics();
    }
    PausePopUpMissions* List() {
        engine::GameObject* canvas = Create("Canvas");
        content::ui::MakeCanvas(canvas, 10);
        engine::RectTransform* rows = content::ui::BuildMissionList(canvas->transform(), {0.0f, 0.0f});
        return rows->gameObject()->AddComponent<PausePopUpMissions>();
    }
};

TEST_F(PausePopUpMissionsTest, TheRowsFollowTheLevelsObjectives) {
    // In a KillAll level the listed missions are not shown: the one goal takes the middle row,
    // index 1, and rows 0 and 2 stay hidden. With no missions listed, even that row is hidden.
    struct Case {
        const char* name;
        std::vector<MissionType> missions;
        std::vector<bool> required;
        VictoryType victory;
        bool shown[3];
        std::string labels[3];
    } cases[] = {
        {"no objectives (the open-ended board)", {}, {}, VictoryType::KillAll, {false, false, false}, {"", "", ""}},
        {"two objectives, the second optional",
         {MissionType::CollectAllCoins, MissionType::DefeatBoss},
         {true, false},
         VictoryType::Missions,
         {true, true, false},
         {"Collect all the coins", "Defeat the Boss (optional)", ""}},
        {"won by defeating the enemies",
         {MissionType::CollectAllCoins},
         {true},
         VictoryType::KillAll,
         {false, true, false},
         {"", "Defeat all the Invaders", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MissionSystem::ResetStatics();
        MissionSystem::Missions = c.missions;
        // Matched to Missions by index: the false at index 1 is what adds "(optional)" to the boss
        // row.
        MissionSystem::RequiredObjectives = c.required;
        MissionSystem::VictoryType = c.victory;
        MissionSystem::StartMission();
        // The list fills itself when it is enabled.
        PausePopUpMissions* list = List();
        for (int row = 0; row < 3; ++row) {
            ASSERT_NE(list->MissionRow(row), nullptr) << row;
            EXPECT_EQ(list->MissionRow(row)->activeSelf(), c.shown[row]) << row;
            if (c.shown[row]) {
                EXPECT_EQ(list->MissionLabel(row)->text(), c.labels[row]) << row;
                EXPECT_FALSE(list->MissionTick(row)->activeSelf()) << "nothing is complete yet";
                EXPECT_FLOAT_EQ(list->MissionFill(row)->fillAmount(), 0.0f);
            }
        }
        // Destroy takes effect at the end of the frame, so a step is run before the next case
        // builds its list.
        engine::Object::Destroy(list->gameObject());
        Step();
    }
}

}  // namespace
}  // namespace orvane
