#include "engine/motion/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float TrackEntry::animationTime() const {
    const float length = duration();
    if (length <= 0.0f) return 0.0f;
    if (loop_) return std::fmod(std::max(0.0f, trackTime_), length);
    // A one-shot holds its last pose.
    return std::clamp(trackTime_, 0.0f, length);
}

}  // namespace engine
