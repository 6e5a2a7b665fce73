/*
 * Exercises MusicManager, which plays effects through a ring of AudioSources, holds some sounds
 * back for a short window of game time, and switches and re-pitches the music objects. A typical
 * test fills a manager on an inactive object with clips owned by the fixture, wakes it, calls an
 * operation and asks the ring which clips are playing. The manager holds a static Instance and
 * static hooks to the board, so the fixture resets the statics around each test. The last test
 * takes the manager from its registered template instead and checks that its clips and music
 * objects are wired.
 */
#include "game/core/MusicManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "game/core/GameplayMusicManager.h"
#include "game/core/GlobalDeclarations.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using engine::AudioClip;
using engine::AudioSource;
using DeathType = GlobalDeclarations::DeathType;
using InvaderType = GlobalDeclarations::InvaderType;

// Low-rate clips keep the fixtures small; five seconds outlast every test step.
constexpr int kRate = 8000;

// Exposes the base's handle list, to see what a long session leaves in it.
class HandleCountingMusicManager : public MusicManager {
public:
    // The pointer to the list can be null, which counts as no handles.
    std::size_t HandleCount() const { return _coroutineHandles ? _coroutineHandles->size() : 0; }
};

class MusicManagerTest : public testing_support::EngineTest {
protected:
    // Instance has to be empty before a test makes its manager: while an earlier manager is held
    // there, a later one destroys its own object.
    void SetUp() override {
        MusicManager::ResetStatics();
        GameplayMusicManager::ResetStatics();
        GlobalDeclarations::ResetStatics();
    }
    // The base goes down first, so scene objects still find the statics as the test left them. The
    // clips are members of the fixture and outlive both steps.
    void TearDown() override {
        EngineTest::TearDown();
        MusicManager::ResetStatics();
        GameplayMusicManager::ResetStatics();
    }

    // Builds a clip of constant samples; five seconds at kRate make 40000 frames. The fixture
    // keeps ownership and hands out a raw pointer, which stays valid when clips_ grows because
    // only the unique_ptr moves.
    AudioClip* NewClip(const std::string& name, float seconds = 5.0f) {
        const auto frames = static_cast<std::size_t>(seconds * kRate);
        clips_.push_back(std::make_unique<AudioClip>(name, std::vector<float>(frames, 0.1f), 1, kRate));
        return clips_.back().get();
    }
    // The clips are named stem0, stem1 and so on, and the list holds borrowed pointers that clips_
    // owns.
    std::vector<AudioClip*> NewFamily(const std::string& stem, int count) {
        std::vector<AudioClip*> family;
        for (int i = 0; i < count; ++i) family.push_back(NewClip(stem + std::to_string(i)));
        return family;
    }

    // Wakes a manager the way a scene does: its values set before it wakes.
    template <class T = MusicManager>
    T* MakeManager(const std::function<void(T&)>& setup = {}) {
        engine::GameObject* object = Create("MusicManager");
        // On an inactive object the manager does not wake when it is added. It wakes at
        // SetActive(true) below, by which time setup has chosen the ring, the clips and the music
        // objects that it reads at that point.
        object->SetActive(false);
        auto* manager = object->AddComponent<T>();
        // An empty std::function tests as false, and calling one would throw.
        if (setup) setup(*manager);
        object->SetActive(true);
        return manager;
    }

    // A music object carrying a looping source, as the scene gives them.
    engine::GameObject* MakeMusicObject(const std::string& name, AudioClip* clip) {
        engine::GameObject* object = Create(name);
        auto* source = object->AddComponent<AudioSource>();
        source->SetLoop(true);
        source->SetClip(clip);
        return object;
    }

    // The result is in ring order, not in the order the sounds were started, so after the ring has
    // wrapped round the newest clip can come first. Empty references in the ring are skipped.
    static std::vector<AudioClip*> PlayingClips(const MusicManager& manager) {
        std::vector<AudioClip*> playing;
        for (const auto& source : manager.audios)
            if (source && source->isPlaying()) playing.push_back(source->clip());
        return playing;
    }
    // Works through StopSound, which does nothing while the manager is muted, so it is only useful
    // on a manager that is not paused.
    static void Silence(MusicManager& manager) {
        for (int i = 0; i < static_cast<int>(manager.audios.size()); ++i) manager.StopSound(i);
    }

    std::vector<std::unique_ptr<AudioClip>> clips_;
};

// The sources are handed out as 0, 1, 2 and then 0 again, whether or not the sound on source 0 has
// finished. The first clip lasts five seconds and is only half a second in when the fourth one
// takes its place.
TEST_F(MusicManagerTest, RingTakesSourcesInTurnAndCutsTheOldestVoice) {
    MusicManager* manager = MakeManager();
    ASSERT_EQ(manager->audios.size(), 3u);
    AudioClip* first = NewClip("first");
    AudioClip* second = NewClip("second");
    AudioClip* third = NewClip("third");
    AudioClip* fourth = NewClip("fourth");

    EXPECT_EQ(manager->PlaySound(first, 0.0f, 1.0f, 1.0f), 0);
    EXPECT_EQ(manager->PlaySound(second, 0.0f, 0.7f, 1.5f), 1);
    EXPECT_EQ(manager->PlaySound(third, 0.0f, 1.0f, 1.0f), 2);
    // Moves the first sound on to about 0.5 s, so a time below 0.1 on the reused source proves
    // that it was restarted.
    StepSeconds(0.5);
    EXPECT_EQ(manager->PlaySound(fourth, 0.0f, 1.0f, 1.0f), 0);

    // The fourth effect took the first one's source and started from the top.
    AudioSource* reused = manager->audios[0].Get();
    EXPECT_EQ(reused->clip(), fourth);
    EXPECT_TRUE(reused->isPlaying());
    EXPECT_LT(reused->time(), 0.1f);
    EXPECT_EQ(PlayingClips(*manager), (std::vector<AudioClip*>{fourth, second, third}));
    EXPECT_FLOAT_EQ(manager->audios[1]->volume(), 0.7f);
    EXPECT_FLOAT_EQ(manager->audios[1]->pitch(), 1.5f);
}

