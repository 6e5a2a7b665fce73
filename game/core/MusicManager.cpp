/*
 * Plays the game's sounds through one manager that lives on across scenes. Effects end up in
 * PlaySound, which hands clips to a ring of sources in turn; PlayGated sits in front of it for
 * contact sounds and drops repeats until a delayed call by name raises the gate again. The rolling
 * ball has a looping source of its own, switched by enabling and disabling it, and the music sits
 * on objects that are made active or inactive. Awake prepares the ring and the gates, and Start
 * adds the rolling source, so sounds asked for earlier have nothing to play on.
 */
#include "game/core/MusicManager.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/routine/Scheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Scene.h"

namespace orvane {

namespace {

// How far the music rises per board colour level.
constexpr float kPitchPerColourLevel = 0.05f;

// The rate limits, in seconds of game time.
constexpr double kFlipperClickGap = 0.033;
constexpr float kJumpGap = 0.2f;
constexpr float kWallGap = 0.2f;
constexpr float kThudGap = 0.4f;
constexpr float kBorderLaserGap = 0.15f;
constexpr float kGlassGap = 0.2f;
constexpr float kFlipperHitGap = 0.2f;
constexpr float kMetalGap = 0.2f;
// Shorter than the other contact gaps, so that quick runs of notes come through: without force, at
// most about 8 a second (1 / 0.12).
constexpr float kXylophoneGap = 0.12f;

// What the effect and rolling sources are made with: the board lies well
// inside their distance, and the flat mix keeps the priority only as data.
constexpr int kSourcePriority = 255;
constexpr float kSourceMaxDistance = 100.0f;

// Names of the gate methods, kept so that a contact builds no string.
const std::string kReenableJump = "ReenableJumpSound";
// Each of these texts must equal its key in Methods(), because the delayed call that raises the
// gate again finds the method by that name.
const std::string kReenableWall = "ReenableWallSound";
const std::string kReenableThud = "ReenableThudSound";
const std::string kReenableBorderLaser = "ReenableBorderLaserSound";
const std::string kReenableGlass = "ReenableGlassSound";
const std::string kReenableFlipper = "ReenableFlipperSound";
const std::string kReenableMetal = "ReenableMetalSound";
const std::string kReenableXylophone = "ReenableXylophoneSound";

// Used for a null clip in PlaySound and for a glass, metal or xylophone index without a clip, so a
// missing sound leaves a log line and play goes on.
void ReportMissingSound() { engine::Log::Info("Tried to play missing sound"); }

}  // namespace

// Set by the first copy to wake. A later copy compares itself with it to decide whether it may
// stay.
engine::Ref<MusicManager> MusicManager::Instance;
// Gives the board's colour level, or none when there is no level to go by. It is asked anew on
// each RestoreLevelMusicPitch; while it is unset the pitch is left alone.
std::function<std::optional<int>()> MusicManager::BoardBaseStateSource;
// Tells whether the rainbow increase is added to the pitch. It may stay unset, which counts as no,
// and it is asked only after a level was given.
std::function<bool()> MusicManager::RainbowBallsSource;

// The two functions are dropped along with the instance, so nothing they captured is called or
// kept alive through this class.
void MusicManager::ResetStatics() {
    Instance.Reset();
    BoardBaseStateSource = nullptr;
    RainbowBallsSource = nullptr;
}

// ---- Lifecycle ----------------------------------------------------------------

void MusicManager::Awake() {
    VantorBehaviour2D::Awake();

    // One manager lives on across scenes; a later copy goes at once.
    if (MusicManager* first = Instance.Get(); first && first != this) {
        // The return keeps a duplicate from building a ring of its own and from touching the
        // activity, volume and pitch of the music. With Instance empty or already this object,
        // waking goes on.
        engine::Destroy(gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    Instance = this;

    _lockedSounds.clear();
    // Only an empty ring is filled, so running this again adds no second set of sources to the
    // object.
    if (audios.empty()) CreateRing();
    RaiseGates();

    // Sets the activity outright, so PlayLevelMusicOnLoad overrules whatever state the object was
    // saved in.
    if (engine::GameObject* levelMusic = LevelMusic.Get()) levelMusic->SetActive(PlayLevelMusicOnLoad);
    SetLevelMusicVolume(GlobalDeclarations::MainMusicBaseVolume);
    RestoreLevelMusicPitch();
}

// Until this has run, the rolling calls find no source and return without doing anything.
void MusicManager::Start() {
    engine::GameObject* object = gameObject();
    if (!object) return;
    auto* rolling = object->AddComponent<engine::AudioSource>();
    rolling->SetClip(BallRolling);
    rolling->SetPriority(kSourcePriority);
    rolling->SetVolume(GlobalDeclarations::MinRollingSoundVolume);
    rolling->SetLoop(true);
    // Needed because the rolling calls only enable the source and never call Play on it.
    rolling->SetPlayOnAwake(true);
    rolling->SetMaxDistance(kSourceMaxDistance);
    // Silent until a ball rolls: enabling it starts the loop.
    rolling->SetEnabled(false);
    _ballRollingAudioSource = rolling;
}

void MusicManager::CreateRing() {
    engine::GameObject* object = gameObject();
    if (!object) return;
    // A negative size counts as 0, which leaves the ring empty and makes PlaySound return early.
    // Without the limit, the cast below would turn -1 into a huge count for reserve.
    const int count = std::max(0, SoundBufferSize);
    audios.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto* source = object->AddComponent<engine::AudioSource>();
        source->SetPriority(kSourcePriority);
        // A starting value only: PlaySound writes volume and pitch anew for each clip.
        source->SetVolume(1.0f);
        source->SetMaxDistance(kSourceMaxDistance);
        // The ring plays on request only, never on its own when re-enabled.
        source->SetPlayOnAwake(false);
        audios.emplace_back(source);
    }
}

// The gates have to start up. PlayGated returns at a lowered gate before it schedules the call
// that would raise it, so a gate that began down would keep its sound silent.
void MusicManager::RaiseGates() {
    _canPlayWallSound = true;
    _canPlayGlassSound = true;
    _canPlayFlipperSound = true;
    _canPlayMetalSound = true;
    _canPlayXylophoneSound = true;
    _canPlayThudSound = true;
    _canPlayBorderLaser = true;
    _canPlayJumpSound = true;
}

// ---- The ring -------------------------------------------------------------------

int MusicManager::PlaySound(engine::AudioClip* sound, float delay, float volume, float pitch) {
    // The clip is checked before the pause flag, so a missing sound is reported even while sounds
    // are switched off. The early returns give 0, which is also the index of the first source, so
    // a 0 does not tell the caller that something is playing.
    if (!sound) {
        ReportMissingSound();
        return 0;
    }
    // Sounds asked for while SetPause(true) holds are dropped, not queued for later.
    if (!isPlaying) return 0;
    const int size = static_cast<int>(audios.size());
    if (size == 0) return 0;
    // The indexing below needs a position from 0 to size - 1; anything else starts over at the
    // first source.
    if (currentAudioSource < 0 || currentAudioSource >= size) currentAudioSource = 0;

    // Skip locked sources, unless every one of them is locked.
    if (static_cast<int>(_lockedSounds.size()) < size) {
        // Goes round the ring once at most. With 4 sources, position 3 and source 3 locked, the
        // step gives (3 + 1) % 4 = 0, and source 0 is taken unless it is locked too. When all are
        // locked the search is skipped and the current position is used as it stands.
        for (int tries = 0; tries < size; ++tries) {
            const engine::Ref<engine::AudioSource>& candidate = audios[static_cast<std::size_t>(currentAudioSource)];
            if (std::find(_lockedSounds.begin(), _lockedSounds.end(), candidate) == _lockedSounds.end()) break;
            currentAudioSource = (currentAudioSource + 1) % size;
        }
    }

    engine::AudioSource* source = audios[static_cast<std::size_t>(currentAudioSource)].Get();
    if (!source) return 0;
    // Nobody asks whether the source is still busy: once the ring has gone round, a new sound
    // takes over the source of an earlier one. A larger ring therefore lets more sounds overlap.
    source->SetClip(sound);
    // Volume and pitch are written every time because the source keeps those of its last clip; a
    // xylophone note played at pitch 1.5 would otherwise carry over to the next effect.
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->PlayDelayed(delay);

    // Kept before the step, since the caller needs the index of the source in use and not that of
    // the next one.
    const int used = currentAudioSource;
    currentAudioSource = (currentAudioSource + 1) % size;
    return used;
}

// Expects an index returned by PlaySound. The ring reuses its sources, so an index kept for long
// may by then belong to a different sound. While SetPause(true) holds, the call does nothing.
void MusicManager::StopSound(int index) {
    if (!isPlaying) return;
    if (index < 0 || index >= static_cast<int>(audios.size())) return;
    if (engine::AudioSource* source = audios[static_cast<std::size_t>(index)].Get()) source->Stop();
}

// Only sets the flag that PlaySound and StopSound check. Sources already sounding carry on;
// holding those is the work of PauseAllGameSounds.
void MusicManager::SetPause(bool state) { isPlaying = !state; }

bool MusicManager::IsPlaying() const { return isPlaying; }

// Reaches the ring alone, since the music and the rolling source have their own calls. It does not
// touch isPlaying, so new sounds are still accepted unless SetPause(true) was called as well.
void MusicManager::PauseAllGameSounds() {
    // The whole ring, whatever size the scene gave it.
    for (const auto& ref : audios)
        if (engine::AudioSource* source = ref.Get()) source->Pause();
}

void MusicManager::UnpauseAllGameSounds() {
    for (const auto& ref : audios)
        if (engine::AudioSource* source = ref.Get()) source->UnPause();
}

// Besides stopping the source, this takes it out of _lockedSounds so that PlaySound may choose it
// again. Every entry for it goes, so a source entered twice is free after one call. Null is
// ignored.
void MusicManager::FreeSound(engine::AudioSource* sound) {
    if (!sound) return;
    sound->Stop();
    std::erase_if(_lockedSounds, [sound](const engine::Ref<engine::AudioSource>& locked) { return locked == sound; });
}

// ---- Rolling ball -------------------------------------------------------------------

engine::AudioSource* MusicManager::RollingSource() const { return _ballRollingAudioSource.Get(); }

void MusicManager::PlayBallRolling() {
    if (engine::AudioSource* rolling = RollingSource()) rolling->SetEnabled(true);
}

// PauseRolling works by disabling the source, so enabling it is all that is needed to undo it.
void MusicManager::UnPauseRolling() { PlayBallRolling(); }

void MusicManager::PauseRolling() {
    if (engine::AudioSource* rolling = RollingSource()) rolling->SetEnabled(false);
}

// Pitch and volume go in before the source is enabled, so the loop does not start with the values
// of the previous roll. The call also ends a PauseRolling.
void MusicManager::SetRollingProperties(float pitch, float volume) {
    engine::AudioSource* rolling = RollingSource();
    if (!rolling) return;
    rolling->SetPitch(pitch);
    rolling->SetVolume(volume);
    rolling->SetEnabled(true);
}

// ---- Music ------------------------------------------------------------------------

void MusicManager::PlayLevelMusic() {
    engine::GameObject* levelMusic = LevelMusic.Get();
    if (!levelMusic) return;
    // The two tracks are put in order first, so the failed one is already off when LevelMusic
    // comes on. Without a LevelMusic object neither track is touched.
    if (engine::GameObject* gameplay = GameplayMusicAudio.Get()) gameplay->SetActive(true);
    if (engine::GameObject* failed = MissionFailedAudio.Get()) failed->SetActive(false);
    levelMusic->SetActive(true);
}

// The gameplay and failed tracks keep their own state here; PlayLevelMusic sets both again.
void MusicManager::StopLevelMusic() {
    if (engine::GameObject* levelMusic = LevelMusic.Get()) levelMusic->SetActive(false);
}

// The reverse of PlayMissionFailed. One track goes off before the other comes on, so the two are
// not active together. LevelMusic keeps its state, so after StopLevelMusic it is PlayLevelMusic
// that switches it on again.
void MusicManager::RestoreLevelMusic() {
    if (engine::GameObject* failed = MissionFailedAudio.Get()) failed->SetActive(false);
    if (engine::GameObject* gameplay = GameplayMusicAudio.Get()) gameplay->SetActive(true);
}

void MusicManager::PlayMissionFailed() {
    if (engine::GameObject* gameplay = GameplayMusicAudio.Get()) gameplay->SetActive(false);
    if (engine::GameObject* failed = MissionFailedAudio.Get()) failed->SetActive(true);
}

// Looked up afresh on each call. Without the object or its audio source the answer is null, and
// the volume and pitch calls then do nothing.
engine::AudioSource* MusicManager::GameplayMusicSource() const {
    engine::GameObject* gameplay = GameplayMusicAudio.Get();
    return gameplay ? gameplay->GetComponent<engine::AudioSource>() : nullptr;
}

void MusicManager::SetLevelMusicVolume(float volume) {
    if (engine::AudioSource* music = GameplayMusicSource()) music->SetVolume(volume);
}

// Works from the current pitch, so calls add up: two calls with 0.05 take 1.1 to 1.2.
// RestoreLevelMusicPitch puts an end to the sum.
void MusicManager::AddToLevelMusicPitch(float add) {
    if (engine::AudioSource* music = GameplayMusicSource()) music->SetPitch(music->pitch() + add);
}

void MusicManager::RestoreLevelMusicPitch() {
    engine::AudioSource* music = GameplayMusicSource();
    if (!music || !BoardBaseStateSource) return;
    // Both functions are supplied from outside, and this method also runs at the end of Awake, so
    // an exception from either is caught here and does not break off the caller.
    try {
        const std::optional<int> level = BoardBaseStateSource();
        if (!level) return;
        // Level 0 gives the natural pitch 1.0 and level 3 gives 1.0 + 0.05 * 3 = 1.15, before any
        // rainbow increase. Since it starts from 1.0 and not from the present pitch, repeated
        // calls do not pile up.
        float pitch = 1.0f + kPitchPerColourLevel * static_cast<float>(*level);
        if (RainbowBallsSource && RainbowBallsSource()) pitch += GlobalDeclarations::RainbowBallPitchIncrease;
        music->SetPitch(pitch);
    } catch (...) {
        // The pitch stays as it was; the music itself is unharmed.
    }
}

// ---- Helpers ----------------------------------------------------------------------

engine::AudioClip* MusicManager::RandomOf(const std::vector<engine::AudioClip*>& family) {
    // An empty family gives null, which PlaySound reports as a missing sound. The indexing relies
    // on Range leaving out its upper bound: with 3 clips the draw must be 0, 1 or 2.
    if (family.empty()) return nullptr;
    return family[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(family.size())))];
}

