/*
 * Runs LevelPanelManager on small hand-built pop-ups, without a game scene, through the cycle the
 * game puts it through: activate the root, fill it with UpdateLevel, open it, let time pass, close
 * it. The fixture supplies the canvas, the music manager and generated clips, and sounds are
 * checked by counting the sources that play a given clip. Time scale stays at 0 in the tests, so
 * whatever moves while they step must run on real time. Points and best scores live in
 * engine::Settings and several switches in statics, so tests set these before the fill that reads
 * them.
 */
#include "game/ui/LevelPanelManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ui/PopUps.h"
#include "content/ui/UiPieces.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/GlobalStrings.h"
#include "game/core/MusicManager.h"
#include "game/meta/LevelsMap.h"
#include "game/meta/MapCamera.h"
#include "game/meta/VideoReward.h"
#include "game/missions/LevelUpBlock.h"
#include "game/missions/OrvaneMissionManager.h"
#include "game/missions/ProgressionController.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using PopUpTypes = LevelPanelManager::PopUpTypes;

// Short enough to look closely on both sides of a deadline: 0.1 s is 6 frames.
constexpr double kFrame = 1.0 / 60.0;

// A pop-up built with the game's own look and clips (open 0.35 s, close
// 0.5 s), a sound manager whose pop-up sounds can be told apart, and the
// game frozen as it is under every pop-up.
class LevelPanelManagerTest : public testing_support::EngineTest {
protected:
    // The statics are cleared before anything is created, so the new MusicManager registers into a
    // clean state and is not wiped again.
    LevelPanelManagerTest() {
        ResetAll();
        // At 6 s the tally outlasts the lead-in and the 1.5 s count together. When it is found
        // silent after a count, the panel must have stopped it, as the clip cannot have run out by
        // then.
        tally_ = Clip("tally", 6.0f);
        limit_ = Clip("limit", 0.5f);
        swoosh_ = Clip("swoosh", 0.5f);
        engine::GameObject* sound = Create("MusicManager");
        // The object stays inactive while its clips are assigned, so the manager is fully equipped
        // by the time it wakes.
        sound->SetActive(false);
        music_ = sound->AddComponent<MusicManager>();
        music_->ScoreTallySound = tally_;
        music_->ScoreLimitSound = limit_;
        music_->MenuSwooshSound = swoosh_;
        sound->SetActive(true);

        engine::GameObject* canvas = Create("Canvas");
        content::ui::MakeCanvas(canvas, 10);
        canvas_ = canvas->transform();
        // One frame passes at normal speed, so that the new objects are set up before time is
        // frozen.
        Step();
        engine::Time::SetTimeScale(0.0f);
    }
    ~LevelPanelManagerTest() override {
        // The scene goes first. Its audio sources refer to clips owned by clips_, which is freed
        // only after this body, and its objects may still reach the statics that ResetAll clears.
        runtime_.reset();
        ResetAll();
    }
    // Statics outlive a test within the same process. An extra ball marked as watched in one test,
    // for example, would change the options shown in the next.
    static void ResetAll() {
        GlobalDeclarations::ResetStatics();
        GlobalStrings::ResetStatics();
        MusicManager::ResetStatics();
        LevelsMap::ResetStatics();
        MapCamera::ResetStatics();
        VideoReward::ResetStatics();
        OrvaneMissionManager::ResetStatics();
        ProgressionController::ResetStatics();
    }

    // Makes a mono clip of constant samples at 8000 per second, so 0.5 s gives 4000 of them. The
    // clip is held by unique_ptr, so the returned pointer stays valid when the vector grows.
    engine::AudioClip* Clip(const std::string& name, float seconds) {
        const auto frames = static_cast<std::size_t>(seconds * 8000.0f);
        clips_.push_back(std::make_unique<engine::AudioClip>(name, std::vector<float>(frames, 0.1f), 1, 8000));
        return clips_.back().get();
    }

    // How many ring sources are playing `clip` now.
    int Playing(const engine::AudioClip* clip) const {
        int count = 0;
        // Counting, where a yes or no would do for silence, also reveals the same sound running
        // twice. Ring entries whose source is empty are skipped.
        for (const auto& source : music_->audios)
            if (const engine::AudioSource* s = source.Get(); s && s->clip() == clip && s->isPlaying()) ++count;
        return count;
    }