TEST_F(MusicManagerTest, MissingClipsAndMutingPlayNothing) {
    MusicManager* manager = MakeManager();
    AudioClip* clip = NewClip("clip");

    // A missing clip gives 0, the same number as a sound placed on the first source, and so does a
    // muted call further down. The index alone therefore does not tell whether something is
    // playing, which is why the log and the ring are checked too.
    EXPECT_EQ(manager->PlaySound(nullptr, 0.0f, 1.0f, 1.0f), 0);
    EXPECT_TRUE(LogContains("Tried to play missing sound"));
    EXPECT_TRUE(PlayingClips(*manager).empty());

    const int playing = manager->PlaySound(clip, 0.0f, 1.0f, 1.0f);
    // Muting blocks new sounds and StopSound but does not end what is already playing.
    manager->SetPause(true);
    EXPECT_FALSE(manager->IsPlaying());
    EXPECT_EQ(manager->PlaySound(NewClip("muted"), 0.0f, 1.0f, 1.0f), 0);
    // Muted, StopSound leaves the playing effect alone.
    manager->StopSound(playing);
    EXPECT_EQ(PlayingClips(*manager), std::vector<AudioClip*>{clip});

    manager->SetPause(false);
    // Indices below zero or past the end of the three sources are ignored, and the playing clip
    // goes on.
    manager->StopSound(-1);
    manager->StopSound(7);
    EXPECT_EQ(PlayingClips(*manager), std::vector<AudioClip*>{clip});
    manager->StopSound(playing);
    EXPECT_TRUE(PlayingClips(*manager).empty());
}

// A gate closes when one of these sounds plays and opens again once its window of game time has
// passed. Each case tries the gate four times: at once, after a pause, at 0.6 of the window and at
// 1.2 times the window. Only the last try may add a sound.
TEST_F(MusicManagerTest, RateLimitedSoundsPlayOncePerWindowOfGameTime) {
    struct Case {
        const char* name;
        // This call closes the gate and the next one tries it. They differ where one gate covers
        // several sounds: flipper up blocks flipper down, and glass clip 0 blocks glass clip 1.
        std::function<void(MusicManager&)> first;
        std::function<void(MusicManager&)> again;
        // Length of the gate in seconds of game time.
        double window;
    };
    const std::vector<Case> cases = {
        {"flipper up then down", [](MusicManager& m) { m.PlayFlipperUp(); },
         [](MusicManager& m) { m.PlayFlipperDown(); }, 0.033},
        {"ball jump", [](MusicManager& m) { m.PlayBallJump(); }, [](MusicManager& m) { m.PlayBallJump(); }, 0.2},
        {"wall", [](MusicManager& m) { m.PlayHitWallSound(0.8f); }, [](MusicManager& m) { m.PlayHitWallSound(1.0f); },
         0.2},
        {"thud", [](MusicManager& m) { m.PlayImpactThud(0.9f); }, [](MusicManager& m) { m.PlayImpactThud(0.9f); },
         0.4},
        {"border laser", [](MusicManager& m) { m.PlayBorderLaserHit(0.5f); },
         [](MusicManager& m) { m.PlayBorderLaserHit(0.5f); }, 0.15},
        {"glass", [](MusicManager& m) { m.PlayHitGlassSound(0); }, [](MusicManager& m) { m.PlayHitGlassSound(1); },
         0.2},
        {"ball hits flipper", [](MusicManager& m) { m.PlayHitFlipperSound(0.8f); },
         [](MusicManager& m) { m.PlayHitFlipperSound(0.8f); }, 0.2},
        {"metal", [](MusicManager& m) { m.PlayHitMetalSound(0); }, [](MusicManager& m) { m.PlayHitMetalSound(0); },
         0.2},
        {"xylophone", [](MusicManager& m) { m.PlayXylophoneSound(0, 1.0f, false); },
         [](MusicManager& m) { m.PlayXylophoneSound(1, 1.0f, false); }, 0.12},
    };
    // The frame has to be short against the narrowest window. For 0.033 s, 0.6 of the window is
    // about 0.02 s or four frames, and twice that is about 0.04 s or eight frames, so the two
    // checks fall on either side of the end.
    const double frame = 0.005;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left in the statics, so this case's manager becomes the
        // Instance and does not destroy itself as a later copy.
        MusicManager::ResetStatics();
        MusicManager* manager = MakeManager({[this](MusicManager& m) {
            m.SoundBufferSize = 8;
            m.audioClipGameFlipperUp = NewClip("up");
            m.audioClipGameFlipperDown = NewClip("down");
            m.audioClipGameBallJump = NewClip("jump");
            m.ballHitsWall = NewFamily("wall", 3);
            m.ImpactThud = NewClip("thud");
            m.BorderLaserSounds = NewFamily("laser", 3);
            m.BallHitsGlass = NewFamily("glass", 3);
            m.BallHitsFlipper = NewClip("flipper");
            m.BallHitsMetal = NewFamily("metal", 3);
            m.XylophoneNotes = NewFamily("note", 8);
        }});

        c.first(*manager);
        c.again(*manager);
        EXPECT_EQ(PlayingClips(*manager).size(), 1u) << "the gate let a second sound through at once";

        // Paused, real time passes but the gate stays down.
        engine::Time::SetTimeScale(0.0f);
        // One second is longer than the longest window, 0.4 s, so a gate that ran on real time
        // would be open by now.
        StepSeconds(1.0, frame);
        c.again(*manager);
        EXPECT_EQ(PlayingClips(*manager).size(), 1u) << "the gate reopened while the game was paused";

        engine::Time::SetTimeScale(1.0f);
        StepSeconds(c.window * 0.6, frame);
        c.again(*manager);
        EXPECT_EQ(PlayingClips(*manager).size(), 1u) << "the gate reopened early";

        // Together with the stretch above this makes 1.2 windows since the sound that played. The
        // refused calls in between must not restart the window: if they did, only 0.6 of it would
        // have passed here and the next call would be refused.
        StepSeconds(c.window * 0.6, frame);
        c.again(*manager);
        EXPECT_EQ(PlayingClips(*manager).size(), 2u) << "the gate did not reopen after its window";

        // Destruction takes effect with the step that follows, so the old manager is gone before
        // the next case wakes its own.
        engine::Destroy(manager->gameObject());
        Step(1, frame);
    }
}

