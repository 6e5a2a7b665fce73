#pragma once
// The board's gameplay music. It owns the audio source on its own object: a
// random gameplay theme starts a while after the board's clock starts, and any
// later change of clip (the boss's battle music and back) cross-fades: the
// volume falls to 0 over half a second, the clip is swapped, and it rises to
// the new volume over another half second, all in game time.

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/MethodTable.h"
#include "engine/scene/Object.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace orvane {

class GameplayMusicManager : public VantorBehaviour2D {
public:
    static engine::Ref<GameplayMusicManager> Instance;
    static void ResetStatics();

    // Scene values.
    std::vector<engine::AudioClip*> GameplayThemes;
    // Seconds of game time from the first frame to the first theme.
    float MusicActivationDelay = 0.0f;

    // A theme drawn at random at the base music volume, then the music pitch
    // set for the board.
    void PlayRandomGameplayMusic();
    // A new cross-fade replaces one still running, so the last request wins.
    void ChangeSoundClip(engine::AudioClip* audioClip, float volume);
    // Off, new clip, on again (which starts it).
    void InternalAudioClipChange(engine::AudioClip* audioClip);
    void ChangePitch(float pitch);
    void ChangeVolume(float volume);
    void ActivateMusic();

    void Awake() override;
    void Start() override;
    const engine::MethodTable* Methods() const override;

private:
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Tween _crossFade;
};

}  // namespace orvane
