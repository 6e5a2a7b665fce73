// orvane: starts the Runtime on the first scene of the build list.
#include <chrono>
#include <cstdio>
#include <string>

#include "app/Options.h"
#include "content/Content.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Log.h"
#include "engine/scene/Runtime.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "%s\n%s", error.c_str(), app::UsageText());
        return 2;
    }
    if (options->help) {
        std::printf("%s", app::UsageText());
        return 0;
    }

    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.headless = options->headless;
    runtimeOptions.seed = options->seedGiven
                              ? options->seed
                              : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Runtime runtime(runtimeOptions);
    content::RegisterAll(runtime.registry());

    const std::string scene = options->scene.empty() && !runtime.registry().BuildList().empty()
                                  ? runtime.registry().BuildList().front()
                                  : options->scene;
    if (!runtime.registry().HasScene(scene)) {
        std::fprintf(stderr, "orvane: there is no scene named '%s'\n", scene.c_str());
        return 2;
    }

    const std::string dataDir = engine::ResolveDataDir(options->dataDir);
    engine::SetDataDir(dataDir);
    runtime.Module<engine::SettingsModule>().store().Open(dataDir);

    runtime.LoadSceneNow(scene);
    if (options->headless) {
        // Headless runs go as fast as they can, on a steady 30 fps clock.
        for (std::int64_t f = 0; (options->frames < 0 || f < options->frames) && !runtime.quitRequested(); ++f)
            runtime.Step(1.0 / 30.0);
    } else {
        runtime.Run(options->frames);
    }
    return 0;
}