TEST_F(MusicManagerTest, XylophoneForcePlaysThroughTheGateAndBadNotesPlayNothing) {
    std::vector<AudioClip*> notes = NewFamily("note", 3);
    MusicManager* manager = MakeManager({[&](MusicManager& m) {
        m.SoundBufferSize = 8;
        m.XylophoneNotes = notes;
    }});

    EXPECT_TRUE(manager->PlayXylophoneSound(0, 1.2f, false));
    EXPECT_FALSE(manager->PlayXylophoneSound(1, 1.2f, false));
    // The last argument forces the note past the closed gate. The refused note 1 took no source
    // from the ring, so the forced one lands on source 1, whose pitch is read below.
    EXPECT_TRUE(manager->PlayXylophoneSound(2, 1.3f, true));
    EXPECT_EQ(PlayingClips(*manager), (std::vector<AudioClip*>{notes[0], notes[2]}));
    EXPECT_FLOAT_EQ(manager->audios[1]->pitch(), 1.3f);

    // A note the scene does not have: logged, nothing plays, the gate stays up.
    StepSeconds(0.2);
    // The 0.2 s just stepped is longer than the 0.12 s window, so the gate is open and the
    // refusals that follow are due to the note numbers alone.
    Silence(*manager);
    EXPECT_FALSE(manager->PlayXylophoneSound(3, 1.0f, false));
    EXPECT_FALSE(manager->PlayXylophoneSound(-1, 1.0f, true));
    EXPECT_TRUE(LogContains("Tried to play missing sound"));
    EXPECT_TRUE(PlayingClips(*manager).empty());
    // Succeeds because the bad notes, forced or not, did not close the gate.
    EXPECT_TRUE(manager->PlayXylophoneSound(1, 1.0f, false));
}

TEST_F(MusicManagerTest, GlassAndMetalIndicesOutsideTheirFamiliesPlayNothing) {
    MusicManager* manager = MakeManager({[this](MusicManager& m) {
        m.BallHitsGlass = NewFamily("glass", 2);
        m.BallHitsMetal = NewFamily("metal", 2);
    }});
    // With two clips in each family, 0 and 1 are valid. Index 2 is just past the end and -1 lies
    // before the start, so both bounds are covered.
    manager->PlayHitGlassSound(2);
    manager->PlayHitMetalSound(-1);
    EXPECT_TRUE(PlayingClips(*manager).empty());
    EXPECT_TRUE(LogContains("Tried to play missing sound"));
    // Neither gate was lowered by the bad calls.
    manager->PlayHitGlassSound(1);
    manager->PlayHitMetalSound(1);
    EXPECT_EQ(PlayingClips(*manager), (std::vector<AudioClip*>{manager->BallHitsGlass[1], manager->BallHitsMetal[1]}));
}

// Every one-clip operation against the field it plays and its volume.
struct OneClip {
    // Serves as clip name, failure trace and the name passed to CallMethod, so it has to match the
    // method name exactly.
    const char* op;
    // Null where the operation returns an int and so does not fit this pointer type.
    void (MusicManager::*play)();
    // A pointer to a data member, so the same row can fill the field on one manager and read it on
    // another.
    AudioClip* MusicManager::*field;
    float volume;
};

