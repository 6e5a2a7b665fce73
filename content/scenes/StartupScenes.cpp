// The start-up content: the intro, the title, the first run's way to the
// board, and the board's touch input rig.
#include "content/scenes/StartupScenes.h"

#include "content/Content.h"

namespace content {

void RegisterStartupScenes(engine::Registry& registry) {
    startup::RegisterSplashScreen(registry);
    startup::RegisterSplashArt(registry);
    startup::RegisterMainMenu(registry);
    startup::RegisterChapter1Loading(registry);
    startup::RegisterTouchInput(registry);
}

}  // namespace content
