// The helpers that restyle an effect object's renderers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/HelperMethods.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using HM = HelperMethods;

// Adds the game's sorting layers and a small hierarchy of renderers with distinct orders to the
// engine fixture, so a test can tell exactly which renderers a helper touched.
class HelperMethodsRenderTest : public testing_support::EngineTest {
protected:
    // Registers the layer names in their declared order. It has to happen before a test body runs,
    // because the tests turn "Ball" and "UI" into IDs by name.
    void SetUp() override {
        std::vector<std::string> names(GlobalDeclarations::SortingLayerOrder.begin(),
                                       GlobalDeclarations::SortingLayerOrder.end());
        engine::SortingLayer::SetLayers(names);
    }

    // Starts the renderer on "Default", a layer that no test asks a helper to set, so a renderer
    // that was skipped can be recognised by its layer as well as its order.
    engine::SpriteRenderer* AddRenderer(engine::GameObject* object, int order) {
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->SetSortingOrder(order);
        renderer->SetSortingLayerName("Default");
        return renderer;
    }

    // root (order 9) with an active child (order 10), a grandchild (order 30)
    // and an inactive child (order 20).
    void BuildEffect() {
        root_ = Create("Effect");
        rootRenderer_ = AddRenderer(root_, 9);
        engine::GameObject* child = Create("Sparkles", root_->transform());
        childRenderer_ = AddRenderer(child, 10);
        grandchildRenderer_ = AddRenderer(Create("Glow", child->transform()), 30);
        engine::GameObject* hidden = Create("Hidden", root_->transform());
        hiddenRenderer_ = AddRenderer(hidden, 20);
        // Switched off only after its renderer has known values, so the tests can check that those
        // values survive.
        hidden->SetActive(false);
    }

    // These pointers stay null until BuildEffect runs, so a test that uses them has to call it
    // first.
    engine::GameObject* root_ = nullptr;
    engine::SpriteRenderer* rootRenderer_ = nullptr;
    engine::SpriteRenderer* childRenderer_ = nullptr;
    engine::SpriteRenderer* grandchildRenderer_ = nullptr;
    engine::SpriteRenderer* hiddenRenderer_ = nullptr;
};

// The offset is added to the old order, which keeps the stacking among the moved renderers. With
// offset 100 and threshold 10, the child at exactly 10 goes to 110 and the grandchild at 30 to
// 130, while the root at 9 keeps both its order and its layer.
TEST_F(HelperMethodsRenderTest, AdjustMovesOnlyRenderersAtOrAboveTheThreshold) {
    BuildEffect();
    HM::AdjustChildrenSortOrder(100, root_, 10, "SecondFloor");

    EXPECT_EQ(rootRenderer_->sortingOrder(), 9);
    EXPECT_EQ(rootRenderer_->sortingLayerName(), "Default");
    EXPECT_EQ(childRenderer_->sortingOrder(), 110);
    EXPECT_EQ(childRenderer_->sortingLayerName(), "SecondFloor");
    EXPECT_EQ(grandchildRenderer_->sortingOrder(), 130);
    EXPECT_EQ(grandchildRenderer_->sortingLayerName(), "SecondFloor");
    // Inactive descendants are left alone.
    EXPECT_EQ(hiddenRenderer_->sortingOrder(), 20);
    EXPECT_EQ(hiddenRenderer_->sortingLayerName(), "Default");
}

TEST_F(HelperMethodsRenderTest, SetOrderAndLayerReachEveryActiveRenderer) {
    BuildEffect();
    // The ID comes from the registered layers, so the lookup depends on SetUp having run.
    const int ballLayer = engine::SortingLayer::NameToID("Ball");

    HM::ChangeParticleRendererSortingLayerAndOrder(root_, ballLayer, 151);
    for (auto* r : {rootRenderer_, childRenderer_, grandchildRenderer_}) {
        EXPECT_EQ(r->sortingOrder(), 151);
        EXPECT_EQ(r->sortingLayerName(), "Ball");
    }
    EXPECT_EQ(hiddenRenderer_->sortingOrder(), 20);

    // These calls set values outright instead of adding to them: order 7 replaces 5, and the layer
    // change that follows leaves the order at 7.
    HM::SetChildrenSortOrder(5, root_);
    HM::ChangeParticleRendererSortOrder(root_, 7);
    HM::ChangeParticleRendererSortingLayer(root_, engine::SortingLayer::NameToID("UI"));
    for (auto* r : {rootRenderer_, childRenderer_, grandchildRenderer_}) {
        EXPECT_EQ(r->sortingOrder(), 7);
        EXPECT_EQ(r->sortingLayerName(), "UI");
    }
    EXPECT_EQ(hiddenRenderer_->sortingLayerName(), "Default");
}