// A new one-clip operation needs a row here. Both the volume test and the template test walk this
// table, so one row covers the played clip, its volume and its presence in the template.
const std::vector<OneClip>& OneClipOperations() {
    // Built on the first call and kept for the rest of the process, so callers can hold the
    // returned reference.
    static const std::vector<OneClip> table = {
        {"PlayLaserHit", &MusicManager::PlayLaserHit, &MusicManager::audioClipGameHitLaser, 0.5f},
        {"PlayGrabEnergySound", &MusicManager::PlayGrabEnergySound, &MusicManager::audioClipGrabEnergy, 0.1f},
        {"PlayHitTarget", &MusicManager::PlayHitTarget, &MusicManager::audioClipGameHitTarget, 1.0f},
        {"PlayTimeUp", &MusicManager::PlayTimeUp, &MusicManager::TimeUp, 1.0f},
        {"PlayBallPowerUp", &MusicManager::PlayBallPowerUp, &MusicManager::PowerUpBall, 1.0f},
        {"PlayBallFly", &MusicManager::PlayBallFly, &MusicManager::BallFly, 1.0f},
        {"PlayLaserHitBall", &MusicManager::PlayLaserHitBall, &MusicManager::audioClipGameBallHitLaser, 1.0f},
        {"PlaySlingshot", &MusicManager::PlaySlingshot, &MusicManager::audioClipGameHitSlingshot, 1.0f},
        {"PlayStarCollect", &MusicManager::PlayStarCollect, &MusicManager::audioClipGameStarCollect, 1.0f},
        {"PlayNukeSound", &MusicManager::PlayNukeSound, &MusicManager::audioClipGameNuke, 1.0f},
        {"PlayStarExplosionSound", &MusicManager::PlayStarExplosionSound, &MusicManager::audioClipGameStarExplosion,
         1.0f},
        {"PlayLightExplosionSound", &MusicManager::PlayLightExplosionSound,
         &MusicManager::audioClipGameLightExplosion, 1.0f},
        {"PlayMiniPlungerHitsBall", &MusicManager::PlayMiniPlungerHitsBall, &MusicManager::MiniPlungerHitsBall, 1.0f},
        {"PlayIceBreakingSound", &MusicManager::PlayIceBreakingSound, &MusicManager::iceBreaks, 1.0f},
        {"PlayBurnSound", &MusicManager::PlayBurnSound, &MusicManager::audioClipBurn, 1.0f},
        {"PlayAsteroidExplosionSound", &MusicManager::PlayAsteroidExplosionSound, &MusicManager::AsteroidHit, 1.0f},
        {"PlayRockHitSound", &MusicManager::PlayRockHitSound, &MusicManager::BallHitsRock, 1.0f},
        {"PlayBallLostSound", &MusicManager::PlayBallLostSound, &MusicManager::BallLost, 1.0f},
        {"PlayCabinDoorSound", &MusicManager::PlayCabinDoorSound, &MusicManager::CabinDoorSound, 1.0f},
        {"PlayCoinReceivedSound", &MusicManager::PlayCoinReceivedSound, &MusicManager::CoinReceived, 1.0f},
        {"PlayCoinsClangingSound", &MusicManager::PlayCoinsClangingSound, &MusicManager::CoinsClanging, 1.0f},
        {"PlayMissileReady", &MusicManager::PlayMissileReady, &MusicManager::MissileReady, 1.0f},
        {"PlayButtonPressedSound", &MusicManager::PlayButtonPressedSound, &MusicManager::ButtonPressedSound, 1.0f},
        {"PlayBigButtonPressedSound", &MusicManager::PlayBigButtonPressedSound, &MusicManager::BigButtonPressedSound,
         1.0f},
        {"PlayMenuSwooshSound", &MusicManager::PlayMenuSwooshSound, &MusicManager::MenuSwooshSound, 1.0f},
        {"PlayLevelUpSound", &MusicManager::PlayLevelUpSound, &MusicManager::LevelUp, 1.0f},
        {"PlayStartSound", &MusicManager::PlayStartSound, &MusicManager::PressStartSound, 1.0f},
        {"PlayActionNotAllowedSound", &MusicManager::PlayActionNotAllowedSound, &MusicManager::ActionNotAllowedSound,
         1.0f},
        {"PlayPathProgress", &MusicManager::PlayPathProgress, &MusicManager::PathProgressSound, 1.0f},
        {"PlayLevelReached", &MusicManager::PlayLevelReached, &MusicManager::LevelReachedSound, 1.0f},
        {"PlayRobotTalkSound", &MusicManager::PlayRobotTalkSound, &MusicManager::RobotTalkSound, 1.0f},
        {"PlayRobotAdvanceTextSound", &MusicManager::PlayRobotAdvanceTextSound, &MusicManager::RobotAdvanceText, 1.0f},
        {"PlayTutorialActionComplete", &MusicManager::PlayTutorialActionComplete,
         &MusicManager::TutorialActionComplete, 1.0f},
        {"PlayScoreLimitSound", &MusicManager::PlayScoreLimitSound, &MusicManager::ScoreLimitSound, 1.0f},
        {"PlayEquipItemSound", &MusicManager::PlayEquipItemSound, &MusicManager::EquipItem, 1.0f},
        {"PlayUnequipItemSound", &MusicManager::PlayUnequipItemSound, &MusicManager::UnEquipItem, 1.0f},
        {"PlayWormHit", &MusicManager::PlayWormHit, &MusicManager::WormVulnerable, 1.0f},
        {"PlayLiftOffSound", &MusicManager::PlayLiftOffSound, &MusicManager::LiftOffSound, 1.0f},
        {"PlayLowShortCircuit", &MusicManager::PlayLowShortCircuit, &MusicManager::LowShortCircuit, 1.0f},
        {"PlayLoudShortCircuit", &MusicManager::PlayLoudShortCircuit, &MusicManager::LoudShortCircuit, 1.0f},
        {"PlayStarRamp", &MusicManager::PlayStarRamp, &MusicManager::RampStarSound, 1.0f},
        {"PlayRainbowRoadActivationSound", &MusicManager::PlayRainbowRoadActivationSound,
         &MusicManager::RainbowRoadActivationSound, 1.0f},
        {"PlayBlockHitSound", &MusicManager::PlayBlockHitSound, &MusicManager::BlockHit, 1.0f},
        {"PlayObjectiveCompleteSound", &MusicManager::PlayObjectiveCompleteSound, &MusicManager::ObjectiveComplete,
         1.0f},
        {"PlayBalloonPop", &MusicManager::PlayBalloonPop, &MusicManager::BalloonPop, 1.0f},
        {"PlayPowerUpCharge", nullptr, &MusicManager::PowerUpCharge, 1.0f},
        {"PlayGlowingCharge", nullptr, &MusicManager::GlowingCharge, 1.0f},
        {"PlayScoreTallySound", nullptr, &MusicManager::ScoreTallySound, 1.0f},
    };
    return table;
}

