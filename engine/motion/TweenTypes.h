#pragma once
// The small vocabulary shared by tweens, sequences and their shortcuts.

#include <cstdint>
#include <functional>

namespace engine {

// How a tween with several loops plays the next one: from the start again,
// backwards, or onwards from where the last one ended.
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

// Which part of the frame advances a tween: the frame after Update, the frame
// after LateUpdate, or each physics step (by the fixed step).
enum class UpdateKind : std::uint8_t { Normal, Late, Fixed };

// Rotation to Euler angles: the shortest way per axis, the literal way (turns
// past 360 allowed), or by the given angles on top of the current ones.
enum class RotateMode : std::uint8_t { Fast, FastBeyond360, Add };

enum class PathType : std::uint8_t { Linear, CatmullRom };

using TweenCallback = std::function<void()>;

}  // namespace engine
