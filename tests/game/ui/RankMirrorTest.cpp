/*
 * Follows a player card from activation through its timed refreshes and compares its labels, badge
 * and animator with stored settings. The card reads progress through a ProgressionController and
 * name and place through a LeaderboardsController, so each test creates just the controllers its
 * case needs. Those objects must exist before Show activates the card and runs its first frames.
 * Later steps change a setting, advance the clock and look at the card again. A separate test at
 * the end covers the rank names alone.
 */
#include "game/ui/RankMirror.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/motion/Animator.h"
#include "engine/platform/Settings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "game/meta/LeaderboardsController.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/missions/ProgressionController.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

// Thirty steps make one second, so StepSeconds(1.1, kFrame) runs 33 frames.
constexpr double kFrame = 1.0 / 30.0;

class RankMirrorTest : public testing_support::EngineTest {
protected:
    RankMirrorTest() { ResetAll(); }
    // By now TearDown has destroyed the runtime, so statics that objects touched while going down
    // are cleared as well.
    ~RankMirrorTest() override { ResetAll(); }
    static void ResetAll() {
        GlobalDeclarations::ResetStatics();
        GlobalStrings::ResetStatics();
        OrvaneMissionManager::ResetStatics();
        ProgressionController::ResetStatics();
        LeaderboardsController::ResetStatics();
    }

    // The persistent controller; `withInsignia` as the menu gives it, without
    // as a scene that leaves its list empty.
    ProgressionController* Progression(bool withInsignia) {
        auto* progression = Create("ProgressionController")->AddComponent<ProgressionController>();
        if (withInsignia)
            for (engine::Sprite& sprite : insignia_) progression->BadgeLevelSprite.push_back(&sprite);
        return progression;
    }

    // A card whose labels start with texts of their own, inactive until shown.
    RankMirror* Card() {
        engine::GameObject* card = Create("PlayerCard");
        // Switched off before the components go on, so the mirror isn't enabled while its labels
        // are still unset; Show activates it once everything is wired.
        card->SetActive(false);
        clips_ = card->AddComponent<engine::Animator>();
        auto* mirror = card->AddComponent<RankMirror>();
        mirror->PlayerRankAndLevel = Label("RankAndLevel", card, "level?");
        mirror->PlayerHighScore = Label("HighScore", card, "score?");
        mirror->PlayerName = Label("Name", card, "name?");
        mirror->PlayerLeaderboardRank = Label("Rank", card, "rank?");
        mirror->PlayerRankBadge = Create("Badge", card->transform())->AddComponent<engine::Image>();
        // Like the texts ending in a question mark, this sprite marks an untouched part: if it is
        // still there after Show, the card didn't write the badge.
        mirror->PlayerRankBadge->SetSprite(&ownBadge_);
        return mirror;
    }
    engine::Text* Label(const std::string& name, engine::GameObject* parent, const std::string& text) {
        auto* label = Create(name, parent->transform())->AddComponent<engine::Text>();
        label->SetText(text);
        return label;
    }
    void Show(RankMirror* mirror) {
        mirror->gameObject()->SetActive(true);
        // Two frames let the card start and do its first refresh before a test reads it.
        Step(2, kFrame);
    }

    // The sprites live in the fixture and outlast the scene objects pointing at them, since
    // TearDown removes the runtime before the fixture's members are destroyed.
    engine::Sprite insignia_[6] = {{"R0", 2, 2}, {"R1", 2, 2}, {"R2", 2, 2},
                                   {"R3", 2, 2}, {"R4", 2, 2}, {"R5", 2, 2}};
    engine::Sprite ownBadge_{"Own", 2, 2};
    // Null until Card() sets it.
    engine::Animator* clips_ = nullptr;
};

TEST_F(RankMirrorTest, WithoutALeaderboardClientTheCardShowsProgressAndKeepsNameAndPlace) {
    engine::Settings::SetInt("TPoints", 15400);  // level 3
    engine::Settings::SetInt("MaxScoreNoCont", 42000);
    Progression(true);
    RankMirror* card = Card();
    Show(card);

    // TPoints decides the level, and the level decides the rank: at level 3 the player is still a
    // recruit, so the badge is the first sprite of the list.
    EXPECT_EQ(card->PlayerRankAndLevel->text(), "LEVEL 3 RECRUIT");
    EXPECT_EQ(card->PlayerRankBadge->sprite(), &insignia_[0]);
    EXPECT_EQ(card->PlayerHighScore->text(), "42000");
    EXPECT_EQ(card->PlayerName->text(), "name?");
    EXPECT_EQ(card->PlayerLeaderboardRank->text(), "rank?");
    // No client, so no name is made up either.
    EXPECT_FALSE(engine::Settings::HasKey("PName"));
}

