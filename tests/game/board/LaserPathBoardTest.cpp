// The decor on the real board scene: the board's own neon lines and the
// background grid follow the board colour level.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/platform/Settings.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/VectorGrid.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "game/board/GridAppearance.h"
#include "game/board/LaserPath.h"
#include "game/missions/SceneLevelManager.h"
#include "game/table/BallInAreaTrigger.h"
#include "game/table/BoardStateManager.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"
#include "tests/game/support/BoardFixtures.h"

namespace {

using orvane::BoardStateManager;

class LaserPathBoardTest : public game_test::LevelBoardTest {
protected:
    // Gives null when the wall has no Core child or that child has no line renderer, so the test
    // asserts on it before reading the material.
    engine::LineRenderer* Core(std::string_view wall) const {
        engine::Transform* core = board->transform()->Find(std::string(wall) + "/Core");
        return core ? core->gameObject()->GetComponent<engine::LineRenderer>() : nullptr;
    }
    // Compares renderer pointers, so a different line with the same look does not count as
    // registered.
    bool Registered(const engine::LineRenderer* line) const {
        for (const auto& entry : state->NeonPath)
            if (entry.Get() == line) return true;
        return false;
    }

};

TEST_F(LaserPathBoardTest, TheBoardsNeonLinesTakeTheTextureOfEveryColourLevel) {
    // Four sprites make indices 0 to 3 valid; the test stops here rather than index past the end
    // below.
    ASSERT_EQ(state->NeonSprites.size(), 4u);
    const char* walls[] = {"TopArch", "Orbit/OrbitRail", "TopLanes/TopLaneGuide1", "TopLanes/TopLaneGuide4"};
    for (const char* wall : walls) {
        engine::LineRenderer* line = Core(wall);
        ASSERT_NE(line, nullptr) << wall;
        EXPECT_TRUE(Registered(line)) << wall;
        ASSERT_NE(line->sharedMaterial(), nullptr) << wall;
        // Sprite 0 is expected before any SetBaseState call, so the lines must already have taken
        // their texture while the board was set up.
        EXPECT_EQ(line->sharedMaterial()->mainTexture(), state->NeonSprites[0]) << wall;
    }
    // The levels go up and down out of order, so a texture that merely advances by one at each
    // change would fail. The line and its material are looked up again for each check, which also
    // covers a material that was replaced instead of altered.
    for (int level : {2, 1, 3}) {
        state->SetBaseState(level);
        for (const char* wall : walls)
            EXPECT_EQ(Core(wall)->sharedMaterial()->mainTexture(), state->NeonSprites[static_cast<std::size_t>(level)])
                << wall << " at level " << level;
    }
}

TEST_F(LaserPathBoardTest, TheBackgroundGridTakesTheLevelsNeonTint) {
    // The grid hides while no ball is in its area, so it is reached through the manager.
    orvane::GridAppearance* look = state->Grid.Get();
    ASSERT_NE(look, nullptr);
    engine::GameObject* gridObject = look->gameObject();
    EXPECT_EQ(gridObject->name(), "BackgroundGrid");
    // Level 2 differs from the starting level 0, so the texture checked below cannot be left over
    // from setup.
    state->SetBaseState(2);
    auto* grid = gridObject->GetComponent<engine::VectorGrid>();
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(grid->sharedMaterial(), nullptr);
    EXPECT_EQ(grid->sharedMaterial()->mainTexture(), state->NeonSprites[2]);
}

}  // namespace
