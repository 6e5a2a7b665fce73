// The game's own sound recipes: each must build, be heard, start without a
// click and ring out before it ends; each music loop must sound through its
// end and join up smoothly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/SoundRecipe.h"
#include "tests/support/EngineTest.h"

namespace {

// Fixture that gives each test the game's own recipes in the runtime's registry, along with the
// library that makes clips out of them.
class SoundContentTest : public testing_support::EngineTest {
protected:
    // Puts recipes in the registry, not finished clips. A clip comes into being when a test asks
    // the library for it by name, so the name test below runs without synthesizing anything.
    void SetUp() override { content::RegisterSounds(rt().registry()); }
    engine::SoundLibrary& library() { return rt().Module<engine::AudioModule>().sounds(); }

    // Copies the whole clip into one interleaved buffer. The size is samples per channel times
    // channels: a stereo clip with samples() of 24000 needs 48000 values.
    static std::vector<float> Samples(const engine::AudioClip& clip) {
        std::vector<float> s(static_cast<std::size_t>(clip.samples() * clip.channels()));
        clip.GetData(s, 0);
        return s;
    }
};

// These names have three uses: the name test adds them to its list, the effects test leaves them
// out, and the loop test walks them. A looping sound left out of here would be judged as an
// effect, and would have to be short and quiet at its end.
const char* const kLoops[] = {"BallRolling",     "GameplayTheme1", "GameplayTheme2", "GameplayTheme3",
                              "BossBattleMusic", "MenuMusic",      "LevelMusic",     "MissionFailedMusic"};

// The comparison is between a std::string and a C string, so it goes by the text and not by the
// address of the literal.
bool IsLoop(const std::string& name) {
    return std::find_if(std::begin(kLoops), std::end(kLoops), [&](const char* l) { return name == l; }) !=
           std::end(kLoops);
}

// Looks up each name in the registry, so a renamed or dropped recipe shows up here by name.
TEST_F(SoundContentTest, EveryClipTheGameNamesHasARecipe) {
    std::vector<std::string> names = {"GameFlipperUp",
                                      "GameFlipperDown",
                                      "BallHitsFlipper",
                                      "GameBallJump",
                                      "ImpactThud",
                                      "GameHitSlingshot",
                                      "MiniPlungerHitsBall",
                                      "BlockHit",
                                      "GameHitTarget",
                                      "GameHitSwitch",
                                      "BallHitsRock",
                                      "AsteroidHit",
                                      "GameHitLaser",
                                      "GameBallHitLaser",
                                      "CoinReceived",
                                      "CoinsClanging",
                                      "GrabEnergy",
                                      "GameStarCollect",
                                      "RampStarSound",
                                      "GameStarExplosion",
                                      "PowerUpBall",
                                      "BalloonPop",
                                      "EnemySquish",
                                      "GameBallSpawn",
                                      "BallLost",
                                      "BallFly",
                                      "PowerUpCharge",
                                      "GlowingCharge",
                                      "MissileReady",
                                      "TimeUp",
                                      "GameNuke",
                                      "GameLightExplosion",
                                      "Burn",
                                      "IceBreaks",
                                      "WormVulnerable",
                                      "LowShortCircuit",
                                      "LoudShortCircuit",
                                      "ButtonPressedSound",
                                      "BigButtonPressedSound",
                                      "MenuSwooshSound",
                                      "ActionNotAllowedSound",
                                      "EquipItem",
                                      "UnEquipItem",
                                      "PathProgressSound",
                                      "LevelUp",
                                      "PressStartSound",
                                      "LevelReachedSound",
                                      "TutorialActionComplete",
                                      "ObjectiveComplete",
                                      "ScoreLimitSound",
                                      "ScoreTallySound",
                                      "RainbowRoadActivationSound",
                                      "RobotTalkSound",
                                      "RobotAdvanceText",
                                      "CabinDoorSound",
                                      "LiftOffSound"};
    // The loops join the same list, so one check covers effects and music alike.
    names.insert(names.end(), std::begin(kLoops), std::end(kLoops));
    // The families the game draws from at random or by index.
    const std::pair<const char*, int> families[] = {{"KeySound", 4},      {"BumperSound", 3},   {"BallHitsWall", 3},
                                                    {"BallHitsMetal", 3}, {"BallHitsGlass", 3}, {"BorderLaser", 3},
                                                    {"GrabCoin", 3},      {"SmallSquish", 3},   {"XylophoneNote", 8}};
    // Numbering starts at 1, with no padding: KeySound with a count of 4 gives KeySound1 to
    // KeySound4, and there is no KeySound0.
    for (const auto& [family, count] : families)
        for (int i = 1; i <= count; ++i) names.push_back(family + std::to_string(i));
    // EXPECT lets the loop go on after a miss, so a single run reports all the absent names.
    for (const std::string& name : names) EXPECT_NE(rt().registry().Find<engine::SoundRecipe>(name), nullptr) << name;
}

// Takes its names from the registry and not from the list above, so a newly registered effect is
// checked without being added to this test.
TEST_F(SoundContentTest, EffectsAreHeardStartCleanlyAndRingOutInTime) {
    for (const std::string& name : rt().registry().Names<engine::SoundRecipe>()) {
        if (IsLoop(name)) continue;
        SCOPED_TRACE(name);
        // Builds the clip from its recipe. The ASSERT on the next line is needed because the
        // pointer is dereferenced straight after; it ends the whole test, so names after a failed
        // one are not checked in that run.
        const engine::AudioClip* clip = library().Clip(name);
        ASSERT_NE(clip, nullptr);
        EXPECT_LT(clip->length(), 2.5f);
        const std::vector<float> s = Samples(*clip);
        // Peak is the largest distance from zero in either direction, taken over all channels
        // together. It must lie above 0.3 to be heard and may not pass 1.0, which is full scale.
        float peak = 0.0f;
        for (float v : s) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 1.0f);
        // A wave that begins far from zero jumps there from silence, and that jump is the click.
        EXPECT_LT(std::fabs(s.front()), 0.05f);
        // The last 20 ms are quiet: the clip is long enough for its sound.
        float tail = 0.0f;
        // At 48000 samples a second, 960 values are 20 ms of one channel.
        for (std::size_t i = s.size() - 960; i < s.size(); ++i) tail = std::max(tail, std::fabs(s[i]));
        // The limit is relative to the clip's own peak: with a peak of 0.5 the tail must stay
        // below 0.1.
        EXPECT_LT(tail, 0.2f * peak);
    }
}

