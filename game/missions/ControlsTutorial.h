#pragma once
// The first board's controls tutorial. For now only its class-wide running
// flag lives here: the board menus skip the resume countdown while it is set.

namespace orvane {

class ControlsTutorial {
public:
    // Set while the tutorial runs.
    static bool TutorialIsActive;

    static void ResetStatics();
};

}  // namespace orvane