    // A game-over style pop-up: title, score, new-best badge, experience block
    // and the two option sets.
    content::ui::PopUpPanel LostPanel() {
        content::ui::PopUpPanel popUp = content::ui::BuildPopUpPanel(canvas_, "GameOverPanel", "");
        LevelPanelManager* panel = popUp.panel;
        panel->PopUpType = PopUpTypes::LevelLost;
        panel->LevelScore = content::ui::AddLabel(
            content::ui::Element("Score", popUp.box->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 120}),
            "", 100, engine::Color::White());
        engine::GameObject* best = Create("HighScore", popUp.box->transform());
        // Hidden at the start, so a badge seen later was switched on by the panel.
        best->SetActive(false);
        panel->HighScore = best;
        // The panel takes the length of its score count from this block.
        panel->LevelUpBlock = Create("LevelUpBlock", popUp.box->transform())->AddComponent<LevelUpBlock>();
        engine::GameObject* video = Create("GameOverVideoOptions", popUp.box->transform());
        engine::GameObject* noVideo = Create("GameOverNoVideoOptions", popUp.box->transform());
        panel->GameOverVideoOptions = video;
        panel->GameOverNoVideoOptions = noVideo;
        panel->VideoOptionsTitle = content::ui::AddLabel(
            content::ui::Element("VideoOptionsTitle", video->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                 {600, 60}),
            "", 40, engine::Color::White());
        return popUp;
    }

    // Fills and opens in the order the game does, with the root active first. The zeros are the
    // stars and the coins, which a lost game does not use.
    static void Show(const content::ui::PopUpPanel& popUp, int score) {
        popUp.root->SetActive(true);
        popUp.panel->UpdateLevel("GAME OVER", 0, score, 0);
        popUp.panel->OpenPanel();
    }

    std::string ScoreText(const content::ui::PopUpPanel& popUp) const { return popUp.panel->LevelScore->text(); }

    // These pointers own nothing: the scene objects belong to the runtime and the clips to clips_.
    engine::Transform* canvas_ = nullptr;
    MusicManager* music_ = nullptr;
    engine::AudioClip* tally_ = nullptr;
    engine::AudioClip* limit_ = nullptr;
    engine::AudioClip* swoosh_ = nullptr;
    std::vector<std::unique_ptr<engine::AudioClip>> clips_;
};

// The lost game's score, as the game-over panel shows it and saves it.
TEST_F(LevelPanelManagerTest, LostGameShowsSmallScoresAtOnceCountsLargerOnesAndSavesThePoints) {
    // The two cases sit on either side of the limit: 100 is still shown at once, 101 is the first
    // score that counts. An empty expected text means that the label is not compared at that
    // moment.
    struct Case {
        int score;
        const char* shownAtOnce;   // the label right after the fill
        const char* shownAt0_6;    // 0.6 s later (the count has just begun)
        bool tallySound;
    } cases[] = {
        {100, "100", "100", false},
        {101, "", "", true},  // counted: "0" when the count starts, never 101 at once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // Saving adds to the stored total. Without this the second case would find 201, the 100 of
        // the first and its own 101.
        engine::Settings::DeleteKey(GlobalDeclarations::TotalPoints);
        content::ui::PopUpPanel popUp = LostPanel();
        Show(popUp, c.score);
        if (c.shownAtOnce[0] != '\0') {
            EXPECT_EQ(ScoreText(popUp), c.shownAtOnce);
        }
        // Says something different in each case: the small score must have put some text on the
        // label, and the counted one must not show its end value yet.
        EXPECT_NE(ScoreText(popUp), c.tallySound ? std::to_string(c.score) : "");
        // The points are saved at the fill, whether counted or not.
        EXPECT_EQ(OrvaneMissionManager::GetTotalPoints(), c.score);

        // The two steps reach 0.45 s and 0.55 s, just before and just after the half-second mark.
        StepSeconds(0.45, kFrame);
        EXPECT_EQ(Playing(tally_), 0) << "nothing plays before the half-second lead-in";
        StepSeconds(0.1, kFrame);
        EXPECT_EQ(Playing(tally_), c.tallySound ? 1 : 0);
        if (c.shownAt0_6[0] != '\0') {
            EXPECT_EQ(ScoreText(popUp), c.shownAt0_6);
        }
        if (c.tallySound) {
            // The count is only about 0.05 s old out of 1.5 s, so it has to be short of its goal.
            // The conversion also needs the label to hold a number by now.
            EXPECT_LT(std::stoi(ScoreText(popUp)), c.score);
        }

        // The count lasts the experience block's 1.5 s, then the sound stops.
        StepSeconds(1.6, kFrame);
        EXPECT_EQ(ScoreText(popUp), std::to_string(c.score));
        EXPECT_EQ(Playing(tally_), 0);
        // Each case ends by removing its panel, so a leftover count cannot play through the shared
        // music sources during the next one.
        engine::Object::Destroy(popUp.root);
        Step();
    }
}

