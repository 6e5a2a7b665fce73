// orvane: starts the Runtime on the first scene of the build list.
#include <chrono>
#include <cstdio>
#include <string>

#include "app/Options.h"
#include "content/Content.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Settings.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/Log.h"
#include "engine/scene/Runtime.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", app::UsageText());
        return 0;
    }
    if (options->headless && !options->screenshot.empty()) {
        std::fprintf(stderr,
                     "orvane: --screenshot needs a window; leave out --headless (SDL_VIDEODRIVER=offscreen gives one "
                     "without a display)\n");
        return 2;
    }

    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.headless = options->headless;
    runtimeOptions.seed = options->seedGiven
                              ? options->seed
                              : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Runtime runtime(runtimeOptions);
    content::RegisterAll(runtime.registry());

    const std::string scene = !options->sceneGiven && !runtime.registry().BuildList().empty()
                                  ? runtime.registry().BuildList().front()
                                  : options->scene;
    // An empty name is no scene either, whatever the registry makes of it.
    if (scene.empty() || !runtime.registry().HasScene(scene)) {
        std::fprintf(stderr, "orvane: there is no scene named '%s'\n", scene.c_str());
        return 2;
    }

    const std::string dataDir = engine::ResolveDataDir(options->dataDir);
    engine::SetDataDir(dataDir);
    runtime.Module<engine::SettingsModule>().store().Open(dataDir);

    // The window (unless headless) and the input that pumps its events.
    auto& render = runtime.Module<engine::RenderModule>();
    runtime.Module<engine::InputModule>();
    // The render module has said why; a game nobody can see is no game.
    if (!options->headless && !render.hasWindow()) return 1;

    runtime.LoadSceneNow(scene);
    if (options->headless) {
        // Headless runs go as fast as they can, on a steady 30 fps clock.
        for (std::int64_t f = 0; (options->frames < 0 || f < options->frames) && !runtime.quitRequested(); ++f)
            runtime.Step(1.0 / 30.0);
        return 0;
    }

    // Windowed: frames paced to the target rate (30 fps).
    if (options->screenshot.empty()) {
        runtime.Run(options->frames);
        return 0;
    }
    if (options->frames < 0) {
        // The frame on screen when the player quits.
        render.RequestScreenshotOnQuit(options->screenshot);
        runtime.Run(-1);
    } else {
        if (options->frames > 1) runtime.Run(options->frames - 1);
        if (!runtime.quitRequested() && options->frames > 0) {
            render.RequestScreenshot(options->screenshot);
            runtime.Run(1);
        }
    }
    if (render.screenshotsWritten() == 0) {
        std::fprintf(stderr, "orvane: the screenshot %s was not written\n", options->screenshot.c_str());
        return 1;
    }
    return 0;
}
