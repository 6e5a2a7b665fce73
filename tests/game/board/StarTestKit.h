/*
 * Gives star tests a fixture that prepares the static state, sorting layers and physics in its
 * constructor and takes the runtime down before that state. A test adds a controller and spawn
 * points, then steps the engine so that the controller places stars, which PlacedStars collects.
 * PassBall sets the ball's position onto a star and lets physics steps raise the trigger contact.
 * The score helpers apply the game's own multipliers, so expected values follow the current rules.
 */
#pragma once
// A small star board for the star tests: the score manager, a star
// controller with a test star template (body with the three loops and a mesh
// renderer, a burst, a trigger), spawn points, and a ball that can be passed
// through a star by physics.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/motion/SkeletonAnimation.h"
#include "engine/motion/SkeletonData.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Settings.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Transform.h"
#include "game/board/Star2d.h"
#include "game/board/StarController.h"
#include "game/board/StarSpawnPoint.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/ScoreManager.h"
#include "tests/game/support/BoardStatics.h"
#include "tests/support/EngineTest.h"

namespace star_test {

using engine::GameObject;
using engine::Vector3;
using orvane::GlobalDeclarations;
using orvane::Star2d;
using orvane::StarController;
using orvane::StarSpawnPoint;

// Built once and shared, because each star's skeleton is given the address of this data; the
// static keeps it alive as long as any star.
inline const engine::SkeletonData& TestStarSkeleton() {
    static const engine::SkeletonData data = [] {
        engine::SkeletonData d;
        d.name = "TestStar";
        d.Add(Star2d::IdleAnimation, 1.0f).Add(Star2d::Idle2Animation, 1.0f).Add(Star2d::SpinAnimation, 1.0f);
        return d;
    }();
    return data;
}

// Passed to the template as a plain function pointer, so it has no fixture to use and creates its
// objects with GameObject::Create.
inline GameObject* BuildTestStar() {
    GameObject* root = GameObject::Create("Star");
    auto* trigger = root->AddComponent<engine::CircleCollider2D>();
    trigger->SetRadius(0.45f);
    trigger->SetIsTrigger(true);
    GameObject* graphics = GameObject::Create("StarGraphics", root->transform());
    // Differs from the root's scale of 1, so a reset that mixed up the two scales would show.
    graphics->transform()->SetLocalScale({0.8f, 0.8f, 1.0f});
    graphics->AddComponent<engine::MeshRenderer>();
    graphics->AddComponent<engine::SkeletonAnimation>()->SetSkeletonData(&TestStarSkeleton());
    GameObject* explosion = GameObject::Create("StarExplosion", root->transform());
    explosion->AddComponent<engine::SpriteRenderer>();
    auto* star = root->AddComponent<Star2d>();
    star->StarGraphics = graphics;
    star->StarExplosion = explosion;
    return root;
}

class StarBoardTest : public testing_support::EngineTest {
protected:
    StarBoardTest() {
        // Static state outlives a single test in the same process, so it is cleared before
        // anything is built.
        game_test::ResetBoardStatics();
        std::vector<std::string> layers(GlobalDeclarations::SortingLayerOrder.begin(),
                                        GlobalDeclarations::SortingLayerOrder.end());
        // Done before AddSpawnPoint refers to sorting layers by name.
        engine::SortingLayer::SetLayers(layers);
        // Without gravity a dynamic body stays where it is put, both on the star and at the
        // parking place.
        engine::Physics2D::SetGravity({0.0f, 0.0f});
        rt().Module<engine::SettingsModule>().store().Open(dataDir_.path());
        score_ = Create("ScoreManager")->AddComponent<orvane::ScoreManager>();
        board_ = Create("Board");
        secondFloor_ = Create("SecondFloor", board_->transform());
        material_ = engine::Material::Create("StarTest");
    }
    ~StarBoardTest() override {
        // The runtime goes first, so objects are destroyed while the statics, the sorting layers
        // and the star template they refer to still exist. Members such as starTemplate_ are
        // destroyed only after this body has run.
        runtime_.reset();
        game_test::ResetBoardStatics();
        engine::SortingLayer::SetLayers(std::vector<std::string>{});
    }