TEST_F(LevelPanelManagerTest, AContinuedGameCountsOnFromTheFirstPanelAndTalliesOnlyTheNewPoints) {
    content::ui::PopUpPanel popUp = LostPanel();
    Show(popUp, 5000);
    StepSeconds(2.5, kFrame);
    EXPECT_EQ(ScoreText(popUp), "5000");
    EXPECT_EQ(OrvaneMissionManager::GetTotalPoints(), 5000);

    // The extra ball: the panel closes, play goes on, the panel comes back.
    popUp.panel->ClosePanel();
    // Twice the 0.25 s after which a closing panel is hidden.
    StepSeconds(0.5, kFrame);
    ASSERT_FALSE(popUp.root->activeSelf());
    // The fill gets the score of the whole game, not the gain. The panel remembers the 5000 it has
    // already tallied and saves 8000 - 5000 = 3000; adding the full score again would make 13000.
    Show(popUp, 8000);
    EXPECT_EQ(OrvaneMissionManager::GetTotalPoints(), 8000) << "only the 3,000 new points are added";
    EXPECT_EQ(popUp.panel->TalliedScore(), 8000);

    // The count runs from the first score, never below it once it has begun.
    StepSeconds(0.55, kFrame);
    const int early = std::stoi(ScoreText(popUp));
    EXPECT_GE(early, 5000);
    EXPECT_LT(early, 8000);
    StepSeconds(1.6, kFrame);
    EXPECT_EQ(ScoreText(popUp), "8000");
}

TEST_F(LevelPanelManagerTest, TheEndOfACountPunchesTheFontAndShowsTheNewBestOnlyForTheBest) {
    struct Case {
        int storedBest;
        bool newBest;
    } cases[] = {{0, true}, {900000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedBest);
        // Stored before the fill, which compares against it, and written anew in each case,
        // because the game before may have raised it to 4321.
        engine::Settings::SetInt(GlobalDeclarations::MaxScoreWithoutContinues, c.storedBest);
        content::ui::PopUpPanel popUp = LostPanel();
        const int size = popUp.panel->LevelScore->fontSize();
        Show(popUp, 4321);
        // Lead-in, count and a little more: at 2.1 s the punch is about six frames old and the
        // font still enlarged.
        StepSeconds(0.5 + 1.5 + 0.1, kFrame);
        EXPECT_GT(popUp.panel->LevelScore->fontSize(), size) << "the punch is under way";
        EXPECT_EQ(popUp.panel->HighScore->activeSelf(), c.newBest);
        StepSeconds(0.5, kFrame);
        // The size must come back exactly. A punch that left even one point behind would let the
        // score grow with every game.
        EXPECT_EQ(popUp.panel->LevelScore->fontSize(), size);
        if (c.newBest) {
            EXPECT_FLOAT_EQ(popUp.panel->HighScore->transform()->localScale().x, 1.0f);
        }
        engine::Object::Destroy(popUp.root);
        Step();
    }
}

TEST_F(LevelPanelManagerTest, ASecondFillDuringACountReplacesItAndStopsItsSound) {
    content::ui::PopUpPanel popUp = LostPanel();
    Show(popUp, 3000);
    StepSeconds(0.7, kFrame);
    ASSERT_EQ(Playing(tally_), 1);
    // Only the content is replaced here, the panel stays open. No frame is stepped before the next
    // check, so the old tally has to stop inside UpdateLevel itself.
    popUp.panel->UpdateLevel("GAME OVER", 0, 6000, 0);
    EXPECT_EQ(Playing(tally_), 0) << "the first count's sound goes with it";
    // The second count has a lead-in of its own, measured from the second fill, so its sound is
    // due only after another half second.
    StepSeconds(0.7, kFrame);
    EXPECT_EQ(Playing(tally_), 1) << "one sound, the second count's";
    StepSeconds(1.5, kFrame);
    EXPECT_EQ(ScoreText(popUp), "6000");
    EXPECT_EQ(Playing(tally_), 0);
}

