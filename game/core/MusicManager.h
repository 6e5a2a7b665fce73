#pragma once
// The game's sound manager: effect clips on a small ring of audio sources,
// rate limits on the noises a rolling ball sets off many times a second, one
// looping source for the rolling ball, and the music objects (level music,
// gameplay music, mission failed) with the gameplay music's volume and pitch.
//
// One manager survives scene loads; a copy that wakes later destroys its own
// object. Other objects reach it through Instance.
//
// A new effect takes the next ring source, so with the ring of three a fourth
// effect cuts off the oldest one. A rate-limited sound lowers its gate when it
// plays and a delayed call raises it again in game time: while the game is
// paused a lowered gate stays down.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace orvane {

class MusicManager : public VantorBehaviour2D {
public:
    static engine::Ref<MusicManager> Instance;

    // Where the music pitch reads the board from. The board state manager
    // installs the first (its colour level, or nothing while it is absent) and
    // the ball generator the second (whether the balls are rainbow balls); an
    // empty source reads as no board state manager and as no rainbow.
    static std::function<std::optional<int>()> BoardBaseStateSource;
    static std::function<bool()> RainbowBallsSource;

    static void ResetStatics();

    // ---- Scene values -------------------------------------------------------
    // Music objects switched on and off; the volume and pitch operations act
    // on the audio source of GameplayMusicAudio.
    engine::Ref<engine::GameObject> LevelMusic;
    engine::Ref<engine::GameObject> MissionFailedAudio;
    engine::Ref<engine::GameObject> GameplayMusicAudio;
    bool PlayLevelMusicOnLoad = false;
    // Effect sources made when the manager wakes with no ring of its own.
    std::int32_t SoundBufferSize = 3;
    // The ring of effect sources; a scene may give it.
    std::vector<engine::Ref<engine::AudioSource>> audios;
    // False while effects are muted (SetPause); others write it directly too.
    bool isPlaying = true;

    // ---- Clips (assets: they live as long as the runtime) -------------------
    engine::AudioClip* audioClipGameFlipperUp = nullptr;
    engine::AudioClip* audioClipGameFlipperDown = nullptr;
    engine::AudioClip* audioClipGameBallJump = nullptr;
    engine::AudioClip* ImpactThud = nullptr;
    engine::AudioClip* BallHitsFlipper = nullptr;
    engine::AudioClip* audioClipGameHitLaser = nullptr;
    engine::AudioClip* audioClipGrabEnergy = nullptr;
    engine::AudioClip* audioClipEnemySquish = nullptr;
    engine::AudioClip* audioClipGameBallSpawn = nullptr;
    engine::AudioClip* PowerUpCharge = nullptr;
    engine::AudioClip* GlowingCharge = nullptr;
    engine::AudioClip* ScoreTallySound = nullptr;
    engine::AudioClip* MiniPlungerHitsBall = nullptr;
    engine::AudioClip* audioClipBurn = nullptr;
    engine::AudioClip* audioClipGameLightExplosion = nullptr;
    engine::AudioClip* iceBreaks = nullptr;
    engine::AudioClip* audioClipGameHitTarget = nullptr;
    engine::AudioClip* audioClipGameHitSwitch = nullptr;
    engine::AudioClip* TimeUp = nullptr;
    engine::AudioClip* PowerUpBall = nullptr;
    engine::AudioClip* BallFly = nullptr;
    engine::AudioClip* audioClipGameBallHitLaser = nullptr;
    engine::AudioClip* audioClipGameHitSlingshot = nullptr;
    engine::AudioClip* audioClipGameStarCollect = nullptr;
    engine::AudioClip* audioClipGameNuke = nullptr;
    engine::AudioClip* audioClipGameStarExplosion = nullptr;
    engine::AudioClip* AsteroidHit = nullptr;
    engine::AudioClip* BallHitsRock = nullptr;
    engine::AudioClip* BallLost = nullptr;
    engine::AudioClip* CabinDoorSound = nullptr;
    engine::AudioClip* CoinReceived = nullptr;
    engine::AudioClip* CoinsClanging = nullptr;
    engine::AudioClip* MissileReady = nullptr;
    engine::AudioClip* ButtonPressedSound = nullptr;
    engine::AudioClip* BigButtonPressedSound = nullptr;
    engine::AudioClip* MenuSwooshSound = nullptr;
    engine::AudioClip* LevelUp = nullptr;
    engine::AudioClip* PressStartSound = nullptr;
    engine::AudioClip* ActionNotAllowedSound = nullptr;
    engine::AudioClip* PathProgressSound = nullptr;
    engine::AudioClip* LevelReachedSound = nullptr;
    engine::AudioClip* RobotTalkSound = nullptr;
    engine::AudioClip* RobotAdvanceText = nullptr;
    engine::AudioClip* TutorialActionComplete = nullptr;
    engine::AudioClip* ScoreLimitSound = nullptr;
    engine::AudioClip* EquipItem = nullptr;
    engine::AudioClip* UnEquipItem = nullptr;
    engine::AudioClip* WormVulnerable = nullptr;
    engine::AudioClip* LiftOffSound = nullptr;
    engine::AudioClip* LowShortCircuit = nullptr;
    engine::AudioClip* LoudShortCircuit = nullptr;
    engine::AudioClip* RampStarSound = nullptr;
    engine::AudioClip* RainbowRoadActivationSound = nullptr;
    engine::AudioClip* BlockHit = nullptr;
    engine::AudioClip* ObjectiveComplete = nullptr;
    engine::AudioClip* BalloonPop = nullptr;
    // The rolling-ball loop.
    engine::AudioClip* BallRolling = nullptr;

