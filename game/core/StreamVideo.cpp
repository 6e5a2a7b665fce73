#include "game/core/StreamVideo.h"

#include "engine/audio/AudioSource.h"
#include "engine/motion/Easing.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace orvane {

namespace {

// Time from the start of the video to MiddleSound, the least WaitTime.
constexpr float kMiddleSoundDelay = 0.8f;

void FadeTo(engine::Image* cover, float alpha, float duration) {
    if (!cover) return;
    engine::UiTweens::Fade(cover, alpha, duration).SetEase(engine::Ease::Linear);
}

}  // namespace

StreamVideo::StreamVideo() { callbackFlags_ = 0; }

void StreamVideo::Start() {
    // A desktop game keeps running in the background by itself; nothing to ask for.
    VideoPlayer = GetComponent<engine::VideoPlayer>();
    StartCoroutine(PlayVideo());
}

engine::Routine StreamVideo::PlayVideo() {
    if (engine::VideoPlayer* video = VideoPlayer.Get()) video->Prepare();
    co_await engine::WaitForSeconds(1.0);

    FadeTo(Fade.Get(), 0.0f, 1.5f);
    co_await engine::WaitForSeconds(1.0);

    if (engine::GameObject* sound = InitSound.Get()) {
        sound->SetActive(true);
        if (auto* source = sound->GetComponent<engine::AudioSource>()) engine::Tweens::Volume(source, 0.3f, 0.5f);
    }
    co_await engine::WaitForSeconds(0.2);

    if (engine::VideoPlayer* video = VideoPlayer.Get()) video->Play();
    co_await engine::WaitForSeconds(kMiddleSoundDelay);

    if (engine::GameObject* sound = MiddleSound.Get()) sound->SetActive(true);
    // A WaitTime at the least starts the closing fade with MiddleSound.
    if (const float rest = WaitTime - kMiddleSoundDelay; rest > 0.0f) co_await engine::WaitForSeconds(rest);

    FadeTo(Fade.Get(), 1.0f, 1.0f);
    co_await engine::WaitForSeconds(1.0);

    engine::SceneManager::LoadScene(NextScene);
}

}  // namespace orvane
