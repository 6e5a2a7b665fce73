#pragma once
#include <span>
#include <vector>

#include "engine/scene/Math.h"

namespace engine {

// Splits a simple polygon (either winding, concave allowed) into convex pieces
// of at most maxVertices counter-clockwise points each. Points closer than
// weldDistance to their neighbour and points on a straight line are dropped
// first. A polygon without area, or one that crosses itself, gives what could
// be cut from it before the crossing (possibly nothing).
std::vector<std::vector<Vector2>> DecomposeConvex(std::span<const Vector2> points, int maxVertices,
                                                  float weldDistance);

}  // namespace engine
