/*
 * Tests energy atoms through their whole cycle: a block's spawn points place them hidden, they are
 * set up one after another, a ball takes them, and the block and the mission manager count them.
 * Atoms do not exist when the block is built, so tests first let time pass and then collect them.
 * A touch is made by calling OnTriggerEnter2D directly. The block counts a take later than the
 * mission does, still 0 after 0.1 s and 1 by 0.24 s, so the waits between checks matter.
 */
#include "game/board/EnergyBall.h"

#include <gtest/gtest.h>

#include "engine/motion/SkeletonAnimation.h"
#include "game/board/EnergyBlock.h"
#include "game/board/EnergySpawnPoint.h"
#include "game/missions/MissionSystem.h"
#include "tests/game/board/CurrencyBlockTestKit.h"

namespace collectibles_test {
namespace {

using orvane::EnergyBall;
using orvane::EnergyBlock;

class EnergyTest : public CollectiblesTest {
protected:
    // Sets the spawn points two units apart at y = 5. DestroyOnDeath is off so that tests can
    // still read the block after its last atom.
    EnergyBlock* MakeEnergyBlock(int atoms, float delay = 0.1f) {
        energyObject = Create("EnergyBlock");
        for (int i = 0; i < atoms; ++i) {
            GameObject* point = Create("Spawn" + std::to_string(i), energyObject->transform());
            point->transform()->SetPosition(Vector3(static_cast<float>(i) * 2.0f, 5.0f, 0.0f));
            auto* marker = point->AddComponent<engine::SpriteRenderer>();
            marker->SetSortingLayerName(GD::SortingLayers::BoardElements);
            marker->SetSortingOrder(20);
            point->AddComponent<orvane::EnergySpawnPoint>();
        }
        energy = energyObject->AddComponent<EnergyBlock>();
        energy->DelayBetweenCoins = delay;
        energy->DestroyOnDeath = false;
        return energy;
    }
    std::vector<EnergyBall*> Atoms() const { return energyObject->GetComponentsInChildren<EnergyBall>(); }
    // Looks at the skeleton body, not at the atom's own object, because the body is hidden after a
    // take while the atom stays active.
    static bool IsShown(const EnergyBall* atom) {
        const engine::SkeletonAnimation* body = atom->EnergySkeletonAnimation.Get();
        return body && body->gameObject()->activeInHierarchy();
    }
    static bool IsLive(const EnergyBall* atom) {
        const engine::Collider2D* c = atom->gameObject()->GetComponent<engine::Collider2D>();
        return c && c->enabled();
    }
    // Sets every atom up and waits until all can be taken.
    void AllLive() {
        // 5 s covers the latest set-up. The second wait adds 1 s until the first atom shows, 0.1 s
        // per atom for up to five, 1.6 s for the 1.5 s until it can be taken, and 0.5 s to spare:
        // 8.6 s in all. More atoms or a longer delay need a longer wait.
        Seconds(5.0);
        Seconds(1.0 + 0.1 * 5 + 1.6 + 0.5);
    }

