#pragma once
// The title's start button. On the title's first frame it chooses the scene
// the button opens: NextSceneName once the controls tutorial is complete
// ("T1CC" above 0), otherwise FirstTimeNextSceneName; on that first run it
// also writes the level selection of the open-ended board ("LevelNumber"
// 10000, "ChapterNumber" 1) and its two board names, whether or not the
// button is ever pressed.

#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/MethodTable.h"

namespace orvane {

class PressStartButton : public engine::Behaviour {
public:
    PressStartButton();

    // Scene values.
    std::string NextSceneName;
    std::string FirstTimeNextSceneName;

    // Bound to the button: loads the chosen scene in place of this one.
    void LoadNextScene();
    const std::string& nextScene() const { return _nextScene; }

    void Start() override;
    const engine::MethodTable* Methods() const override;

private:
    void ChooseNextScene();

    std::string _nextScene;
    bool _chosen = false;
};

}  // namespace orvane
