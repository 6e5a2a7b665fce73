#pragma once
// The size of the game's view in pixels. Screen coordinates have their origin
// at the bottom-left corner with y pointing up, the way the game's touch code
// reads them.
//
// With a window this is the 9:16 area kept inside it (the letterbox); headless
// it is 540 x 960 unless a test sets another size. Values belong to the current
// Runtime, so every test starts from the defaults.

namespace engine {

class Screen {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;
    static constexpr float kDefaultDpi = 160.0f;

    static int width();
    static int height();
    static float dpi();
    static bool fullScreen();
    static void SetFullScreen(bool fullScreen);

    // Tests and the render backend set the size; headless runs keep it.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace engine