TEST_F(MusicManagerTest, EachOperationPlaysItsOwnClipAtItsVolume) {
    MusicManager* manager = MakeManager({[this](MusicManager& m) {
        // Each field gets a clip of its own, so an operation that plays the wrong field shows up
        // as a different pointer.
        for (const OneClip& row : OneClipOperations()) m.*row.field = NewClip(row.op);
    }});
    for (const OneClip& row : OneClipOperations()) {
        SCOPED_TRACE(row.op);
        // Ends the previous row's sound; without this, several clips would be playing and the size
        // check below would fail.
        Silence(*manager);
        // Operations that return the ring index go through their named form.
        if (row.play) {
            (manager->*row.play)();
        } else {
            ASSERT_TRUE(manager->CallMethod(row.op));
        }
        const std::vector<AudioClip*> playing = PlayingClips(*manager);
        ASSERT_EQ(playing.size(), 1u);
        EXPECT_EQ(playing[0], manager->*row.field);
        // The ring moves on with each row, so the volume is read from whichever source is playing
        // rather than from a fixed index.
        for (const auto& source : manager->audios) {
            if (!source->isPlaying()) continue;
            EXPECT_FLOAT_EQ(source->volume(), row.volume);
        }
    }
}

TEST_F(MusicManagerTest, ChargeSoundsReturnTheirRingIndexForAnEarlyStop) {
    MusicManager* manager = MakeManager({[this](MusicManager& m) {
        m.PowerUpCharge = NewClip("charge");
        m.GlowingCharge = NewClip("glow");
        m.ScoreTallySound = NewClip("tally");
    }});
    // These operations return the index of the source they took, which is what lets a caller end a
    // sound early. On a fresh ring they get 0, 1 and 2, and stopping index 1 leaves the other two
    // playing.
    const int charge = manager->PlayPowerUpCharge();
    const int glow = manager->PlayGlowingCharge();
    const int tally = manager->PlayScoreTallySound();
    EXPECT_EQ((std::vector<int>{charge, glow, tally}), (std::vector<int>{0, 1, 2}));
    manager->StopSound(glow);
    EXPECT_EQ(PlayingClips(*manager), (std::vector<AudioClip*>{manager->PowerUpCharge, manager->ScoreTallySound}));
}

TEST_F(MusicManagerTest, DelayedEffectsWaitBeforeTheyStart) {
    MusicManager* manager = MakeManager({[this](MusicManager& m) {
        m.audioClipGameBallSpawn = NewClip("spawn");
        m.audioClipEnemySquish = NewClip("squish");
    }});
    manager->PlayBallSpawn(0.5f);
    manager->PlaySquishingSound(0.5f);
    StepSeconds(0.3);
    // A source that is waiting out its delay already counts as playing, so both clips are listed
    // at 0.3 s. Its position stays at 0 until the delay of 0.5 s is over.
    EXPECT_EQ(PlayingClips(*manager).size(), 2u);
    EXPECT_FLOAT_EQ(manager->audios[0]->time(), 0.0f);
    // Reaches 0.8 s in all, so the first clip should be about 0.3 s in.
    StepSeconds(0.5);
    EXPECT_GT(manager->audios[0]->time(), 0.1f);
    EXPECT_EQ(manager->audios[1]->clip(), manager->audioClipEnemySquish);
}

TEST_F(MusicManagerTest, DeathSoundsFollowTheKindOfDeath) {
    MusicManager* manager = MakeManager({[this](MusicManager& m) {
        m.MiniPlungerHitsBall = NewClip("plunger");
        m.audioClipBurn = NewClip("burn");
        m.audioClipGameLightExplosion = NewClip("explosion");
        m.iceBreaks = NewClip("ice");
    }});
    const struct {
        DeathType death;
        // Null marks a kind of death that plays nothing.
        AudioClip* expected;
    } cases[] = {
        {DeathType::NormalDeath, manager->MiniPlungerHitsBall}, {DeathType::DeathByFire, manager->audioClipBurn},
        {DeathType::Kamikaze, manager->audioClipGameLightExplosion}, {DeathType::DeathByIce, manager->iceBreaks},
        {DeathType::StarParticle, nullptr}, {DeathType::EndLevel, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.death));
        // Needed for the silent kinds above all: a sound left over from the row before would look
        // like one of their own.
        Silence(*manager);
        manager->PlayDeathSound(c.death, InvaderType::Pink);
        const std::vector<AudioClip*> playing = PlayingClips(*manager);
        EXPECT_EQ(playing, c.expected ? std::vector<AudioClip*>{c.expected} : std::vector<AudioClip*>{});
    }
}

