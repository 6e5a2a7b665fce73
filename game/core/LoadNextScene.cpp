/*
 * Starts the held board load and the whitening in one routine, polls the load each frame, and lets
 * the scene in through a delayed call by name. The shared state is async: LevelProgress sets it,
 * ProgreesLoad watches it, and EnableNextScene releases it.
 */
#include "game/core/LoadNextScene.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace orvane {

namespace {

// The board scene of the first chapter.
constexpr const char* kBoardScene = "Chapter1BaseBoard";
constexpr float kWhiteningSeconds = 2.0f;
constexpr float kActivationDelay = 1.5f;

}  // namespace

LoadNextScene::LoadNextScene() { callbackFlags_ = kWantsUpdate; }

const engine::MethodTable* LoadNextScene::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<LoadNextScene>({{"EnableNextScene", &LoadNextScene::EnableNextScene}});
    return &table;
}

void LoadNextScene::OnEnable() {
    // One load per object: enabling it again goes on waiting for the first.
    if (async) return;
    StartCoroutine(LevelProgress());
}

engine::Routine LoadNextScene::LevelProgress() {
    async = engine::SceneManager::LoadSceneAsync(kBoardScene, engine::LoadSceneMode::Single);
    if (async) async->allowSceneActivation = false;
    if (engine::Image* screen = TransitionScreen.Get())
        engine::UiTweens::ColorTo(screen, engine::Color::White(), kWhiteningSeconds);
    if (!async) co_return;
    co_await engine::WaitFor(*async);
}

void LoadNextScene::Update() { ProgreesLoad(); }

void LoadNextScene::ProgreesLoad() {
    if (!async || isDone) return;
    // Ready from a progress of about 0.88: a held load resting at 0.9 gives 1.0 and passes, while
    // 0.8 gives 0.9 and waits.
    if (async->progress() + 0.1f < 0.98f && !async->isDone()) return;
    isDone = true;
    Invoke("EnableNextScene", kActivationDelay);
}

void LoadNextScene::EnableNextScene() {
    if (engine::Image* screen = TransitionScreen.Get()) {
        // A quick load gets here before the 2 s whitening is over, so the tween is ended first and
        // cannot write over the final white.
        engine::Tweens::KillTarget(screen, true);
        screen->SetColor(engine::Color::White());
    }
    if (async) async->allowSceneActivation = true;
}

}  // namespace orvane
