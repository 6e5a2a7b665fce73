// The intro "SplashScreen": a black cover lifts on a jump through the stars
// (a faint second starfield drifting over the first),
// the studio's card flashes in (the video stand-in), a hum rises under it and
// a swoosh marks its middle, then the cover falls again and the title loads.
#include <string>

#include "content/scenes/IntroCard.h"
#include "content/scenes/StartupLook.h"
#include "content/scenes/StartupScenes.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLibrary.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GlobalDeclarations.h"
#include "game/core/ScreenOrientationSetter.h"
#include "game/core/StreamVideo.h"

namespace content::startup {

namespace {

using engine::Color;
using engine::GameObject;
using orvane::GlobalDeclarations;

// From the start of the card to the closing fade.
constexpr float kCardHold = 2.6f;
// The card plays on through the closing fade.
constexpr double kCardLength = kCardHold + 1.0;

// An inactive object with a sound that plays when the intro switches it on.
GameObject* IntroSound(const std::string& name, engine::Transform* parent, const char* clip, float volume,
                       bool loop) {
    GameObject* object = MakeObject(name, parent);
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetClip(engine::SoundLibrary::Get(clip));
    source->SetVolume(volume);
    source->SetLoop(loop);
    source->SetPlayOnAwake(true);
    object->SetActive(false);
    return object;
}

void BuildCard(GameObject* intro) {
    auto* card = intro->AddComponent<IntroCard>();
    card->video = intro->GetComponent<engine::VideoPlayer>();

    GameObject* flash = MakeObject("Flash", intro->transform(), {0.0f, 0.6f, 0.0f});
    card->glow = AddGlow(flash, "Glow", "GlowSoft", kCyan, {11.0f, 6.0f}, GlobalDeclarations::SortingLayers::Default, 0);
    GameObject* ring = MakeObject("ShockRing", intro->transform(), {0.0f, 0.6f, 0.0f});
    card->shockRing = AddGlow(ring, "Ring", "RingThin", kMagenta, {1.0f, 1.0f}, GlobalDeclarations::SortingLayers::Default, 1);

    GameObject* title = MakeObject("Studio", intro->transform(), {0.0f, 0.6f, 0.0f});
    card->title = AddWorldText(title, "VANTOR", 120, 0.12f, Color::White());
    GameObject* subtitle = MakeObject("Presents", intro->transform(), {0.0f, -0.9f, 0.0f});
    card->subtitle = AddWorldText(subtitle, "presents", 60, 0.08f, kCyan, engine::FontStyle::Normal);
}

void BuildSplashScreen() {
    DeclareSortingLayers();
    MakeCamera("Main Camera", nullptr);
    BuildSpaceBackdrop(nullptr);
    BuildDriftingStars(nullptr, 0.05f, 0.3f);
    BuildWarpStars(nullptr, 7.0f);
    MakeObject("Resolution", nullptr)->AddComponent<orvane::ScreenOrientationSetter>();

    GameObject* sounds = MakeObject("Sounds", nullptr);
    GameObject* hum = IntroSound("InitSound", sounds->transform(), "MenuMusic", 0.0f, true);
    GameObject* swoosh = IntroSound("MiddleSound", sounds->transform(), "MenuSwooshSound", 0.8f, false);

    // The cover the intro lifts and lowers.
    GameObject* canvas = MakeCanvas("FadeCanvas", nullptr, 100);
    engine::Image* cover = AddImage(FullScreenElement("Fade", canvas->transform()), "", Color::Black(), false);

    GameObject* intro = MakeObject("IntroVideo", nullptr);
    auto* player = intro->AddComponent<engine::VideoPlayer>();
    player->SetClip({"VANTOR", kCardLength});
    auto* stream = intro->AddComponent<orvane::StreamVideo>();
    stream->Fade = cover;
    stream->WaitTime = kCardHold;
    stream->NextScene = std::string(GlobalDeclarations::Scenes::SplashArt);
    stream->InitSound = hum;
    stream->MiddleSound = swoosh;
    BuildCard(intro);
}

}  // namespace

void RegisterSplashScreen(engine::Registry& registry) {
    registry.AddScene(std::string(GlobalDeclarations::Scenes::SplashScreen), &BuildSplashScreen);
}

}  // namespace content::startup