// The extra ball taken while the score still counts: the panel goes, and
// the tally with it.
TEST_F(LevelPanelManagerTest, APanelClosedDuringItsCountStopsTheTallySound) {
    content::ui::PopUpPanel popUp = LostPanel();
    Show(popUp, 9000);
    StepSeconds(0.7, kFrame);
    ASSERT_EQ(Playing(tally_), 1);
    popUp.panel->ClosePanel();
    // Longer than the 0.25 s the panel needs to disappear, and much shorter than the rest of the
    // tally clip, so the silence is the panel's doing.
    StepSeconds(0.3, kFrame);
    ASSERT_FALSE(popUp.root->activeSelf());
    EXPECT_EQ(Playing(tally_), 0);
    StepSeconds(1.5, kFrame);
    EXPECT_EQ(Playing(limit_), 0) << "no finishing sound from a panel that is gone";
}

TEST_F(LevelPanelManagerTest, APanelReopenedWithinHalfItsClosingClipStaysUpWithItsNewContent) {
    content::ui::PopUpPanel popUp = LostPanel();
    // This kind shows its score without counting, which keeps the test to opening and closing
    // alone.
    popUp.panel->PopUpType = PopUpTypes::StartLevel;
    Show(popUp, 10);
    StepSeconds(0.5, kFrame);
    popUp.panel->ClosePanel();
    StepSeconds(0.1, kFrame);  // half the 0.5 s clip is 0.25 s
    Show(popUp, 20);
    // The hide asked for by the first close would have fallen due 0.15 s into this wait. Reopening
    // has to cancel it, or the panel would vanish with its new content.
    StepSeconds(1.0, kFrame);
    EXPECT_TRUE(popUp.root->activeSelf());
    EXPECT_EQ(ScoreText(popUp), "20");

    // Left closed, it goes after half its clip, in real time while frozen.
    popUp.panel->ClosePanel();
    // Looks at 0.2 s and then at 0.3 s, on both sides of the 0.25 s when the panel is hidden.
    StepSeconds(0.2, kFrame);
    EXPECT_TRUE(popUp.root->activeSelf());
    StepSeconds(0.1, kFrame);
    EXPECT_FALSE(popUp.root->activeSelf());
}

TEST_F(LevelPanelManagerTest, TheCloseCallbackStaysSetAndTheSwooshFollowsPlaySounds) {
    for (const bool playSounds : {true, false}) {
        SCOPED_TRACE(playSounds);
        content::ui::PopUpPanel popUp = LostPanel();
        popUp.panel->PopUpType = PopUpTypes::StartLevel;
        popUp.panel->PlaySounds = playSounds;
        int calls = 0;
        // Set once, before both rounds, so the second call proves that closing does not clear it.
        // The lambda refers to calls, and the panel is destroyed while that variable is still
        // alive.
        popUp.panel->CloseDialogCallback = [&calls](const std::string& text) {
            EXPECT_TRUE(text.empty());
            ++calls;
        };
        for (int round = 1; round <= 2; ++round) {
            // Silences what the round before left ringing, so that the count below sees only the
            // swoosh of this opening.
            for (const auto& source : music_->audios)
                if (engine::AudioSource* s = source.Get()) s->Stop();
            Show(popUp, 0);
            EXPECT_EQ(Playing(swoosh_), playSounds ? 1 : 0);
            StepSeconds(0.4, kFrame);
            popUp.panel->ClosePanel();
            // Checked without a step between, so the callback must run inside ClosePanel and not
            // when the panel has finished closing.
            EXPECT_EQ(calls, round);
            StepSeconds(0.4, kFrame);
        }
        engine::Object::Destroy(popUp.root);
        Step();
    }
}

TEST_F(LevelPanelManagerTest, TheOptionSetsFollowWhetherTheExtraBallWasTaken) {
    for (const bool taken : {false, true}) {
        // The fill picks the option set, so the flag has to be in place before Show.
        VideoReward::WatchedExtraBallVideo = taken;
        content::ui::PopUpPanel popUp = LostPanel();
        Show(popUp, 50);
        EXPECT_EQ(popUp.panel->GameOverVideoOptions->activeSelf(), !taken);
        EXPECT_EQ(popUp.panel->GameOverNoVideoOptions->activeSelf(), taken);
        if (!taken) {
            EXPECT_EQ(popUp.panel->VideoOptionsTitle->text(), "Do you want to play an extra ball?");
        }
        engine::Object::Destroy(popUp.root);
        Step();
    }
}

TEST_F(LevelPanelManagerTest, OtherPanelsShowTheScoreAtOnceAndSaveNothing) {
    for (const PopUpTypes type : {PopUpTypes::StartLevel, PopUpTypes::LevelWon}) {
        content::ui::PopUpPanel popUp = LostPanel();
        popUp.panel->PopUpType = type;
        // Far above the limit of 100, so a lost game would count this score up; these kinds must
        // not.
        Show(popUp, 12345);
        EXPECT_EQ(ScoreText(popUp), "12345");
        StepSeconds(2.5, kFrame);
        EXPECT_EQ(Playing(tally_), 0);
        EXPECT_EQ(OrvaneMissionManager::GetTotalPoints(), 0);
        EXPECT_EQ(LevelsMap::IsLevelPanelOpen, true);
        engine::Object::Destroy(popUp.root);
        Step();
    }
}

