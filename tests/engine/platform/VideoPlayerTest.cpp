/*
 * Drives a VideoPlayer through its life by stepping the runtime in fixed slices and recording its
 * callbacks as strings. Preparing ends on a later step, not inside the call, and the clip then
 * runs on unscaled time. The order and the timestamps in the shared event list show when each
 * callback fired and that none fired twice.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/VideoPlayer.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::VideoPlayer;

class VideoPlayerTest : public testing_support::EngineTest {
protected:
    VideoPlayer* MakePlayer(double length, bool looping = false) {
        auto* player = Create("Intro")->AddComponent<VideoPlayer>();
        player->SetClip({"ORVANE", length});
        player->isLooping = looping;
        player->AddPrepareCompletedListener([this](VideoPlayer&) { events.push_back("prepared"); });
        player->AddFinishedListener([this](VideoPlayer& p) {
            // Whole milliseconds, rounded by adding 0.5 before the cast cuts off the fraction, so
            // 2.5 s reads as 2500.
            events.push_back("finished at " + std::to_string(static_cast<int>(rt().time().unscaledTime * 1000 + 0.5)));
            (void)p;
        });
        return player;
    }
    std::vector<std::string> events;
};

TEST_F(VideoPlayerTest, PrepareThenPlayRunsForTheClipsLengthInRealTime) {
    VideoPlayer* player = MakePlayer(2.0);
    Step(1, 0.25);
    player->Prepare();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_FALSE(player->cardVisible());
    Step(1, 0.25);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(events, std::vector<std::string>{"prepared"});

    // The intro plays while game time stands still.
    engine::Time::SetTimeScale(0.0f);
    // The clock stands at 0.5 s here, so a clip of 2 s ends at 2.5 s, which is the 2500 below.
    player->Play();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(player->cardVisible());
    EXPECT_EQ(player->titleText(), "ORVANE");
    Step(7, 0.25);  // 1.75 s of clip
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FLOAT_EQ(player->progress(), 0.875f);
    Step(1, 0.25);  // 2 s: the end
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(player->cardVisible());
    EXPECT_FLOAT_EQ(player->progress(), 1.0f);
    // Ten further steps would expose a repeated finish. They also bring the clock to 5 s, so the
    // replay of 2 s ends at 7000.
    Step(10, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "finished at 2500"}));  // once only

    // Playing again starts over.
    player->Play();
    Step(8, 0.25);
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "finished at 2500", "finished at 7000"}));
}

TEST_F(VideoPlayerTest, PlayWithoutPrepareLoopsPausesAndStops) {
    VideoPlayer* player = MakePlayer(0.5, true);
    player->Play();
    EXPECT_FALSE(player->isPlaying());  // preparing first
    Step(1, 0.125);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_TRUE(player->isPlaying());
    // The clip started when preparing ended at 0.125 s. Eight steps add 1 s, twice its length of
    // 0.5 s, hence the ends at 625 and 1125.
    Step(8, 0.125);  // two ends of a looping clip
    EXPECT_EQ(events, (std::vector<std::string>{"prepared", "finished at 625", "finished at 1125"}));
    EXPECT_TRUE(player->isPlaying());

    player->Pause();
    const double held = player->time();
    Step(5, 0.125);
    EXPECT_EQ(player->time(), held);
    EXPECT_TRUE(player->cardVisible());

    // Disabling stops the clip and drops the preparation.
    player->SetEnabled(false);
    EXPECT_FALSE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->time(), 0.0);
    // Still the same three events: being disabled does not count as finishing.
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(VideoPlayerTest, PlayOnAwakeAndHandlersThatThrow) {
    auto* object = Create("Intro");
    // Kept inactive while the player is set up, so playOnAwake and the clip are in place before
    // activation.
    object->SetActive(false);
    auto* player = object->AddComponent<VideoPlayer>();
    player->playOnAwake = true;
    player->SetClip({"TITLE", 0.2});
    player->AddFinishedListener([](VideoPlayer&) { throw std::runtime_error("handler bug"); });
    object->SetActive(true);
    // 0.4 s covers the preparing step and the 0.2 s clip, with a step to spare. The handler's
    // exception does not escape Step, and the player still stops.
    Step(4, 0.1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(LogContains("handler bug"));
}

}  // namespace
