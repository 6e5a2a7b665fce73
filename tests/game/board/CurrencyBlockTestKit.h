/*
 * Prepares a clean scene for tests of collectibles and gives them helpers to build blocks, park
 * balls and move time on. The constructor clears static game state before it creates the managers,
 * and the destructor clears it again once the scene is gone, so one test's totals do not reach the
 * next. A test then builds a block, advances it with Seconds, and reads the result through the
 * manager pointers and the IsLive and IsShown checks.
 */
#pragma once
// A small board for the coin and energy tests: the real effect pool with the
// coin and atom templates, the HUD, the mission manager and the board
// animations; a ball is any object tagged "BALL" with a collider.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/board/Coin2d.h"
#include "game/board/CoinSpawnPoint.h"
#include "game/board/CurrencyBlock.h"
#include "game/core/AnimationsManager.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/HelperMethods.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/ui/GameHudController.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"

namespace collectibles_test {

using engine::GameObject;
using engine::Vector3;
using GD = orvane::GlobalDeclarations;

// Frames of 0.02 s: one physics step each, and times land on whole frames.
constexpr double kFrame = 0.02;

class CollectiblesTest : public testing_support::EngineTest {
protected:
    CollectiblesTest() {
        ResetAll();
        // Sorting layers and registries are filled before the first prefab is instantiated, so
        // that objects created from here on find them in place.
        std::vector<std::string> layers(GD::SortingLayerOrder.begin(), GD::SortingLayerOrder.end());
        engine::SortingLayer::SetLayers(layers);
        engine::Physics2D::SetGravity({0.0f, 0.0f});
        engine::Time::SetTimeScale(1.0f);
        content::RegisterMotion(rt().registry());
        content::RegisterEffects(rt().registry());
        engine::Instantiate("Managers/PoolManager", Vector3(0.0f), GD::QUATERNION_IDENTITY);
        hud = Create("Hud")->AddComponent<orvane::GameHudController>();
        missions = Create("Missions")->AddComponent<orvane::OrvaneMissionManager>();
        animations = Create("Animations")->AddComponent<orvane::AnimationsManager>();
    }
    ~CollectiblesTest() override {
        // The scene is dropped first: anything its objects write to static state while they are
        // destroyed is then wiped by ResetAll.
        runtime_.reset();
        ResetAll();
        engine::SortingLayer::SetLayers(std::vector<std::string>{});
    }
    static void ResetAll() {
        game_test::ResetBoardStatics();
        orvane::HelperMethods::ResetStatics();
    }

    // Adding a half rounds to the nearest frame: 0.24 s is 12 frames, even if the division comes
    // out just under 12. Times under 0.01 s give no frame.
    void Seconds(double seconds) { Step(static_cast<int>(seconds / kFrame + 0.5), kFrame); }

    engine::Collider2D* MakeBall(Vector3 at = Vector3(0.0f, -50.0f, 0.0f)) {
        GameObject* ball = Create("Ball");
        ball->SetTag(std::string(GD::Tags::Ball));
        ball->transform()->SetPosition(at);
        auto* body = ball->AddComponent<engine::Rigidbody2D>();
        // Without gravity the ball stays where it was put, by default far below the blocks, so a
        // test can pass its collider to a trigger method at a moment of its choosing.
        body->SetGravityScale(0.0f);
        auto* collider = ball->AddComponent<engine::CircleCollider2D>();
        collider->SetRadius(0.3f);
        return collider;
    }

    // A block whose coin spawn points place their coins before the block
    // itself wakes, as the board builds it.
    orvane::CurrencyBlock* MakeCoinBlock(const std::vector<bool>& red, float delay = 0.1f) {
        blockObject = Create("Block");
        for (std::size_t i = 0; i < red.size(); ++i) {
            GameObject* point = Create("Point" + std::to_string(i), blockObject->transform());
            // Scene values are set before the point wakes, as the board builds it.
            point->SetActive(false);
            // Points stand two units apart from x = 0, so three entries in red give x = 0, 2 and
            // 4.
            point->transform()->SetPosition(Vector3(static_cast<float>(i) * 2.0f, 0.0f, 0.0f));
            point->transform()->SetLocalScale(Vector3(0.6f, 0.6f, 1.0f));
            auto* marker = point->AddComponent<engine::SpriteRenderer>();
            marker->SetSortingLayerName(GD::SortingLayers::BoardElements);
            marker->SetSortingOrder(20);
            point->AddComponent<orvane::CoinSpawnPoint>()->IsRedCoin = red[i];
            point->SetActive(true);
        }
        block = blockObject->AddComponent<orvane::CurrencyBlock>();
        block->DelayBetweenCoins = delay;
        return block;
    }

    std::vector<orvane::Coin2d*> CoinsOf(GameObject* root) const {
        return root->GetComponentsInChildren<orvane::Coin2d>();
    }

    // Live means that the collider is enabled; a coin without a collider counts as not live.
    static bool IsLive(const orvane::Coin2d* coin) {
        const engine::Collider2D* c = coin->gameObject()->GetComponent<engine::Collider2D>();
        return c && c->enabled();
    }
    // Checks the parent chain as well as the renderer, so a coin under an inactive parent counts
    // as hidden even with its sprite enabled.
    static bool IsShown(const orvane::Coin2d* coin) {
        const engine::SpriteRenderer* s = coin->gameObject()->GetComponent<engine::SpriteRenderer>();
        return s && s->enabled() && coin->gameObject()->activeInHierarchy();
    }

    orvane::GameHudController* hud = nullptr;
    orvane::OrvaneMissionManager* missions = nullptr;
    orvane::AnimationsManager* animations = nullptr;
    // Both stay null until MakeCoinBlock runs, and a second call makes them point at the newer
    // block.
    GameObject* blockObject = nullptr;
    orvane::CurrencyBlock* block = nullptr;
};

}  // namespace collectibles_test