// Callers pass indexes through unchecked, so the range is tested here. A result of null means
// either an index outside the family or a slot without a clip.
engine::AudioClip* MusicManager::At(const std::vector<engine::AudioClip*>& family, int index) {
    if (index < 0 || index >= static_cast<int>(family.size())) return nullptr;
    return family[static_cast<std::size_t>(index)];
}

void MusicManager::PlayOnce(engine::AudioClip* clip) { PlaySound(clip, 0.0f, 1.0f, 1.0f); }

// The flag and the name belong together: `reenable` must name the method that raises this very
// `gate`. With a gap of 0.2 s, contacts at 0, 0.1 and 0.25 s sound at 0 and 0.25. The gate goes
// down and the wait runs even when PlaySound drops the clip, for example while sounds are switched
// off.
void MusicManager::PlayGated(bool& gate, const std::string& reenable, float delay, engine::AudioClip* clip,
                             float volume) {
    if (!gate) return;
    gate = false;
    PlaySound(clip, 0.0f, volume, 1.0f);
    Invoke(reenable, delay);
}

// ---- Rate-limited effects ------------------------------------------------------------

void MusicManager::PlayFlipperClick(engine::AudioClip* clip, float volume) {
    // Up and down clicks share this flag, and it holds for 0.033 s, about one frame at 30 frames
    // per second. An up click at 0 s therefore swallows a down click at 0.02 s.
    if (_playedFlipperSoundThisFrame) return;
    _playedFlipperSoundThisFrame = true;
    PlaySound(clip, 0.0f, volume, 1.0f);
    // Every click starts a re-enabling routine: keep only the live handles, so
    // a manager that lives for the whole session does not gather one per click.
    if (_coroutineHandles)
        std::erase_if(*_coroutineHandles,
                      [](const engine::RoutineHandle& handle) { return !engine::Scheduler::IsRunning(handle); });
    StartHandledCoroutine(_ReenableFlipperSound());
}