    GameObject* energyObject = nullptr;
    EnergyBlock* energy = nullptr;
};

TEST_F(EnergyTest, AtomsArePlacedThenSetUpAfterFourToFiveSecondsOneAfterAnother) {
    MakeEnergyBlock(3, 0.1f);
    Seconds(1.9);
    EXPECT_TRUE(Atoms().empty());
    Seconds(1.2);
    std::vector<EnergyBall*> atoms = Atoms();
    ASSERT_EQ(atoms.size(), 3u);
    EXPECT_EQ(missions->TotalEnergyBalls(), 3);
    Seconds(0.8);
    for (const EnergyBall* atom : atoms) EXPECT_FALSE(IsShown(atom));
    EXPECT_FALSE(energy->HasMembers());

    // The atoms come in the order they were placed (the block's member order).
    // Find when the first shows: the set-up time plus one second.
    double shownAt = 3.9;
    // Starts from the 3.9 s already stepped (1.9 + 1.2 + 0.8) and gives up at 7 s, so an atom that
    // never shows fails the range check instead of hanging the test.
    while (!IsShown(atoms[0]) && shownAt < 7.0) {
        Step(1, kFrame);
        shownAt += kFrame;
    }
    EXPECT_GE(shownAt, 5.0 - 1e-6);
    EXPECT_LE(shownAt, 6.0 + kFrame);
    // Each 0.1 s after the one before, and takeable 1.5 s after it shows;
    // looked at 0.06 s either side of each moment.
    struct Check {
        double at;
        std::vector<bool> shown, live;
    };
    const Check checks[] = {
        {0.06, {true, false, false}, {false, false, false}}, {0.12, {true, true, false}, {false, false, false}},
        {0.18, {true, true, false}, {false, false, false}},  {0.24, {true, true, true}, {false, false, false}},
        {1.44, {true, true, true}, {false, false, false}},   {1.56, {true, true, true}, {true, false, false}},
        {1.76, {true, true, true}, {true, true, true}},
    };
    double now = 0.0;
    for (const Check& c : checks) {
        Seconds(c.at - now);
        now = c.at;
        for (std::size_t i = 0; i < atoms.size(); ++i) {
            // Visibility is compared at the first four moments; the later ones look at the
            // colliders, which switch on at about 1.5, 1.6 and 1.7 s.
            if (c.at < 0.3) {
                EXPECT_EQ(IsShown(atoms[i]), c.shown[i]) << "atom " << i << " at +" << c.at;
            }
            EXPECT_EQ(IsLive(atoms[i]), c.live[i]) << "atom " << i << " at +" << c.at;
        }
    }
    float xs = 0.0f;
    for (const EnergyBall* atom : atoms) {
        EXPECT_NEAR(atom->transform()->position().x, atom->OriginalPosition().x, 1e-4f);
        EXPECT_NEAR(atom->transform()->position().y, 5.0f, 1e-4f);
        xs += atom->transform()->position().x;
    }
    EXPECT_NEAR(xs, 0.0f + 2.0f + 4.0f, 1e-4f);
}

TEST_F(EnergyTest, ATakenAtomCountsOnceForTheMissionTheBlockAndTheCoins) {
    MakeEnergyBlock(3);
    AllLive();
    EnergyBall* atom = Atoms().at(0);
    engine::Collider2D* ball = MakeBall();
    atom->OnTriggerEnter2D(*ball);
    Seconds(0.1);
    // A second ball after 0.1 s must change nothing: one atom off the mission's three leaves 2,
    // and the coins are paid once.
    atom->OnTriggerEnter2D(*MakeBall(Vector3(5.0f, -50.0f, 0.0f)));
    EXPECT_EQ(missions->CurrentEnergyBalls(), 2);
    EXPECT_EQ(orvane::GameHudController::CoinsThisRound, GD::BaseCoinValue);
    EXPECT_EQ(orvane::OrvaneMissionManager::GetTotalEnergy(), 1);
    EXPECT_EQ(energy->Collected(), 0);
    Seconds(0.14);
    EXPECT_EQ(energy->Collected(), 1);
    EXPECT_EQ(animations->CoinsGrabbed(), 1);
    EXPECT_FALSE(IsLive(atom));
    // The exit plays, then the body hides; the atom itself stays out.
    Seconds(1.0);
    EXPECT_FALSE(IsShown(atom));
    EXPECT_TRUE(atom->gameObject()->activeInHierarchy());
}

TEST_F(EnergyTest, SettingAnAtomUpAgainGivesBackOnlyATakenOne) {
    // Five atoms, so two taken leave the mission's own reset out of it.
    MakeEnergyBlock(5);
    AllLive();
    std::vector<EnergyBall*> atoms = Atoms();
    engine::Collider2D* ball = MakeBall();
    atoms[0]->OnTriggerEnter2D(*ball);
    atoms[1]->OnTriggerEnter2D(*ball);
    Seconds(0.5);
    ASSERT_EQ(energy->Collected(), 2);
    // This local type hides the fixture's Step() for the rest of the test; time can still be
    // advanced through Seconds.
    struct Step {
        int atom;
        int expected;
    };
    // Untaken, taken, taken again (now untaken), the last taken one.
    const Step steps[] = {{2, 2}, {0, 1}, {0, 1}, {1, 0}};
    // Initialize lowers the block's count if the atom was marked as collected, and clears the
    // mark, so the repeat on atom 0 leaves the count at 1.
    for (const Step& s : steps) {
        atoms[static_cast<std::size_t>(s.atom)]->Initialize(0.5f, 2);
        EXPECT_EQ(energy->Collected(), s.expected) << "atom " << s.atom;
    }
    EXPECT_FALSE(atoms[0]->isCollected);
    EXPECT_EQ(atoms[0]->EnergyLevel(), 2);
}

TEST_F(EnergyTest, TheLastAtomFinishesTheBlockTwoSecondsLaterAndItStaysActive) {
    MakeEnergyBlock(2);
    GameObject* reward = Create("Reward");
    reward->SetActive(false);
    energy->EnableOnDeath = reward;
    AllLive();
    ASSERT_EQ(orvane::MissionSystem::CurrencyBlocks().size(), 1u);
    engine::Collider2D* ball = MakeBall();
    for (EnergyBall* atom : Atoms()) atom->OnTriggerEnter2D(*ball);
    Seconds(0.24);
    EXPECT_TRUE(orvane::MissionSystem::CurrencyBlocks().empty());
    // At 2.14 s after the touches the reward is still off, and at 2.24 s it is on: the two seconds
    // run from the moment the block counts the last atom, not from the touch.
    Seconds(1.9);
    EXPECT_FALSE(reward->activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(reward->activeSelf());
    EXPECT_TRUE(energyObject->activeSelf());
    EXPECT_NE(energyObject->GetComponent<EnergyBlock>(), nullptr);
}

TEST_F(EnergyTest, CompletingTheMissionBringsTheTakenAtomsBack) {
    MakeEnergyBlock(5);
    AllLive();
    std::vector<EnergyBall*> atoms = Atoms();
    ASSERT_EQ(atoms.size(), 5u);
    engine::Collider2D* ball = MakeBall();
    // Below 40 % left after the fourth: the mission completes 0.5 s later.
    for (int i = 0; i < 4; ++i) atoms[static_cast<std::size_t>(i)]->OnTriggerEnter2D(*ball);
    // Three taken leave 2 of 5, exactly 40 %, and the fourth leaves 1 of 5, or 20 %. At 0.3 s the
    // block has counted all four but they are not yet given back; at 0.6 s they are.
    Seconds(0.3);
    EXPECT_EQ(energy->Collected(), 4);
    Seconds(0.3);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(atoms[static_cast<std::size_t>(i)]->isCollected) << i;
        EXPECT_EQ(atoms[static_cast<std::size_t>(i)]->EnergyLevel(), 2) << i;
    }
    EXPECT_EQ(energy->Collected(), 0);
    EXPECT_EQ(missions->CurrentEnergyBalls(), 5);
    // Shown 0.5 s after coming back, takeable 1.5 s after that.
    Seconds(1.0);
    // Now 1.6 s after the touches: the atoms came back at about 0.5 s, showed at about 1.0 s and
    // can be taken from about 2.5 s, which the next wait passes at 2.8 s.
    EXPECT_TRUE(IsShown(atoms[0]));
    EXPECT_FALSE(IsLive(atoms[0]));
    Seconds(1.2);
    EXPECT_TRUE(IsLive(atoms[0]));
    atoms[0]->OnTriggerEnter2D(*ball);
    Seconds(0.3);
    EXPECT_EQ(energy->Collected(), 1);
}

}  // namespace
}  // namespace collectibles_test
