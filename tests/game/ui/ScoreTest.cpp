/*
 * Checks that a floating score puts digit sprites into its slots and clears its look when enabled.
 * The fixture builds a root with an animated child that carries three sprite renderers, and the
 * tests act through ResetScore, SetSprite or reactivation of the root.
 */
#include "game/ui/Score.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

class ScoreTest : public testing_support::EngineTest {
protected:
    // A floating score with three digit slots under its animated child.
    Score* FloatingScore() {
        engine::GameObject* root = Create("ScoreRoot");
        engine::GameObject* animation = Create("ScoreAnimation", root->transform());
        auto* score = root->AddComponent<Score>();
        // The moving part is a child of the root, so its position and scale can be reset without
        // touching the root.
        score->ScoreAnimation = animation;
        for (int i = 0; i < 3; ++i)
            score->ScoreSprites.emplace_back(Create("Digit", animation->transform())->AddComponent<engine::SpriteRenderer>());
        return score;
    }
};

TEST_F(ScoreTest, DigitsShowInTheirSlotsAndExtraIndicesAreIgnored) {
    engine::Sprite seven("7", 2, 2);
    engine::Sprite four("4", 2, 2);
    auto material = engine::Material::Create("Digits");
    Score* score = FloatingScore();
    score->ResetScore();
    for (const auto& slot : score->ScoreSprites) EXPECT_FALSE(slot->enabled());

    score->SetSprite(0, &seven, material.get());
    // A null material is accepted, and the sprite is still set.
    score->SetSprite(1, &four, nullptr);
    // With three slots the valid indices are 0 to 2, so 3 and -1 test both sides of the range.
    // Neither may write anywhere, which leaves slot 2 disabled.
    score->SetSprite(3, &four, material.get());
    score->SetSprite(-1, &four, material.get());
    EXPECT_TRUE(score->ScoreSprites[0]->enabled());
    EXPECT_EQ(score->ScoreSprites[0]->sprite(), &seven);
    EXPECT_TRUE(score->ScoreSprites[0]->hasOwnMaterial());
    EXPECT_EQ(score->ScoreSprites[1]->sprite(), &four);
    EXPECT_FALSE(score->ScoreSprites[2]->enabled());
}

TEST_F(ScoreTest, EnablingResetsTheLookOfEveryDigit) {
    Score* score = FloatingScore();
    score->ScoreAnimation->transform()->SetPosition({1.0f, 2.0f, 0.0f});
    score->ScoreAnimation->transform()->SetLocalScale({3.0f, 3.0f, 3.0f});
    // The reset belongs to enabling, so the root is switched off and on after the child has been
    // moved and scaled.
    score->gameObject()->SetActive(false);
    score->gameObject()->SetActive(true);
    EXPECT_EQ(score->ScoreAnimation->transform()->position(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(score->ScoreAnimation->transform()->localScale(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
    // Alpha 0 means that each digit starts out invisible.
    for (const auto& slot : score->ScoreSprites) EXPECT_FLOAT_EQ(slot->color().a, 0.0f);
}

}  // namespace
}  // namespace orvane