engine::Routine MusicManager::_ReenableFlipperSound() {
    co_await engine::WaitForSeconds(kFlipperClickGap);
    _playedFlipperSoundThisFrame = false;
}

void MusicManager::PlayFlipperUp() { PlayFlipperClick(audioClipGameFlipperUp, 0.4f); }

void MusicManager::PlayFlipperDown() { PlayFlipperClick(audioClipGameFlipperDown, 0.2f); }

void MusicManager::PlayBallJump() {
    PlayGated(_canPlayJumpSound, kReenableJump, kJumpGap, audioClipGameBallJump, 1.0f);
}

void MusicManager::PlayHitWallSound(float volume) {
    // No random draw while the gate is down.
    if (!_canPlayWallSound) return;
    PlayGated(_canPlayWallSound, kReenableWall, kWallGap, RandomOf(ballHitsWall), volume);
}

void MusicManager::PlayImpactThud(float volume) {
    PlayGated(_canPlayThudSound, kReenableThud, kThudGap, ImpactThud, volume);
}

void MusicManager::PlayBorderLaserHit(float volume) {
    // Checked here as well because the argument RandomOf(...) is evaluated before PlayGated looks
    // at the gate; a dropped hit would otherwise still use up a random number.
    if (!_canPlayBorderLaser) return;
    PlayGated(_canPlayBorderLaser, kReenableBorderLaser, kBorderLaserGap, RandomOf(BorderLaserSounds),
              volume);
}

