#pragma once
// The pieces of the start-up content, each registering its own scenes,
// templates and animator controllers.

#include "engine/scene/Registry.h"

namespace content::startup {

// "SplashScreen": the intro, a title card in place of the video.
void RegisterSplashScreen(engine::Registry& registry);
// "SplashArt": the title with its pulsing start button.
void RegisterSplashArt(engine::Registry& registry);
// "MainMenu": the player card, LAUNCH (the board) and the menu's pop-ups.
void RegisterMainMenu(engine::Registry& registry);
// "Chapter1Loading": the first run's flight to the board, which loads
// "Chapter1BaseBoard" behind a white screen.
void RegisterChapter1Loading(engine::Registry& registry);
// "Input/FingerMarker" and "Input/TouchInput": the board's touch input rig.
void RegisterTouchInput(engine::Registry& registry);

}  // namespace content::startup