TEST_F(RankMirrorTest, TheClientGivesAGuestNameOnceAndAnUnknownPlace) {
    Progression(true);
    Create("Leaderboards")->AddComponent<LeaderboardsController>();
    RankMirror* card = Card();
    Show(card);

    const std::string name = engine::Settings::GetString("PName");
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. It asserts because the next line cuts off five characters and parses the rest, and
    // both steps throw on a name of another shape.
    ASSERT_EQ(name.rfind("Guest", 0), 0u) << name;
    const int number = std::stoi(name.substr(5));
    EXPECT_GE(number, 1);
    EXPECT_LE(number, 99999);
    EXPECT_EQ(card->PlayerName->text(), name);
    EXPECT_EQ(card->PlayerLeaderboardRank->text(), "#?");

    // Later refreshes show the stored name, they do not draw a new one.
    StepSeconds(2.5, kFrame);
    // At one refresh a second, 2.5 seconds hold at least two refreshes, enough for a redrawn name
    // to show.
    EXPECT_EQ(engine::Settings::GetString("PName"), name);
    EXPECT_EQ(card->PlayerName->text(), name);

    // A name from the service is shown exactly as it stands.
    engine::Settings::SetString("PName", "<b>Ace</b>");
    StepSeconds(1.1, kFrame);
    EXPECT_EQ(card->PlayerName->text(), "<b>Ace</b>");
}

TEST_F(RankMirrorTest, TheCardRefreshesEverySecondAndItsAnimatorWaitsTwoSecondsOfGameTime) {
    Progression(true);
    RankMirror* card = Card();
    Show(card);
    EXPECT_FALSE(clips_->enabled());
    EXPECT_EQ(card->PlayerHighScore->text(), "0");

    // A frozen game holds both back.
    engine::Settings::SetInt("MaxScoreNoCont", 900);
    engine::Time::SetTimeScale(0.0f);
    // Three real seconds would cover both waits, but at scale 0 they add nothing to game time.
    StepSeconds(3.0, kFrame);
    EXPECT_EQ(card->PlayerHighScore->text(), "0");
    EXPECT_FALSE(clips_->enabled());

    engine::Time::SetTimeScale(1.0f);
    // Show's 2 frames and these 33 make about 1.17 seconds of game time: past the one-second
    // refresh, short of the animator's two. The 30 frames further down bring it to about 2.17.
    StepSeconds(1.1, kFrame);
    EXPECT_EQ(card->PlayerHighScore->text(), "900");
    EXPECT_FALSE(clips_->enabled());
    StepSeconds(1.0, kFrame);
    EXPECT_TRUE(clips_->enabled());
}

TEST_F(RankMirrorTest, AControllerWithoutInsigniaLeavesTheBadgeAndStillFillsTheRest) {
    engine::Settings::SetInt("MaxScoreNoCont", 777);
    Progression(false);
    Create("Leaderboards")->AddComponent<LeaderboardsController>();
    RankMirror* card = Card();
    Show(card);

    // With an empty sprite list there is no insignia to pick, so the card keeps its own badge, and
    // the remaining labels must still be written.
    EXPECT_EQ(card->PlayerRankBadge->sprite(), &ownBadge_);
    EXPECT_EQ(card->PlayerRankAndLevel->text(), "LEVEL 1 RECRUIT");
    EXPECT_EQ(card->PlayerHighScore->text(), "777");
    EXPECT_EQ(card->PlayerLeaderboardRank->text(), "#?");
}

TEST(RankName, EveryRankInUpperCase) {
    using Ranks = GlobalDeclarations::PlayerRanks;
    const std::pair<Ranks, const char*> cases[] = {{Ranks::Recruit, "RECRUIT"}, {Ranks::Ensel, "ENSEL"},
                                                   {Ranks::Lieutenant, "LIEUTENANT"}, {Ranks::Colonel, "COLONEL"},
                                                   {Ranks::Captain, "CAPTAIN"}, {Ranks::Admiral, "ADMIRAL"}};
    for (const auto& [rank, name] : cases) EXPECT_EQ(ProgressionController::RankName(rank), name);
    // A value outside the six ranks gives an empty string.
    EXPECT_EQ(ProgressionController::RankName(static_cast<Ranks>(6)), "");
}

}  // namespace
}  // namespace orvane