void MusicManager::PlayHitGlassSound(int index) {
    engine::AudioClip* clip = At(BallHitsGlass, index);
    // An index outside the family plays nothing and leaves the gate up.
    if (!clip) {
        ReportMissingSound();
        return;
    }
    PlayGated(_canPlayGlassSound, kReenableGlass, kGlassGap, clip, 1.0f);
}

void MusicManager::PlayHitFlipperSound(float volume) {
    PlayGated(_canPlayFlipperSound, kReenableFlipper, kFlipperHitGap, BallHitsFlipper, volume);
}

void MusicManager::PlayHitMetalSound(int index) {
    // The clip is looked up before the gate is consulted, so a wrong index is reported even while
    // the gate is down, and it does not lower the gate for the next valid hit.
    engine::AudioClip* clip = At(BallHitsMetal, index);
    if (!clip) {
        ReportMissingSound();
        return;
    }
    PlayGated(_canPlayMetalSound, kReenableMetal, kMetalGap, clip, 1.0f);
}

// Does the work of PlayGated itself because it also needs a pitch and the `force` override, which
// lets a note through a lowered gate. True means that the gate let the note through and a clip was
// found; PlaySound may still drop it while sounds are switched off.
bool MusicManager::PlayXylophoneSound(int index, float pitch, bool force) {
    if (!_canPlayXylophoneSound && !force) return false;
    engine::AudioClip* note = At(XylophoneNotes, index);
    if (!note) {
        ReportMissingSound();
        return false;
    }
    // Lowered only once the note is known to exist, so a wrong index does not hold back the next
    // valid note. A forced note lowers the gate too.
    _canPlayXylophoneSound = false;
    PlaySound(note, 0.0f, 1.0f, pitch);
    Invoke(kReenableXylophone, kXylophoneGap);
    return true;
}