TEST_F(LevelPanelManagerTest, WonGameCountsItsCoinsAndShowsTheEarnedStars) {
    // This panel has no score label, badge, experience block or option sets, so the fill also has
    // to cope with those fields left empty.
    content::ui::PopUpPanel popUp = content::ui::BuildPopUpPanel(canvas_, "Won", "");
    LevelPanelManager* panel = popUp.panel;
    panel->PopUpType = PopUpTypes::LevelWon;
    panel->TextMeshLevelCoins = content::ui::AddLabel(
        content::ui::Element("Coins", popUp.box->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 90}), "", 60,
        engine::Color::White());
    engine::Image* stars[3];
    for (int i = 0; i < 3; ++i) stars[i] = Create("Star", popUp.box->transform())->AddComponent<engine::Image>();
    panel->Star1 = stars[0];
    panel->Star2 = stars[1];
    panel->Star3 = stars[2];

    struct StarCase {
        int count;
        bool earned[3];
        // The first star has no such field because its object stays active even with no stars
        // earned and is merely transparent. The other two are switched off as well.
        bool shown2, shown3;
    } starCases[] = {{0, {false, false, false}, false, false},
                     {2, {true, true, false}, true, false},
                     {3, {true, true, true}, true, true}};
    popUp.root->SetActive(true);
    for (const StarCase& c : starCases) {
        SCOPED_TRACE(c.count);
        // Each fill starts the coins afresh. The three follow one another without a step, so the
        // timing below runs from the last one and a single count reaches 40.
        panel->UpdateLevel("MISSION COMPLETE", c.count, 0, 40);
        for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(stars[i]->color().a, c.earned[i] ? 1.0f : 0.0f) << i;
        EXPECT_TRUE(stars[0]->gameObject()->activeSelf());
        EXPECT_EQ(stars[1]->gameObject()->activeSelf(), c.shown2);
        EXPECT_EQ(stars[2]->gameObject()->activeSelf(), c.shown3);
    }

    // "+ 0" a second in, then up to the coins over 1.5 s.
    StepSeconds(0.95, kFrame);
    EXPECT_EQ(panel->TextMeshLevelCoins->text(), "");
    StepSeconds(0.1, kFrame);
    const std::string early = panel->TextMeshLevelCoins->text();
    // rfind with position 0 matches only at the very start, so this is a prefix test; the number
    // begins two characters in.
    ASSERT_EQ(early.rfind("+ ", 0), 0u) << early;
    EXPECT_LT(std::stoi(early.substr(2)), 10);
    // Brings the time to 2.65 s, past the end of the count at 2.5 s.
    StepSeconds(1.6, kFrame);
    EXPECT_EQ(panel->TextMeshLevelCoins->text(), "+ 40");

    // The doubled coins half a second after the reward.
    panel->DuplicateCoinReward("80");
    StepSeconds(0.4, kFrame);
    EXPECT_EQ(panel->TextMeshLevelCoins->text(), "+ 40");
    StepSeconds(0.2, kFrame);
    EXPECT_EQ(panel->TextMeshLevelCoins->text(), "+ 80");
}

TEST_F(LevelPanelManagerTest, OnTheMapThePanelStopsTheScrollingAndGivesItBackASecondAfterClosing) {
    engine::GameObject* map = Create("Map");
    // The map's presence is what makes the panel take charge of the scrolling.
    map->AddComponent<LevelsMap>();
    MapCamera* camera = Create("MapCamera")->AddComponent<MapCamera>();
    content::ui::PopUpPanel popUp = LostPanel();
    popUp.panel->PopUpType = PopUpTypes::StartLevel;
    Show(popUp, 0);
    EXPECT_FALSE(camera->IsScrollEnabled);
    popUp.panel->ClosePanel();
    // The panel itself is hidden after about 0.25 s, so the rest of the wait has to go on without
    // an active panel. Scrolling is still off at 0.9 s and back at 1.1 s.
    StepSeconds(0.9, kFrame);
    EXPECT_FALSE(camera->IsScrollEnabled);
    StepSeconds(0.2, kFrame);
    EXPECT_TRUE(camera->IsScrollEnabled);
}

}  // namespace
}  // namespace orvane
