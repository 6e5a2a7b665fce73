#include "game/core/TapInput.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/core/GlobalDeclarations.h"
#include "game/table/BoardStateManager.h"
#include "game/table/Flipper2d.h"
#include "game/table/GameLogic2d.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using State = GlobalDeclarations::STATE;

class PressRecorder : public engine::Behaviour, public IInteractable {
public:
    std::vector<bool> presses;
    void Interact(bool goRight) override { presses.push_back(goRight); }
    void RaiseInteractionEvent() override {}
};

// The flipper drive of a board: the game flow, the board state with its two
// flippers, and the press flags, with the game being played.
class TapInputTest : public testing_support::EngineTest {
protected:
    TapInputTest() {
        ResetAll();
        logic_ = Create("GameLogic")->AddComponent<GameLogic2d>();
        auto* board = Create("BoardState")->AddComponent<BoardStateManager>();
        left_ = Create("FlipperLeft")->AddComponent<Flipper2d>();
        right_ = Create("FlipperRight")->AddComponent<Flipper2d>();
        right_->RightFlipper = true;
        board->FlipperLeft = left_;
        board->FlipperRight = right_;
        flags_ = Create("TapInput")->AddComponent<TapInput>();
        Step();
        engine::Time::SetTimeScale(1.0f);
        GameLogic2d::AreFlippersDisabled = false;
        logic_->State = State::Game;
        // A physics step with nothing held brings both flippers down.
        PhysicsStep();
    }
    ~TapInputTest() override { ResetAll(); }
    static void ResetAll() {
        GlobalDeclarations::ResetStatics();
        GameLogic2d::ResetStatics();
        BoardStateManager::ResetStatics();
        TapInput::ResetStatics();
    }
    // Enough frames for at least one physics step.
    void PhysicsStep() { Step(2, 0.02); }

    GameLogic2d* logic_ = nullptr;
    Flipper2d* left_ = nullptr;
    Flipper2d* right_ = nullptr;
    TapInput* flags_ = nullptr;
};

TEST_F(TapInputTest, FlippersMoveOnlyWhileUnlockedAndPlayed) {
    struct Case {
        const char* name;
        State state;
        bool locked;
        bool moves;
    } cases[] = {
        {"playing", State::Game, false, true},
        {"locked", State::Game, true, false},
        {"in the menu", State::Menu, false, false},
        {"game over", State::GameOver, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logic_->State = c.state;
        GameLogic2d::AreFlippersDisabled = c.locked;
        flags_->LeftFlipperPressed(false);
        flags_->RightFlipperPressed(false);
        // The flags follow the presses whatever the lock says.
        EXPECT_TRUE(flags_->IsLeftScreenPressed);
        EXPECT_TRUE(flags_->IsRightScreenPressed);
        EXPECT_EQ(left_->IsUp(), c.moves);
        PhysicsStep();
        EXPECT_EQ(left_->IsUp(), c.moves);
        EXPECT_EQ(right_->IsUp(), c.moves);

        // Released while held back: the flags drop, and once play goes on
        // the next physics step applies them as they stand.
        flags_->LeftFlipperLetGo();
        EXPECT_FALSE(flags_->IsLeftScreenPressed);
        logic_->State = State::Game;
        GameLogic2d::AreFlippersDisabled = false;
        PhysicsStep();
        EXPECT_FALSE(left_->IsUp());
        EXPECT_TRUE(right_->IsUp());
        flags_->RightFlipperLetGo();
        EXPECT_FALSE(right_->IsUp());
    }
}

TEST_F(TapInputTest, AHeldHalfWaitingOnTheLockFlipsOnTheFirstStepAfterIt) {
    GameLogic2d::AreFlippersDisabled = true;
    flags_->RightFlipperPressed(false);
    PhysicsStep();
    ASSERT_FALSE(right_->IsUp());
    GameLogic2d::AreFlippersDisabled = false;
    EXPECT_FALSE(right_->IsUp());  // nothing until a step or a press
    PhysicsStep();
    EXPECT_TRUE(right_->IsUp());
    EXPECT_FALSE(left_->IsUp());
}

TEST_F(TapInputTest, PressesThatInteractTellEveryLiveObjectInOrder) {
    auto* first = Create("LaneLightsA")->AddComponent<PressRecorder>();
    auto* gone = Create("LaneLightsB")->AddComponent<PressRecorder>();
    auto* last = Create("LaneLightsC")->AddComponent<PressRecorder>();
    for (PressRecorder* r : {first, gone, last}) TapInput::AddInteractable(r);
    engine::Destroy(gone->gameObject());

    flags_->LeftFlipperPressed(true);
    flags_->RightFlipperPressed(true);
    flags_->RightFlipperPressed(false);  // a second finger on the right
    EXPECT_EQ(first->presses, (std::vector<bool>{false, true}));
    EXPECT_EQ(last->presses, (std::vector<bool>{false, true}));

    // The next board's touch input starts with an empty list.
    Create("NextTapInput")->AddComponent<TapInput>();
    EXPECT_TRUE(TapInput::InteractableObjects.empty());
    EXPECT_EQ(TapInput::Instance.Get()->gameObject()->name(), "NextTapInput");
}

// Only behaviours can be held weakly; anything else would be called after it
// is gone, so it is not kept at all.
TEST_F(TapInputTest, OnlyInteractableBehavioursAreKept) {
    struct Loose : IInteractable {
        int told = 0;
        void Interact(bool) override { ++told; }
        void RaiseInteractionEvent() override {}
    } loose;
    TapInput::AddInteractable(nullptr);
    TapInput::AddInteractable(&loose);
    auto* kept = Create("LaneLights")->AddComponent<PressRecorder>();
    TapInput::AddInteractable(kept);
    ASSERT_EQ(TapInput::InteractableObjects.size(), 1u);

    flags_->RightFlipperPressed(true);
    EXPECT_EQ(loose.told, 0);
    EXPECT_EQ(kept->presses, (std::vector<bool>{true}));
}

}  // namespace
}  // namespace orvane
