/*
 * Plays one music clip at a time through the audio source found in Awake. Start schedules a random
 * theme by method name, and ChangeSoundClip runs a two-part fade whose middle step swaps the clip
 * through InternalAudioClipChange. The fade handle is kept so that a new request can stop the old
 * one. If the object has no audio source, the methods that touch it return without effect.
 */
#include "game/core/GameplayMusicManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/MusicManager.h"

namespace orvane {

namespace {
// Each half of a cross-fade, in seconds of game time.
constexpr float kFadeSeconds = 0.5f;
}  // namespace

engine::Ref<GameplayMusicManager> GameplayMusicManager::Instance;

void GameplayMusicManager::ResetStatics() { Instance.Reset(); }

void GameplayMusicManager::Awake() {
    VantorBehaviour2D::Awake();
    // The last manager to wake takes over Instance.
    Instance = this;
    _audioSource = GetComponent<engine::AudioSource>();
    // Silent until the first theme comes in.
    if (engine::AudioSource* source = _audioSource.Get()) source->SetEnabled(false);
}

// The name has to match an entry in Methods() below, since the call is made by text.
void GameplayMusicManager::Start() { Invoke("PlayRandomGameplayMusic", MusicActivationDelay); }

void GameplayMusicManager::PlayRandomGameplayMusic() {
    if (GameplayThemes.empty()) {
        engine::Log::Warning("No gameplay themes to play on " + (gameObject() ? gameObject()->name() : name()));
    } else {
        // Used directly as an index, so the draw has to lie between 0 and size() - 1; the empty
        // list was ruled out above.
        const int pick = engine::Random::Range(0, static_cast<int>(GameplayThemes.size()));
        ChangeSoundClip(GameplayThemes[static_cast<std::size_t>(pick)], GlobalDeclarations::MainMusicBaseVolume);
    }
    // Runs even with no themes, so the pitch does not depend on the list.
    if (MusicManager* music = MusicManager::Instance.Get()) music->RestoreLevelMusicPitch();
}

void GameplayMusicManager::ChangeSoundClip(engine::AudioClip* audioClip, float volume) {
    engine::AudioSource* source = _audioSource.Get();
    if (!source) return;
    // Two fades at once would fight over the volume and the clip.
    _crossFade.Kill();

    engine::Ref<GameplayMusicManager> self(this);
    engine::Sequence fade = engine::Tweens::CreateSequence();
    // For the first theme the source is normally still disabled, so this half second is silent and
    // the swap that follows switches it on.
    fade.Append(engine::Tweens::Volume(source, 0.0f, kFadeSeconds).SetEase(engine::Ease::Linear));
    // The clip is held as a plain pointer until the swap, so it has to outlive the first half of
    // the fade.
    fade.AppendCallback([self, audioClip] {
        if (GameplayMusicManager* manager = self.Get()) manager->InternalAudioClipChange(audioClip);
    });
    fade.Append(engine::Tweens::Volume(source, volume, kFadeSeconds).SetEase(engine::Ease::Linear));
    // Aimed at this manager too, so its destruction ends the fade.
    fade.SetTarget(this);
    _crossFade = fade;
}

void GameplayMusicManager::InternalAudioClipChange(engine::AudioClip* audioClip) {
    engine::AudioSource* source = _audioSource.Get();
    if (!source) return;
    source->SetEnabled(false);
    source->SetClip(audioClip);
    source->SetEnabled(true);
}

void GameplayMusicManager::ChangePitch(float pitch) {
    if (engine::AudioSource* source = _audioSource.Get()) source->SetPitch(pitch);
}

void GameplayMusicManager::ChangeVolume(float volume) {
    if (engine::AudioSource* source = _audioSource.Get()) source->SetVolume(volume);
}

void GameplayMusicManager::ActivateMusic() {
    if (engine::AudioSource* source = _audioSource.Get()) source->SetEnabled(true);
}

const engine::MethodTable* GameplayMusicManager::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<GameplayMusicManager>(
        {
            {"PlayRandomGameplayMusic", &GameplayMusicManager::PlayRandomGameplayMusic},
            {"ActivateMusic", &GameplayMusicManager::ActivateMusic},
        },
        VantorBehaviour2D::Methods());
    return &table;
}

}  // namespace orvane
