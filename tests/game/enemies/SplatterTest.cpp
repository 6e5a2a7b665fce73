/*
 * Checks what a goo decal does to its sprite renderer when its object is switched on. Each decal
 * is created inactive, its fields are filled in, and only then is it activated, because enabling
 * is the moment it reads them. The running sort order is static in the pool manager, so the
 * fixture resets it before and after each test.
 */
#include "game/enemies/Splatter.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorPoolManager.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

class SplatterTest : public testing_support::EngineTest {
protected:
    SplatterTest() {
        GlobalDeclarations::ResetStatics();
        VantorPoolManager::ResetStatics();
    }
    ~SplatterTest() override { VantorPoolManager::ResetStatics(); }

    // An inactive decal as the pool keeps it, its renderer at `order` on `layer`.
    Splatter* Decal(int order, int layer) {
        engine::GameObject* object = Create("Decal");
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->SetSortingOrder(order);
        renderer->SetSortingLayerID(layer);
        auto* decal = object->AddComponent<Splatter>();
        // Switching the object off here makes the later SetActive(true) a real change of state,
        // which is what sets the decal going.
        object->SetActive(false);
        return decal;
    }
    static engine::SpriteRenderer* RendererOf(Splatter* decal) {
        return decal->gameObject()->GetComponent<engine::SpriteRenderer>();
    }
};

// IsActiveInScene is left unset, and that flag is what marks a decal as laid. Red was assigned, so
// applying it would pull green down to 0; green staying at 1 shows the renderer was left alone.
TEST_F(SplatterTest, DecalNotLaidByTheGameDoesNothingWhenEnabled) {
    Splatter* decal = Decal(3, 0);
    decal->SplatterColor = engine::Color{1.0f, 0.0f, 0.0f, 0.5f};
    decal->gameObject()->SetActive(true);
    EXPECT_EQ(RendererOf(decal)->sortingOrder(), 3);
    EXPECT_FLOAT_EQ(RendererOf(decal)->color().g, 1.0f);
}

TEST_F(SplatterTest, SortOrderAndLayerFollowTheSurfaceRules) {
    engine::Sprite goo("goo", 4, 4);
    struct Case {
        std::optional<int> sortOrder;
        int rendererLayer;
        int surfaceLayer;
        int expectedOrder;
        int expectedLayer;
    } cases[] = {
        {7, 0, 4, 7, 4},              // explicit order; a default-layer decal takes the surface's layer
        {std::nullopt, 0, 4, 5 + 3, 4},  // no surface data: own order + running count
        {7, 2, 4, 7, 2},              // a decal off the default layer keeps its layer
    };
    // Set once for all rows. The second row still expects 5 + 3 = 8, so the explicit order in the
    // first row must not advance the count.
    VantorPoolManager::CurrentSplatterOrder = 3;
    for (const Case& c : cases) {
        Splatter* decal = Decal(5, c.rendererLayer);
        decal->SplatterColor = engine::Color{0.2f, 0.9f, 0.1f, 0.8f};
        decal->SplatterSprite = &goo;
        decal->SortOrder = c.sortOrder;
        decal->SortingLayer = c.surfaceLayer;
        decal->IsActiveInScene = true;
        // Without the fade-in the full alpha of 0.8 is there at once, so the checks need no time
        // step.
        decal->ShouldFadeIn = false;
        decal->gameObject()->SetActive(true);
        engine::SpriteRenderer* renderer = RendererOf(decal);
        EXPECT_EQ(renderer->sortingOrder(), c.expectedOrder);
        EXPECT_EQ(renderer->sortingLayerID(), c.expectedLayer);
        EXPECT_EQ(renderer->sprite(), &goo);
        EXPECT_FLOAT_EQ(renderer->color().a, 0.8f);
    }
}

TEST_F(SplatterTest, LaserGooFadesAfterItsStayAndInvaderGooStays) {
    Splatter* laser = Decal(0, 0);
    Splatter* invader = Decal(0, 0);
    for (Splatter* decal : {laser, invader}) {
        decal->SplatterColor = engine::Color{0.5f, 0.5f, 1.0f, 0.7f};
        decal->IsActiveInScene = true;
    }
    // Only the laser decal is given a fade duration; the invader decal keeps the default and is
    // the one that stays.
    laser->FadeDuration = 3.0f;
    for (Splatter* decal : {laser, invader}) decal->gameObject()->SetActive(true);

    StepSeconds(9.8, 0.1);
    // Still at full alpha after 9.8 s and gone by 13.3 s, which fits a stay of about ten seconds
    // followed by the 3 s fade.
    EXPECT_FLOAT_EQ(RendererOf(laser)->color().a, 0.7f);
    StepSeconds(3.5, 0.1);
    EXPECT_NEAR(RendererOf(laser)->color().a, 0.0f, 1e-4);
    EXPECT_FLOAT_EQ(RendererOf(invader)->color().a, 0.7f);
    // Grown in from nothing to its own scale.
    EXPECT_FLOAT_EQ(invader->transform()->localScale().x, 1.0f);
}

}  // namespace
}  // namespace orvane
