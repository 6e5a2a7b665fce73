#pragma once
// One tween or sequence as the manager stores it. Game code never sees this:
// it holds a Tween handle. Slots are reused, so everything here is reset in
// place and vectors keep their capacity between uses.

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "engine/motion/Easing.h"
#include "engine/motion/MotionPath.h"
#include "engine/motion/TweenTypes.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"

namespace engine::detail {

// How a value is read from and written to what the tween animates.
template <class T>
struct TypedAccessor {
    using ValueType = T;
    std::function<T()> get;
    std::function<void(T)> set;
};
using FloatAccessor = TypedAccessor<float>;
using IntAccessor = TypedAccessor<int>;
using Vector2Accessor = TypedAccessor<Vector2>;
using Vector3Accessor = TypedAccessor<Vector3>;
using ColorAccessor = TypedAccessor<Color>;
using QuaternionAccessor = TypedAccessor<Quaternion>;
using Accessor = std::variant<std::monostate, FloatAccessor, IntAccessor, Vector2Accessor, Vector3Accessor,
                              ColorAccessor, QuaternionAccessor>;

// What the tween computes from its progress.
enum class TweenMotion : std::uint8_t {
    Value,         // start + change x ease
    EulerFast,     // Euler angles, the shortest way per axis
    EulerLiteral,  // Euler angles as given (turns past 360 allowed)
    Slerp,         // quaternion, spherical interpolation
    Punch,         // start + punch offset
    Shake,         // start + shake offset
    Path,          // along a path through points
    Sequence,      // children on a timeline
};

inline constexpr std::uint32_t kNoParent = std::numeric_limits<std::uint32_t>::max();

struct SequenceItem {
    float position = 0.0f;
    std::uint32_t child = kNoParent;  // kNoParent for a callback
    std::uint64_t childSerial = 0;
    TweenCallback callback;
};

struct TweenData {
    // What every frame reads comes first, so a frame's pass touches as few
    // cache lines per tween as possible.
    std::uint64_t serial = 0;  // 0 while the slot is free
    std::uint32_t parent = kNoParent;
    std::uint32_t epoch = 0;  // bumped when the tween leaves its update list
    std::uint8_t bucket = 0;

    TweenMotion motion = TweenMotion::Value;
    UpdateKind updateKind = UpdateKind::Normal;
    bool realTime = false;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;

    bool paused = false;
    bool started = false;         // start values taken and OnStart called
    bool valuesCaptured = false;  // start values taken (early for "from" and zero-length tweens)
    bool appliedEarly = false;    // a zero-length tween already wrote its end value
    bool complete = false;
    bool autoKill = true;
    bool relative = false;
    bool from = false;
    bool snapping = false;
    bool hasTarget = false;
    bool targetLost = false;
    bool fadeOut = true;

    int loops = 1;  // -1: endless
    float duration = 0.0f;
    float delay = 0.0f;
    int prevLoopsDone = 0;
    double time = 0.0;       // root tweens: time since creation, delay included
    double prevFull = -1.0;  // the last time a position was applied, delay included

    Ref<Object> target;
    Vector4 start{0.0f};
    Vector4 change{0.0f};
    Accessor access;
    TweenCallback onUpdate;

    // Punch and shake
    Vector3 strength{0.0f};
    int vibrato = 10;
    float elasticity = 1.0f;  // punch elasticity, or shake randomness in degrees
    int shakes = 1;
    std::uint64_t seed = 0;

    // Read at the start, the end and on loops.
    Vector4 given{0.0f};     // the end value as asked (or the from value)
    Vector4 original{0.0f};  // the value before the tween wrote anything
    Vector4 end{0.0f};
    TweenCallback onStart, onStepComplete, onComplete, onKill;
    std::string id;

    // Paths
    std::vector<Vector3> pathPoints;
    PathType pathType = PathType::CatmullRom;
    int pathResolution = 10;
    MotionPath path;

    // Sequences
    std::vector<SequenceItem> items;
    float lastInsert = 0.0f;  // where the last item went, for Join
    bool itemsSorted = false;
    double seqPrevT = -1.0;
    int seqLoop = 0;
};

}  // namespace engine::detail
