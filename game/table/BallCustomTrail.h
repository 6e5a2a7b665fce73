#pragma once
// A trail that keeps timed points behind its object and spawns a copy of its
// particle object at every new point. Points are added by distance and turn;
// both thresholds loosen as the list grows, so a long trail gets sparser
// rather than heavier. Once emission has been seen off it stays off and the
// points only expire.

#include <vector>

#include "engine/scene/Math.h"
#include "game/core/VantorBehaviour2D.h"

namespace engine {
struct Template;
}  // namespace engine

namespace orvane {

class BallCustomTrail : public VantorBehaviour2D {
public:
    struct Point {
        float timeCreated = 0.0f;
        engine::Vector3 position{0.0f};
        engine::Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
        float timeAlive() const;
    };

    // Set in the scene.
    bool emit = true;
    bool emittingDone = false;
    float lifeTime = 1.0f;
    float maxAngle = 2.0f;
    float minVertexDistance = 0.1f;
    float maxVertexDistance = 1.0f;
    float optimizeAngleInterval = 0.1f;
    float optimizeDistanceInterval = 0.05f;
    int optimizeCount = 30;
    const engine::Template* TrailParticle = nullptr;

    // Newest first; only the first pointCnt entries are in use.
    std::vector<Point> points = std::vector<Point>(100);
    int pointCnt = 0;

    void Update() override;

private:
    void InsertPoint();
    void SetPointToObject(Point& point);
};

}  // namespace orvane