// Invoke reaches these through Methods() by name, so renaming one means changing its table entry
// and its kReenable text as well.
void MusicManager::ReenableJumpSound() { _canPlayJumpSound = true; }
void MusicManager::ReenableWallSound() { _canPlayWallSound = true; }
void MusicManager::ReenableThudSound() { _canPlayThudSound = true; }
void MusicManager::ReenableBorderLaserSound() { _canPlayBorderLaser = true; }
void MusicManager::ReenableGlassSound() { _canPlayGlassSound = true; }
void MusicManager::ReenableFlipperSound() { _canPlayFlipperSound = true; }
void MusicManager::ReenableMetalSound() { _canPlayMetalSound = true; }
void MusicManager::ReenableXylophoneSound() { _canPlayXylophoneSound = true; }
void MusicManager::ReenableMovingBumperSound() { _canPlayMovingBumperSound = true; }

// ---- Other effects -------------------------------------------------------------------

void MusicManager::PlayBumper() {
    // An empty family is passed over quietly here. Without the check RandomOf would give null and
    // PlaySound would log a missing sound on each hit.
    if (KeySounds.empty()) return;
    PlayOnce(RandomOf(KeySounds));
}

void MusicManager::PlaySoftBumper() {
    if (KeySounds.empty()) return;
    // Draws from the same clips as PlayBumper and differs only in the lower volume.
    PlaySound(RandomOf(KeySounds), 0.0f, 0.6f, 1.0f);
}

void MusicManager::PlayBumperBalloon() {
    if (BumperSounds.empty()) return;
    PlayOnce(RandomOf(BumperSounds));
}

void MusicManager::PlaySmallSquishSound() {
    if (SmallSquishes.empty()) return;
    PlayOnce(RandomOf(SmallSquishes));
}

