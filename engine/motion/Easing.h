#pragma once
// Ease curves: a tween's progress (0..1 of its duration) mapped to the share
// of the way from start to end. Back and elastic curves leave 0..1 on the way.

#include <cstdint>

namespace engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Every tween starts with this ease unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

class Easing {
public:
    // The eased value at `t`; `t` is clamped to 0..1, so 0 gives 0 and 1 gives 1.
    static float Evaluate(Ease ease, float t);
};

}  // namespace engine