    // Clip families, indexed by the caller or drawn at random.
    std::vector<engine::AudioClip*> XylophoneNotes;
    std::vector<engine::AudioClip*> GrabCoinSound;
    std::vector<engine::AudioClip*> SmallSquishes;
    std::vector<engine::AudioClip*> ballHitsWall;
    std::vector<engine::AudioClip*> BallHitsGlass;
    std::vector<engine::AudioClip*> BallHitsMetal;
    std::vector<engine::AudioClip*> BumperSounds;
    std::vector<engine::AudioClip*> KeySounds;
    std::vector<engine::AudioClip*> BorderLaserSounds;

    // ---- Core -----------------------------------------------------------------
    // Plays `sound` on the next free ring source after `delay` seconds and
    // returns that source's index; 0 with nothing played for a missing clip
    // (logged), while muted, or on a failure.
    int PlaySound(engine::AudioClip* sound, float delay, float volume, float pitch);
    // Stops ring source `index` unless muted; a bad index does nothing.
    void StopSound(int index);
    void SetPause(bool state);
    bool IsPlaying() const;
    void PauseAllGameSounds();
    void UnpauseAllGameSounds();
    void FreeSound(engine::AudioSource* sound);

    // ---- Rolling ball ---------------------------------------------------------
    void PlayBallRolling();
    void UnPauseRolling();
    void PauseRolling();
    void SetRollingProperties(float pitch, float volume);

    // ---- Music ----------------------------------------------------------------
    void PlayLevelMusic();
    void StopLevelMusic();
    void RestoreLevelMusic();
    void PlayMissionFailed();
    void SetLevelMusicVolume(float volume);
    void AddToLevelMusicPitch(float add);
    // 1 + 0.05 per board colour level, plus the rainbow increase.
    void RestoreLevelMusicPitch();

    // ---- Rate-limited effects -------------------------------------------------
    void PlayFlipperUp();
    void PlayFlipperDown();
    void PlayBallJump();
    void PlayHitWallSound(float volume);
    void PlayImpactThud(float volume);
    void PlayBorderLaserHit(float volume);
    void PlayHitGlassSound(int index);
    void PlayHitFlipperSound(float volume);
    void PlayHitMetalSound(int index);
    // False when the gate stopped it (or there is no such note).
    bool PlayXylophoneSound(int index, float pitch, bool force);

    // ---- Other effects ----------------------------------------------------------
    void PlayBumper();
    void PlaySoftBumper();
    void PlayBumperBalloon();
    void PlaySmallSquishSound();
    void PlayGrabCoin();
    void PlayLaserHit();
    void PlayGrabEnergySound();
    void PlaySquishingSound(float delay);
    void PlayBallSpawn(float delay);
    int PlayPowerUpCharge();
    int PlayGlowingCharge();
    int PlayScoreTallySound();
    void PlayDeathSound(GlobalDeclarations::DeathType deathType, GlobalDeclarations::InvaderType enemyType);
    void PlayMovingBumperMove();