TEST_F(HelperMethodsRenderTest, MissingOrDestroyedObjectsAreIgnored) {
    // Nothing is compared for the null roots; returning without a crash is the check.
    HM::ChangeParticleRendererSortOrder(nullptr, 3);
    HM::ChangeParticleRendererSortingLayer(nullptr, 0);
    HM::ChangeParticleRendererSortingLayerAndOrder(nullptr, 0, 3);
    HM::AdjustChildrenSortOrder(1, nullptr, 0, "Ball");
    HM::SetChildrenSortOrder(1, nullptr);

    BuildEffect();
    engine::Destroy(root_);
    HM::SetChildrenSortOrder(99, root_);  // destroyed this frame, memory still there
    // Still the order from BuildEffect: a root that is pending destruction is enough to make the
    // helper leave the children alone too.
    EXPECT_EQ(childRenderer_->sortingOrder(), 10);
}

// The three systems of values are kept apart by alpha. When alpha is preserved, each system takes
// the new red, green and blue but keeps its own 0.5 or 0.25; when it is not, both end up with the
// 0.8 of the given colour.
TEST_F(HelperMethodsRenderTest, StartColourReachesEverySystemOrOnlyTheRoot) {
    engine::GameObject* root = Create("Burst");
    auto* rootSystem = root->AddComponent<engine::ParticleSystem>();
    rootSystem->main.startColor = {1, 1, 1, 0.5f};
    engine::GameObject* child = Create("Sparks", root->transform());
    auto* childSystem = child->AddComponent<engine::ParticleSystem>();
    childSystem->main.startColor = {1, 1, 1, 0.25f};
    childSystem->main.randomBetweenColors = true;
    // A plain sprite beside no particle system is skipped.
    AddRenderer(Create("Decal", root->transform()), 0);

    const engine::Color red{1, 0, 0, 0.8f};
    HM::ChangeParticleRendererColor(root, red, /*rootOnly=*/true, /*preserveAlpha=*/true);
    EXPECT_EQ(rootSystem->main.startColor, engine::Color(1, 0, 0, 0.5f));
    // The child's colour is still untouched here because rootOnly limits the change to the system
    // on the object passed in.
    EXPECT_EQ(childSystem->main.startColor, engine::Color(1, 1, 1, 0.25f));

    HM::ChangeParticleRendererColor(root, red, /*rootOnly=*/false, /*preserveAlpha=*/true);
    EXPECT_EQ(childSystem->main.startColor, engine::Color(1, 0, 0, 0.25f));
    EXPECT_FALSE(childSystem->main.randomBetweenColors);  // a constant start colour now

    HM::ChangeParticleRendererColor(root, red, false, false);
    EXPECT_EQ(rootSystem->main.startColor, red);
    EXPECT_EQ(childSystem->main.startColor, red);
}

TEST_F(HelperMethodsRenderTest, EmissionSwitchesOnEveryActiveSystem) {
    engine::GameObject* root = Create("Trail");
    auto* rootSystem = root->AddComponent<engine::ParticleSystem>();
    engine::GameObject* child = Create("Sparks", root->transform());
    auto* childSystem = child->AddComponent<engine::ParticleSystem>();
    engine::GameObject* hidden = Create("Hidden", root->transform());
    auto* hiddenSystem = hidden->AddComponent<engine::ParticleSystem>();
    hidden->SetActive(false);

    HM::SetParticleRendererEmission(root, false);
    EXPECT_FALSE(rootSystem->emission.enabled);
    EXPECT_FALSE(childSystem->emission.enabled);
    // The walk passes over inactive children, as the renderer helpers do, so a hidden system keeps
    // its flag until it is active during a call.
    EXPECT_TRUE(hiddenSystem->emission.enabled);
    HM::SetParticleRendererEmission(root, true);
    EXPECT_TRUE(childSystem->emission.enabled);

    // A null root is ignored by these two helpers as well.
    HM::SetParticleRendererEmission(nullptr, true);
    HM::ChangeParticleRendererColor(nullptr, engine::Color::Red(), false, false);
}

}  // namespace
}  // namespace orvane