    StarController* AddController() {
        auto* controller = Create("StarController", board_->transform())->AddComponent<StarController>();
        // The controller keeps a pointer to a fixture member, so it must not outlive the fixture.
        controller->StarPrefab = &starTemplate_;
        return controller;
    }

    // The floor flag chooses parent, layer, sorting layer and order together, and they must agree.
    // With false, the point hangs under Board on the SceneObjects layer with order 6; with true,
    // under SecondFloor with order 7.
    StarSpawnPoint* AddSpawnPoint(Vector3 at, bool secondFloor, std::vector<std::string> ids = {}) {
        GameObject* point = Create("StarSpawn", (secondFloor ? secondFloor_ : board_)->transform());
        point->transform()->SetPosition(at);
        point->SetLayer(secondFloor ? GlobalDeclarations::Layers::SecondFloor : GlobalDeclarations::Layers::SceneObjects);
        auto* sprite = point->AddComponent<engine::SpriteRenderer>();
        sprite->SetSortingLayerName(secondFloor ? GlobalDeclarations::SortingLayers::SecondFloor
                                                : GlobalDeclarations::SortingLayers::BoardElements);
        sprite->SetSortingOrder(secondFloor ? 7 : 6);
        sprite->SetSharedMaterial(material_);
        auto* spawn = point->AddComponent<StarSpawnPoint>();
        spawn->IsSecondFloor = secondFloor;
        spawn->MatchingObjectiveIds = std::move(ids);
        return spawn;
    }

    // The placed stars, in registration order.
    // Every star the controller has placed, counted or not (a second-floor
    // star counts only once its floor has shown).
    std::vector<Star2d*> PlacedStars() const {
        // Gathered from the children of the controller object, in the order that search returns
        // them; empty when there is no controller.
        std::vector<Star2d*> stars;
        if (StarController* controller = StarController::Instance.Get())
            for (Star2d* star : controller->gameObject()->GetComponentsInChildren<Star2d>(true)) stars.push_back(star);
        return stars;
    }

    // Made on first use and then reused, so repeated passes are made by the same ball. It starts
    // parked, away from the stars.
    GameObject* Ball() {
        if (ball_) return ball_;
        ball_ = Create("Ball");
        ball_->SetTag(std::string(GlobalDeclarations::Tags::Ball));
        ball_->SetLayer(GlobalDeclarations::Layers::Ball);
        ball_->transform()->SetPosition(kParking);
        ball_->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Dynamic);
        ball_->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
        return ball_;
    }

    // Puts the object on the star for two physics steps, then takes it away.
    void PassThrough(GameObject* object, const Star2d* star) {
        // The object is placed, not rolled, so its path and speed play no part in the contact.
        object->transform()->SetPosition(star->transform()->position());
        Step(2, 0.02);
        object->transform()->SetPosition(kParking);
        // These two steps let physics see the object leave, so that a later pass counts as a new
        // contact. One whole pass takes 4 steps, 0.08 s.
        Step(2, 0.02);
    }
    void PassBall(const Star2d* star) { PassThrough(Ball(), star); }

    int Score() const { return score_->GetCurrentScore(); }
    // Worked out when called, with the multipliers in force at that moment, so call it next to the
    // score it is compared with.
    static int StarPoints() {
        return orvane::ScoreManager::ApplyMultipliers(GlobalDeclarations::StarScore,
                                                      GlobalDeclarations::BadgeType::CollectStars);
    }
    // The reward for completing the star mission, under the same multipliers as StarPoints.
    static int MissionReward() {
        return orvane::ScoreManager::ApplyMultipliers(GlobalDeclarations::StarsReward,
                                                      GlobalDeclarations::BadgeType::CollectStars);
    }

    // Far below the stars the tests place, such as the one at y = 2, so a parked body touches none
    // of them.
    static inline const Vector3 kParking{0.0f, -50.0f, 0.0f};

    // Wraps BuildTestStar for the controller's StarPrefab.
    engine::Template starTemplate_{"Test/Star", &BuildTestStar};
    orvane::ScoreManager* score_ = nullptr;
    GameObject* board_ = nullptr;
    GameObject* secondFloor_ = nullptr;
    GameObject* ball_ = nullptr;
    // One material shared by the sprites of the spawn points.
    std::shared_ptr<engine::Material> material_;
};

}  // namespace star_test
