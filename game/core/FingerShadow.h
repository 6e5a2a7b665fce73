#pragma once
// The look of a finger marker: its appear, idle and vanish clips (clips 0, 1
// and 2 of the marker's animator controller, in that order) and hiding the
// marker once the vanish clip has played. The clips and their waits run in
// real time, so markers appear and vanish while the game is paused.
//
// The clip names and lengths are read once, by the first marker that wakes
// with a controller of at least three clips, and serve every marker.

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Math.h"
#include "game/core/VantorBehaviour2D.h"

namespace orvane {

class FingerShadow : public VantorBehaviour2D {
public:
    FingerShadow();

    bool IsEnabled() const { return _currentStatus; }
    // Shows (status true: from half its scale, appear then idle) or hides
    // (status false: vanish, then deactivated) the marker. Asking for the
    // status it already has does nothing. `destroy` is kept and not read.
    void SetEnabled(bool status, bool destroy);

    void Awake() override;

    static const std::string& AnimationStartName() { return _animationStartName; }
    static const std::string& AnimationIdleName() { return _animationIdleName; }
    static const std::string& AnimationEndName() { return _animationEndName; }
    static float StartAnimationDuration() { return _startAnimationDuration; }
    static float EndAnimationDuration() { return _endAnimationDuration; }

    static void ResetStatics();

private:
    engine::Routine _PlayStart();
    engine::Routine _DisableIn(float delay);
    void PlayClip(const std::string& name);

    engine::Vector3 _initialScale{1.0f};
    bool _currentStatus = false;
    bool _destroy = false;

    static std::string _animationStartName;
    static std::string _animationIdleName;
    static std::string _animationEndName;
    static float _endAnimationDuration;
    static float _startAnimationDuration;
    static bool _classInitialized;
};

}  // namespace orvane
