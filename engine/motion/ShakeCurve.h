#pragma once
// The offsets of punches and shakes as pure functions of the progress t
// (0..1), so tweens and the camera controller share them and tests can read
// them at any time. Both start and end at zero offset.

#include <cstdint>

#include "engine/scene/Math.h"

namespace engine {

class ShakeCurve {
public:
    // A punch swings `vibrato` times (at least once) around the start: the
    // first swing reaches `punch`, each later one is smaller by 1/vibrato of
    // it, and every backward swing is scaled by `elasticity` (0: forwards
    // only, 1: as far back as forwards). The swings share the time equally
    // with the final return to the start.
    static Vector3 Punch(const Vector3& punch, int vibrato, float elasticity, float t);

    // A shake visits `shakes` random points (at least one) and returns to the
    // start: each point lies in a direction turned about half a circle from
    // the last, give or take `randomness` degrees, scaled per axis by
    // `strength`, and, with `fadeOut`, smaller by 1/shakes of it each time.
    // `seed` fixes the directions, so the same seed gives the same shake.
    static Vector3 Shake(const Vector3& strength, int shakes, float randomness, bool fadeOut, std::uint64_t seed,
                         float t);

    // Shake points for a duration at `vibrato` points per second (at least one).
    static int ShakeCount(float duration, float vibrato);
};

}  // namespace engine