TEST_F(MusicManagerTest, FamiliesDrawFromTheirClipsAndEmptyOnesStaySilent) {
    MusicManager* manager = MakeManager({[this](MusicManager& m) {
        m.SoundBufferSize = 8;
        m.KeySounds = NewFamily("key", 4);
        m.BumperSounds = NewFamily("balloon", 3);
    }});
    // The clip is drawn from the family, so the test asks only whether it belongs there and not
    // which one it is.
    auto isIn = [](const std::vector<AudioClip*>& family, AudioClip* clip) {
        return std::find(family.begin(), family.end(), clip) != family.end();
    };
    manager->PlayBumper();
    manager->PlaySoftBumper();
    manager->PlayBumperBalloon();
    ASSERT_EQ(PlayingClips(*manager).size(), 3u);
    EXPECT_TRUE(isIn(manager->KeySounds, manager->audios[0]->clip()));
    EXPECT_TRUE(isIn(manager->KeySounds, manager->audios[1]->clip()));
    EXPECT_FLOAT_EQ(manager->audios[1]->volume(), 0.6f);
    EXPECT_TRUE(isIn(manager->BumperSounds, manager->audios[2]->clip()));

    // Families the scene left empty: the five quiet ones say nothing.
    Silence(*manager);
    manager->PlaySmallSquishSound();
    manager->PlayGrabCoin();
    // PlayBumper and PlaySoftBumper both draw from KeySounds, so emptying it covers the two of
    // them.
    manager->KeySounds.clear();
    manager->PlayBumper();
    manager->PlaySoftBumper();
    EXPECT_TRUE(PlayingClips(*manager).empty());
    EXPECT_FALSE(LogContains("Tried to play missing sound"));
    // A wall family left empty is a missing clip.
    manager->PlayHitWallSound(1.0f);
    EXPECT_TRUE(LogContains("Tried to play missing sound"));
}

TEST_F(MusicManagerTest, PauseAndResumeReachEverySourceOfAGivenRing) {
    // A scene ring larger than SoundBufferSize: every source must pause.
    engine::GameObject* ringObject = Create("Ring");
    std::vector<engine::Ref<AudioSource>> ring;
    // A ring the manager builds itself has three sources by default. With four, a pause that
    // counted to that size would miss the last one, which is why source 3 is the one inspected at
    // the end.
    for (int i = 0; i < 4; ++i) {
        auto* source = ringObject->AddComponent<AudioSource>();
        // Keeps the sources silent until the manager starts them.
        source->SetPlayOnAwake(false);
        ring.emplace_back(source);
    }
    MusicManager* manager = MakeManager({[&](MusicManager& m) { m.audios = ring; }});
    EXPECT_EQ(manager->audios.size(), 4u) << "a given ring is kept";
    for (int i = 0; i < 4; ++i) manager->PlaySound(NewClip("effect"), 0.0f, 1.0f, 1.0f);
    ASSERT_EQ(PlayingClips(*manager).size(), 4u);

    manager->PauseAllGameSounds();
    EXPECT_TRUE(PlayingClips(*manager).empty());
    // A source that had kept running would be about 0.5 s in by the end of this, well above the
    // 0.05 allowed below.
    StepSeconds(0.5);
    manager->UnpauseAllGameSounds();
    EXPECT_EQ(PlayingClips(*manager).size(), 4u);
    // Resumed where they were held, not from the start.
    EXPECT_LT(ring[3]->time(), 0.05f);
}

TEST_F(MusicManagerTest, RollingSourceLoopsOnlyWhileABallRolls) {
    AudioClip* rollingClip = NewClip("rolling");
    MusicManager* manager = MakeManager({[&](MusicManager& m) { m.BallRolling = rollingClip; }});
    // Before the first frame there is no rolling source yet: nothing happens.
    manager->PlayBallRolling();
    manager->SetRollingProperties(0.5f, 0.5f);
    Step();

    // The rolling source appears during the first frame, so this search has to come after the
    // Step. It is recognised by its clip among all the AudioSources on the manager's object.
    AudioSource* rolling = nullptr;
    for (AudioSource* source : manager->gameObject()->GetComponents<AudioSource>())
        if (source->clip() == rollingClip) rolling = source;
    ASSERT_NE(rolling, nullptr);
    EXPECT_TRUE(rolling->loop());
    // The source starts out disabled, so a looping clip is not heard before a ball rolls.
    // PlayBallRolling switches it on and PauseRolling silences it again.
    EXPECT_FALSE(rolling->enabled());
    EXPECT_FLOAT_EQ(rolling->volume(), GlobalDeclarations::MinRollingSoundVolume);

    manager->PlayBallRolling();
    EXPECT_TRUE(rolling->isPlaying());
    manager->SetRollingProperties(0.7f, 0.65f);
    EXPECT_FLOAT_EQ(rolling->pitch(), 0.7f);
    EXPECT_FLOAT_EQ(rolling->volume(), 0.65f);
    manager->PauseRolling();
    EXPECT_FALSE(rolling->isPlaying());
    manager->SetRollingProperties(0.2f, 0.4f);
    EXPECT_TRUE(rolling->isPlaying()) << "setting the speed switches the rolling sound back on";
}