// Judges the seam of each loop against the clip's own waveform instead of a fixed limit, since a
// bright sound has larger steps between samples than a dull one.
TEST_F(SoundContentTest, LoopsJoinWithoutAJump) {
    for (const char* name : kLoops) {
        SCOPED_TRACE(name);
        const engine::AudioClip* clip = library().Clip(name);
        ASSERT_NE(clip, nullptr);
        const std::vector<float> s = Samples(*clip);
        const int ch = clip->channels();
        float largestStep = 0.0f, peak = 0.0f;
        // Starts one frame in, so that going back by the channel count finds the previous sample
        // of the same channel. In stereo, s[2] is compared with s[0] and s[3] with s[1];
        // neighbouring values would mix left and right.
        for (std::size_t i = static_cast<std::size_t>(ch); i < s.size(); ++i) {
            largestStep = std::max(largestStep, std::fabs(s[i] - s[i - static_cast<std::size_t>(ch)]));
            peak = std::max(peak, std::fabs(s[i]));
        }
        EXPECT_GT(peak, 0.3f);
        // Still sounding at the very end: not faded out like an effect.
        float end = 0.0f;
        // Looks at the last 16 frames over all channels, which is 32 values in stereo. That is
        // only a third of a millisecond at 48000 samples a second, so a low note may be near a
        // zero crossing there, and the limit below is far under the one for the peak.
        for (std::size_t i = s.size() - 16 * static_cast<std::size_t>(ch); i < s.size(); ++i)
            end = std::max(end, std::fabs(s[i]));
        EXPECT_GT(end, 0.005f);
        for (int c = 0; c < ch; ++c) {
            // Difference between the first and the last sample of channel c, which meet when the
            // loop wraps. In stereo, channel 0 ends at size - 2 and channel 1 at size - 1.
            const float join =
                std::fabs(s[static_cast<std::size_t>(c)] - s[s.size() - static_cast<std::size_t>(ch - c)]);
            // The wrap may step as far as the steepest step already inside the clip, but no
            // further.
            EXPECT_LE(join, largestStep);
        }
    }
}

}  // namespace
