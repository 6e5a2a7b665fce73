#pragma once
#include <limits>
#include <vector>

#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/Math.h"

namespace engine {

class Collider2D;

// The physics world of the current runtime, as game code reaches it. Layer
// masks have bit n for layer n; queries skip colliders that take no part
// (disabled, inactive, destroyed) and those outside the mask.
class Physics2D {
public:
    static constexpr int AllLayers = -1;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;

    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);

    // Collisions (and trigger overlaps) between the two layers stop or resume
    // from the next step.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // The layers that layer collides with.
    static int GetLayerCollisionMask(int layer);

    // Whether queries see triggers (default true).
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Whether a ray that starts inside a collider hits it at its origin
    // (default true).
    static bool queriesStartInColliders();
    static void SetQueriesStartInColliders(bool hit);

    // The first collider along the ray.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = DefaultRaycastLayers);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = std::numeric_limits<float>::infinity(),
                                                int layerMask = DefaultRaycastLayers);

    // Overlap queries return the first collider found in creation order (or all
    // of them, in creation order); pointers are valid for the calling frame.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);
    static Collider2D* OverlapCircle(Vector2 center, float radius, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int layerMask = AllLayers);
    // A box of the given size turned by angle degrees about its centre.
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angle, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  int layerMask = AllLayers);
};

}  // namespace engine