TEST_F(MusicManagerTest, MusicObjectsSwitchAsTheGameGoes) {
    engine::GameObject* level = Create("LevelMusic");
    engine::GameObject* gameplay = MakeMusicObject("Gameplay", NewClip("theme"));
    engine::GameObject* failed = MakeMusicObject("Failed", NewClip("failed"));
    // As children of the level music, both objects are cut off whenever that parent is inactive,
    // whatever their own flags say.
    gameplay->transform()->SetParent(level->transform());
    failed->transform()->SetParent(level->transform());
    MusicManager* manager = MakeManager({[&](MusicManager& m) {
        m.LevelMusic = level;
        m.GameplayMusicAudio = gameplay;
        m.MissionFailedAudio = failed;
        m.PlayLevelMusicOnLoad = false;
    }});
    EXPECT_FALSE(level->activeSelf()) << "PlayLevelMusicOnLoad decides at wake";
    EXPECT_FLOAT_EQ(gameplay->GetComponent<AudioSource>()->volume(), GlobalDeclarations::MainMusicBaseVolume);

    // activeSelf is an object's own flag and does not follow its parent. After StopLevelMusic the
    // gameplay object therefore still reads true, although its inactive parent keeps it from
    // playing.
    auto state = [&] { return std::vector<bool>{level->activeSelf(), gameplay->activeSelf(), failed->activeSelf()}; };
    manager->PlayLevelMusic();
    EXPECT_EQ(state(), (std::vector<bool>{true, true, false}));
    // Swaps the two children and leaves the parent on; RestoreLevelMusic swaps them back.
    manager->PlayMissionFailed();
    EXPECT_EQ(state(), (std::vector<bool>{true, false, true}));
    manager->RestoreLevelMusic();
    EXPECT_EQ(state(), (std::vector<bool>{true, true, false}));
    manager->StopLevelMusic();
    EXPECT_EQ(state(), (std::vector<bool>{false, true, false}));

    // Without a level music object PlayLevelMusic leaves everything as it is.
    manager->PlayMissionFailed();
    manager->LevelMusic.Reset();
    manager->PlayLevelMusic();
    manager->StopLevelMusic();
    // The level object was already off from StopLevelMusic, and PlayMissionFailed had swapped the
    // children. The two calls made after the Reset change none of this.
    EXPECT_EQ(state(), (std::vector<bool>{false, false, true}));
}

TEST_F(MusicManagerTest, MusicPitchFollowsBoardColourLevelAndRainbowMode) {
    int level = 0;
    bool rainbow = false;
    // The hooks capture the locals by reference, so the test can change the board level and the
    // mode between calls without installing them again.
    MusicManager::BoardBaseStateSource = [&] { return std::optional<int>(level); };
    MusicManager::RainbowBallsSource = [&] { return rainbow; };
    engine::GameObject* gameplay = MakeMusicObject("Gameplay", NewClip("theme"));
    // Set before the manager exists, so the pitch of 1 + 2 * 0.05 = 1.1 checked below can only
    // have been applied at wake.
    level = 2;
    MusicManager* manager = MakeManager({[&](MusicManager& m) { m.GameplayMusicAudio = gameplay; }});
    AudioSource* music = gameplay->GetComponent<AudioSource>();
    EXPECT_NEAR(music->pitch(), 1.1f, 1e-5f) << "the manager sets the pitch when it wakes";

    const struct {
        int level;
        bool rainbow;
        // Expected as 1 + 0.05 per level, plus 0.2 in rainbow mode: level 3 with rainbow gives 1 +
        // 0.15 + 0.2 = 1.35.
        float pitch;
    } cases[] = {{0, false, 1.0f}, {1, false, 1.05f}, {2, false, 1.1f}, {3, false, 1.15f},
                 {0, true, 1.2f},  {3, true, 1.35f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.rainbow ? " rainbow" : ""));
        level = c.level;
        rainbow = c.rainbow;
        // Moves the pitch away first. The restore must compute it afresh from level and mode; one
        // that did nothing would leave it 0.3 too high.
        manager->AddToLevelMusicPitch(0.3f);
        manager->RestoreLevelMusicPitch();
        EXPECT_NEAR(music->pitch(), c.pitch, 1e-5f);
    }

    // Rainbow mode adds to whatever the pitch is; without a board the pitch stays.
    level = 1;
    rainbow = false;
    manager->RestoreLevelMusicPitch();
    // Adds to the current pitch: level 1 has just given 1.05, and the increase of 0.2 makes 1.25.
    manager->AddToLevelMusicPitch(GlobalDeclarations::RainbowBallPitchIncrease);
    EXPECT_NEAR(music->pitch(), 1.25f, 1e-5f);
    // An empty optional means there is no board at the moment, while the null hook set further
    // down means that nobody supplies a level at all. Both must leave the pitch at 1.25 instead of
    // falling back to 1.
    MusicManager::BoardBaseStateSource = [] { return std::optional<int>(); };
    manager->RestoreLevelMusicPitch();
    EXPECT_NEAR(music->pitch(), 1.25f, 1e-5f);
    MusicManager::BoardBaseStateSource = nullptr;
    manager->RestoreLevelMusicPitch();
    EXPECT_NEAR(music->pitch(), 1.25f, 1e-5f);
}