void MusicManager::PlayGrabCoin() {
    if (GrabCoinSound.empty()) return;
    PlayOnce(RandomOf(GrabCoinSound));
}

void MusicManager::PlayLaserHit() { PlaySound(audioClipGameHitLaser, 0.0f, 0.5f, 1.0f); }
void MusicManager::PlayGrabEnergySound() { PlaySound(audioClipGrabEnergy, 0.0f, 0.1f, 1.0f); }
// The ring source is taken at the time of the call, not after the delay, so enough sounds in
// between can take it over before this one has begun.
void MusicManager::PlaySquishingSound(float delay) { PlaySound(audioClipEnemySquish, delay, 1.0f, 1.0f); }
void MusicManager::PlayBallSpawn(float delay) { PlaySound(audioClipGameBallSpawn, delay, 1.0f, 1.0f); }
// The charge and tally sounds hand back the index of their source, so that a caller can end them
// early with StopSound.
int MusicManager::PlayPowerUpCharge() { return PlaySound(PowerUpCharge, 0.0f, 1.0f, 1.0f); }
int MusicManager::PlayGlowingCharge() { return PlaySound(GlowingCharge, 0.0f, 1.0f, 1.0f); }
int MusicManager::PlayScoreTallySound() { return PlaySound(ScoreTallySound, 0.0f, 1.0f, 1.0f); }

void MusicManager::PlayDeathSound(GlobalDeclarations::DeathType deathType, GlobalDeclarations::InvaderType) {
    using DeathType = GlobalDeclarations::DeathType;
    // The kind of death alone picks the clip; the invader type is accepted but not read. The clips
    // are shared with other calls, such as Kamikaze with PlayLightExplosionSound. Kinds not listed
    // stay silent, without a log line.
    switch (deathType) {
        case DeathType::NormalDeath: PlayOnce(MiniPlungerHitsBall); break;
        case DeathType::DeathByFire: PlayOnce(audioClipBurn); break;
        case DeathType::Kamikaze: PlayOnce(audioClipGameLightExplosion); break;
        case DeathType::DeathByIce: PlayOnce(iceBreaks); break;
        default: break;
    }
}

void MusicManager::PlayMovingBumperMove() {}

// This call and those after it play one fixed clip each with no gate, so calls close together are
// all passed on and take ring sources one after another. A clip that was not assigned ends in the
// log line of PlaySound.
void MusicManager::PlayHitTarget() { PlayOnce(audioClipGameHitTarget); }
void MusicManager::PlayTimeUp() { PlayOnce(TimeUp); }
void MusicManager::PlayBallPowerUp() { PlayOnce(PowerUpBall); }
void MusicManager::PlayBallFly() { PlayOnce(BallFly); }
void MusicManager::PlayLaserHitBall() { PlayOnce(audioClipGameBallHitLaser); }
void MusicManager::PlaySlingshot() { PlayOnce(audioClipGameHitSlingshot); }
void MusicManager::PlayStarCollect() { PlayOnce(audioClipGameStarCollect); }
void MusicManager::PlayNukeSound() { PlayOnce(audioClipGameNuke); }
void MusicManager::PlayStarExplosionSound() { PlayOnce(audioClipGameStarExplosion); }
void MusicManager::PlayLightExplosionSound() { PlayOnce(audioClipGameLightExplosion); }
void MusicManager::PlayMiniPlungerHitsBall() { PlayOnce(MiniPlungerHitsBall); }
void MusicManager::PlayIceBreakingSound() { PlayOnce(iceBreaks); }
void MusicManager::PlayBurnSound() { PlayOnce(audioClipBurn); }
void MusicManager::PlayAsteroidExplosionSound() { PlayOnce(AsteroidHit); }
void MusicManager::PlayRockHitSound() { PlayOnce(BallHitsRock); }
void MusicManager::PlayBallLostSound() { PlayOnce(BallLost); }
void MusicManager::PlayCabinDoorSound() { PlayOnce(CabinDoorSound); }
void MusicManager::PlayCoinReceivedSound() { PlayOnce(CoinReceived); }
void MusicManager::PlayCoinsClangingSound() { PlayOnce(CoinsClanging); }
void MusicManager::PlayMissileReady() { PlayOnce(MissileReady); }
void MusicManager::PlayButtonPressedSound() { PlayOnce(ButtonPressedSound); }
void MusicManager::PlayBigButtonPressedSound() { PlayOnce(BigButtonPressedSound); }
void MusicManager::PlayMenuSwooshSound() { PlayOnce(MenuSwooshSound); }
void MusicManager::PlayLevelUpSound() { PlayOnce(LevelUp); }
void MusicManager::PlayStartSound() { PlayOnce(PressStartSound); }
void MusicManager::PlayActionNotAllowedSound() { PlayOnce(ActionNotAllowedSound); }
void MusicManager::PlayPathProgress() { PlayOnce(PathProgressSound); }
void MusicManager::PlayLevelReached() { PlayOnce(LevelReachedSound); }
void MusicManager::PlayRobotTalkSound() { PlayOnce(RobotTalkSound); }
void MusicManager::PlayRobotAdvanceTextSound() { PlayOnce(RobotAdvanceText); }
void MusicManager::PlayTutorialActionComplete() { PlayOnce(TutorialActionComplete); }
void MusicManager::PlayScoreLimitSound() { PlayOnce(ScoreLimitSound); }
void MusicManager::PlayEquipItemSound() { PlayOnce(EquipItem); }
void MusicManager::PlayUnequipItemSound() { PlayOnce(UnEquipItem); }
void MusicManager::PlayWormHit() { PlayOnce(WormVulnerable); }
void MusicManager::PlayLiftOffSound() { PlayOnce(LiftOffSound); }
void MusicManager::PlayLowShortCircuit() { PlayOnce(LowShortCircuit); }
void MusicManager::PlayLoudShortCircuit() { PlayOnce(LoudShortCircuit); }
void MusicManager::PlayStarRamp() { PlayOnce(RampStarSound); }
void MusicManager::PlayRainbowRoadActivationSound() { PlayOnce(RainbowRoadActivationSound); }
void MusicManager::PlayBlockHitSound() { PlayOnce(BlockHit); }
void MusicManager::PlayObjectiveCompleteSound() { PlayOnce(ObjectiveComplete); }
void MusicManager::PlayBalloonPop() { PlayOnce(BalloonPop); }