    void PlayHitTarget();
    void PlayTimeUp();
    void PlayBallPowerUp();
    void PlayBallFly();
    void PlayLaserHitBall();
    void PlaySlingshot();
    void PlayStarCollect();
    void PlayNukeSound();
    void PlayStarExplosionSound();
    void PlayLightExplosionSound();
    void PlayMiniPlungerHitsBall();
    void PlayIceBreakingSound();
    void PlayBurnSound();
    void PlayAsteroidExplosionSound();
    void PlayRockHitSound();
    void PlayBallLostSound();
    void PlayCabinDoorSound();
    void PlayCoinReceivedSound();
    void PlayCoinsClangingSound();
    void PlayMissileReady();
    void PlayButtonPressedSound();
    void PlayBigButtonPressedSound();
    void PlayMenuSwooshSound();
    void PlayLevelUpSound();
    void PlayStartSound();
    void PlayActionNotAllowedSound();
    void PlayPathProgress();
    void PlayLevelReached();
    void PlayRobotTalkSound();
    void PlayRobotAdvanceTextSound();
    void PlayTutorialActionComplete();
    void PlayScoreLimitSound();
    void PlayEquipItemSound();
    void PlayUnequipItemSound();
    void PlayWormHit();
    void PlayLiftOffSound();
    void PlayLowShortCircuit();
    void PlayLoudShortCircuit();
    void PlayStarRamp();
    void PlayRainbowRoadActivationSound();
    void PlayBlockHitSound();
    void PlayObjectiveCompleteSound();
    void PlayBalloonPop();

    // ---- Gates, raised by name after their delay --------------------------------
    void ReenableJumpSound();
    void ReenableWallSound();
    void ReenableThudSound();
    void ReenableBorderLaserSound();
    void ReenableGlassSound();
    void ReenableFlipperSound();
    void ReenableMetalSound();
    void ReenableXylophoneSound();
    void ReenableMovingBumperSound();

    void Awake() override;
    void Start() override;
    const engine::MethodTable* Methods() const override;

private:
    engine::Routine _ReenableFlipperSound();
    // One click of either flipper, behind their shared gate.
    void PlayFlipperClick(engine::AudioClip* clip, float volume);
    // Lowers `gate` and plays, or does nothing while it is down.
    void PlayGated(bool& gate, const std::string& reenable, float delay, engine::AudioClip* clip, float volume);
    // A clip drawn at random from `family`; null when it is empty.
    static engine::AudioClip* RandomOf(const std::vector<engine::AudioClip*>& family);
    // family[index], or null outside it.
    static engine::AudioClip* At(const std::vector<engine::AudioClip*>& family, int index);
    void PlayOnce(engine::AudioClip* clip);
    engine::AudioSource* GameplayMusicSource() const;
    engine::AudioSource* RollingSource() const;
    void CreateRing();
    void RaiseGates();

    // Named-method forms of the operations that return a ring index.
    void PlayPowerUpChargeByName() { PlayPowerUpCharge(); }
    void PlayGlowingChargeByName() { PlayGlowingCharge(); }
    void PlayScoreTallySoundByName() { PlayScoreTallySound(); }

    engine::Ref<engine::AudioSource> _ballRollingAudioSource;
    // Ring sources PlaySound skips; only FreeSound takes entries out.
    std::vector<engine::Ref<engine::AudioSource>> _lockedSounds;
    std::int32_t currentAudioSource = 0;

    bool _canPlayWallSound = true;
    bool _canPlayGlassSound = true;
    bool _canPlayFlipperSound = true;
    bool _canPlayMetalSound = true;
    bool _canPlayXylophoneSound = true;
    bool _canPlayThudSound = true;
    bool _canPlayBorderLaser = true;
    bool _canPlayJumpSound = true;
    bool _canPlayMovingBumperSound = true;
    bool _playedFlipperSoundThisFrame = false;
};

}  // namespace orvane