TEST_F(MusicManagerTest, ALaterCopyDestroysItselfAndTheFirstKeepsPlaying) {
    // A Ref reads as null once its object is destroyed, which the check after the second load
    // depends on. A raw pointer would dangle there.
    engine::Ref<engine::GameObject> latest;
    // The builder runs on each load of the scene, so the second load makes a second manager while
    // the first one is still alive.
    rt().registry().AddScene("Board", [&latest] {
        engine::GameObject* object = engine::GameObject::Create("MusicManager");
        object->AddComponent<MusicManager>();
        latest = object;
    });
    ASSERT_TRUE(rt().LoadSceneNow("Board"));
    const engine::Ref<MusicManager> first = MusicManager::Instance;
    ASSERT_TRUE(first);
    // The clip lasts five seconds, so it must still be playing after the second load if the first
    // manager and its sources survive.
    const int index = first->PlaySound(NewClip("long"), 0.0f, 1.0f, 1.0f);
    Step();

    ASSERT_TRUE(rt().LoadSceneNow("Board"));
    // Gives the copy's destruction time to take effect before the reference is checked.
    Step();
    EXPECT_FALSE(latest) << "the copy destroys its own object";
    ASSERT_TRUE(first) << "the first manager survives the scene load";
    EXPECT_EQ(MusicManager::Instance, first);
    EXPECT_TRUE(first->audios[static_cast<std::size_t>(index)]->isPlaying());
}

TEST_F(MusicManagerTest, FlipperClicksLeaveNoHandlesBehind) {
    auto* manager = MakeManager<HandleCountingMusicManager>({[this](HandleCountingMusicManager& m) {
        m.audioClipGameFlipperUp = NewClip("up", 0.1f);
        m.audioClipGameFlipperDown = NewClip("down", 0.1f);
    }});
    // The 0.04 s between clicks is longer than the flipper gate of 0.033 s, so the clicks are not
    // refused. They come to 400 in all, and handles that stayed after their routine had ended
    // would pile up to a similar number.
    for (int i = 0; i < 200; ++i) {
        manager->PlayFlipperUp();
        StepSeconds(0.04, 0.01);
        manager->PlayFlipperDown();
        StepSeconds(0.04, 0.01);
    }
    // One handle is allowed, since the routine of the last click may still be listed.
    EXPECT_LE(manager->HandleCount(), 1u);
}

TEST_F(MusicManagerTest, TemplateMapsEveryClipToASynthesisedSound) {
    content::RegisterSounds(rt().registry());
    content::RegisterGameSounds(rt().registry());
    // The template is looked up by its path, so the two registrations above have to come first.
    const engine::Template* source = engine::Resources::Load("Managers/MusicManager");
    ASSERT_NE(source, nullptr);
    engine::GameObject* root = engine::Instantiate(*source);
    ASSERT_NE(root, nullptr);
    MusicManager* manager = root->GetComponent<MusicManager>();
    // Waking the instance must claim the static slot, which the fixture had cleared. A manager
    // that took itself for a copy would not be found here.
    ASSERT_EQ(MusicManager::Instance.Get(), manager);
    // A clip name without a registered sound leaves this message in the log.
    EXPECT_FALSE(LogContains("No sound named"));

    for (const OneClip& row : OneClipOperations()) EXPECT_NE(manager->*row.field, nullptr) << row.op;
    // These fields have no row in OneClipOperations, so they are listed by hand.
    for (AudioClip* MusicManager::*field :
         {&MusicManager::audioClipGameFlipperUp, &MusicManager::audioClipGameFlipperDown,
          &MusicManager::audioClipGameBallJump, &MusicManager::ImpactThud, &MusicManager::BallHitsFlipper,
          &MusicManager::audioClipEnemySquish, &MusicManager::audioClipGameBallSpawn,
          &MusicManager::audioClipGameHitSwitch, &MusicManager::BallRolling})
        EXPECT_NE(manager->*field, nullptr);
    const struct {
        const char* name;
        // Refers to the manager's own list, so the table is valid only while the manager lives.
        const std::vector<AudioClip*>& family;
    } families[] = {{"XylophoneNotes", manager->XylophoneNotes}, {"GrabCoinSound", manager->GrabCoinSound},
                    {"SmallSquishes", manager->SmallSquishes},   {"ballHitsWall", manager->ballHitsWall},
                    {"BallHitsGlass", manager->BallHitsGlass},   {"BallHitsMetal", manager->BallHitsMetal},
                    {"BumperSounds", manager->BumperSounds},     {"KeySounds", manager->KeySounds},
                    {"BorderLaserSounds", manager->BorderLaserSounds}};
    for (const auto& f : families) {
        // Checked separately, because the loop over the clips of an empty family would pass
        // without comparing anything.
        EXPECT_FALSE(f.family.empty()) << f.name;
        for (AudioClip* clip : f.family) EXPECT_NE(clip, nullptr) << f.name;
    }

    // The ring, and the music objects wired under the manager.
    EXPECT_EQ(manager->audios.size(), 3u);
    // An ASSERT, since the lines below dereference all three references.
    ASSERT_TRUE(manager->LevelMusic && manager->GameplayMusicAudio && manager->MissionFailedAudio);
    EXPECT_TRUE(manager->LevelMusic->activeSelf());
    EXPECT_FALSE(manager->MissionFailedAudio->activeSelf());
    EXPECT_NE(manager->MissionFailedAudio->GetComponent<AudioSource>()->clip(), nullptr);
    // The gameplay music object carries a manager of its own with its own static Instance, and
    // both ways of reaching it must lead to the same component.
    EXPECT_EQ(GameplayMusicManager::Instance.Get(), manager->GameplayMusicAudio->GetComponent<GameplayMusicManager>());
    EXPECT_EQ(manager->GameplayMusicAudio->GetComponent<GameplayMusicManager>()->GameplayThemes.size(), 3u);
}

}  // namespace
}  // namespace orvane