// ---- Calls by name ------------------------------------------------------------------

const engine::MethodTable* MusicManager::Methods() const {
    // Built on the first call and then shared by all instances, as it holds member pointers and no
    // object. The gate entries are needed for the delayed calls to work. The charge and tally
    // sounds keep their plain names but go through ByName methods, because they return an index
    // while the other entries return nothing. The base class's table is handed in along with these
    // entries.
    static const engine::MethodTable table = engine::MethodTable::Of<MusicManager>(
        {
            // The gates' delayed calls.
            {"ReenableJumpSound", &MusicManager::ReenableJumpSound},
            {"ReenableWallSound", &MusicManager::ReenableWallSound},
            {"ReenableThudSound", &MusicManager::ReenableThudSound},
            {"ReenableBorderLaserSound", &MusicManager::ReenableBorderLaserSound},
            {"ReenableGlassSound", &MusicManager::ReenableGlassSound},
            {"ReenableFlipperSound", &MusicManager::ReenableFlipperSound},
            {"ReenableMetalSound", &MusicManager::ReenableMetalSound},
            {"ReenableXylophoneSound", &MusicManager::ReenableXylophoneSound},
            {"ReenableMovingBumperSound", &MusicManager::ReenableMovingBumperSound},
            // What buttons and animation events may bind.
            {"PauseAllGameSounds", &MusicManager::PauseAllGameSounds},
            {"UnpauseAllGameSounds", &MusicManager::UnpauseAllGameSounds},
            {"PlayBallRolling", &MusicManager::PlayBallRolling},
            {"UnPauseRolling", &MusicManager::UnPauseRolling},
            {"PauseRolling", &MusicManager::PauseRolling},
            {"PlayLevelMusic", &MusicManager::PlayLevelMusic},
            {"StopLevelMusic", &MusicManager::StopLevelMusic},
            {"RestoreLevelMusic", &MusicManager::RestoreLevelMusic},
            {"PlayMissionFailed", &MusicManager::PlayMissionFailed},
            {"RestoreLevelMusicPitch", &MusicManager::RestoreLevelMusicPitch},
            {"PlayFlipperUp", &MusicManager::PlayFlipperUp},
            {"PlayFlipperDown", &MusicManager::PlayFlipperDown},
            {"PlayBallJump", &MusicManager::PlayBallJump},
            {"PlayBumper", &MusicManager::PlayBumper},
            {"PlaySoftBumper", &MusicManager::PlaySoftBumper},
            {"PlayBumperBalloon", &MusicManager::PlayBumperBalloon},
            {"PlaySmallSquishSound", &MusicManager::PlaySmallSquishSound},
            {"PlayGrabCoin", &MusicManager::PlayGrabCoin},
            {"PlayLaserHit", &MusicManager::PlayLaserHit},
            {"PlayGrabEnergySound", &MusicManager::PlayGrabEnergySound},
            {"PlayPowerUpCharge", &MusicManager::PlayPowerUpChargeByName},
            {"PlayGlowingCharge", &MusicManager::PlayGlowingChargeByName},
            {"PlayScoreTallySound", &MusicManager::PlayScoreTallySoundByName},
            {"PlayMovingBumperMove", &MusicManager::PlayMovingBumperMove},
            {"PlayHitTarget", &MusicManager::PlayHitTarget},
            {"PlayTimeUp", &MusicManager::PlayTimeUp},
            {"PlayBallPowerUp", &MusicManager::PlayBallPowerUp},
            {"PlayBallFly", &MusicManager::PlayBallFly},
            {"PlayLaserHitBall", &MusicManager::PlayLaserHitBall},
            {"PlaySlingshot", &MusicManager::PlaySlingshot},
            {"PlayStarCollect", &MusicManager::PlayStarCollect},
            {"PlayNukeSound", &MusicManager::PlayNukeSound},
            {"PlayStarExplosionSound", &MusicManager::PlayStarExplosionSound},
            {"PlayLightExplosionSound", &MusicManager::PlayLightExplosionSound},
            {"PlayMiniPlungerHitsBall", &MusicManager::PlayMiniPlungerHitsBall},
            {"PlayIceBreakingSound", &MusicManager::PlayIceBreakingSound},
            {"PlayBurnSound", &MusicManager::PlayBurnSound},
            {"PlayAsteroidExplosionSound", &MusicManager::PlayAsteroidExplosionSound},
            {"PlayRockHitSound", &MusicManager::PlayRockHitSound},
            {"PlayBallLostSound", &MusicManager::PlayBallLostSound},
            {"PlayCabinDoorSound", &MusicManager::PlayCabinDoorSound},
            {"PlayCoinReceivedSound", &MusicManager::PlayCoinReceivedSound},
            {"PlayCoinsClangingSound", &MusicManager::PlayCoinsClangingSound},
            {"PlayMissileReady", &MusicManager::PlayMissileReady},
            {"PlayButtonPressedSound", &MusicManager::PlayButtonPressedSound},
            {"PlayBigButtonPressedSound", &MusicManager::PlayBigButtonPressedSound},
            {"PlayMenuSwooshSound", &MusicManager::PlayMenuSwooshSound},
            {"PlayLevelUpSound", &MusicManager::PlayLevelUpSound},
            {"PlayStartSound", &MusicManager::PlayStartSound},
            {"PlayActionNotAllowedSound", &MusicManager::PlayActionNotAllowedSound},
            {"PlayPathProgress", &MusicManager::PlayPathProgress},
            {"PlayLevelReached", &MusicManager::PlayLevelReached},
            {"PlayRobotTalkSound", &MusicManager::PlayRobotTalkSound},
            {"PlayRobotAdvanceTextSound", &MusicManager::PlayRobotAdvanceTextSound},
            {"PlayTutorialActionComplete", &MusicManager::PlayTutorialActionComplete},
            {"PlayScoreLimitSound", &MusicManager::PlayScoreLimitSound},
            {"PlayEquipItemSound", &MusicManager::PlayEquipItemSound},
            {"PlayUnequipItemSound", &MusicManager::PlayUnequipItemSound},
            {"PlayWormHit", &MusicManager::PlayWormHit},
            {"PlayLiftOffSound", &MusicManager::PlayLiftOffSound},
            {"PlayLowShortCircuit", &MusicManager::PlayLowShortCircuit},
            {"PlayLoudShortCircuit", &MusicManager::PlayLoudShortCircuit},
            {"PlayStarRamp", &MusicManager::PlayStarRamp},
            {"PlayRainbowRoadActivationSound", &MusicManager::PlayRainbowRoadActivationSound},
            {"PlayBlockHitSound", &MusicManager::PlayBlockHitSound},
            {"PlayObjectiveCompleteSound", &MusicManager::PlayObjectiveCompleteSound},
            {"PlayBalloonPop", &MusicManager::PlayBalloonPop},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

}  // namespace orvane
