// Ball accuracy: a pinball at full speed must never pass through a thin wall
// or a swinging flipper. The counter passed_through has to stay 0.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Runtime.h"

using namespace engine;

namespace {

constexpr int kShots = 10000;
constexpr float kBallRadius = 0.3f;
constexpr float kBallSpeed = 90.0f;
constexpr float kStep = 0.02f;
// The arena the wall shots are fired in: its walls' inner faces at +-kHalf.
constexpr float kHalf = 5.0f;
constexpr float kWallThickness = 0.05f;
// The flipper: a tapered bar from its pivot along local +x.
constexpr float kFlipperLength = 2.0f;
const Vector2 kPivot{0.0f, -20.0f};
constexpr float kSwing = 30.0f;  // degrees either side of level

// Turns the flipper by moving its transform each step, the way the flipper
// tweens drive it in the game: the body sweeps to the new pose.
class FlipperDrive : public Behaviour {
public:
    float angle = 0.0f;
    float speed = 10.0f;  // degrees per step
    void FixedUpdate() override {
        angle += speed;
        if (angle > kSwing || angle < -kSwing) {
            angle = std::clamp(angle, -kSwing, kSwing);
            speed = -speed;
        }
        transform()->SetRotation(QuaternionZ(angle));
    }
};

struct Table {
    Runtime runtime;
    GameObject* ball = nullptr;
    Rigidbody2D* body = nullptr;
    GameObject* flipper = nullptr;
    FlipperDrive* drive = nullptr;

    Table() {
        const PhysicsMaterial2D wallMaterial{"Wall", 0.0f, 0.6f};
        // Left and right: thin boxes; top and bottom: lines with no thickness.
        const float span = 2.0f * kHalf + 2.0f;
        for (float side : {-1.0f, 1.0f}) {
            GameObject* box = GameObject::Create("Box wall");
            box->transform()->SetPosition({side * (kHalf + kWallThickness * 0.5f), 0, 0});
            auto* c = box->AddComponent<BoxCollider2D>();
            c->SetSize({kWallThickness, span});
            c->SetSharedMaterial(wallMaterial);

            GameObject* line = GameObject::Create("Line wall");
            line->transform()->SetPosition({0, side * kHalf, 0});
            auto* e = line->AddComponent<EdgeCollider2D>();
            e->SetPoints({{-span * 0.5f, 0}, {span * 0.5f, 0}});
            e->SetSharedMaterial(wallMaterial);
        }

        flipper = GameObject::Create("Flipper");
        flipper->transform()->SetPosition({kPivot.x, kPivot.y, 0});
        flipper->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* shape = flipper->AddComponent<PolygonCollider2D>();
        shape->SetPoints({{0, -0.25f}, {kFlipperLength, -0.12f}, {kFlipperLength, 0.12f}, {0, 0.25f}});
        shape->SetSharedMaterial(PhysicsMaterial2D{"Flipper", 0.1f, 0.2f});
        drive = flipper->AddComponent<FlipperDrive>();

        ball = GameObject::Create("Ball");
        body = ball->AddComponent<Rigidbody2D>();
        body->SetMass(2.2f);
        body->SetGravityScale(1.9f);
        body->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
        body->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
        body->SetFreezeRotation(false);
        auto* circle = ball->AddComponent<CircleCollider2D>();
        circle->SetRadius(kBallRadius);
        circle->SetSharedMaterial(PhysicsMaterial2D{"Ball", 0.2f, 0.3f});
        runtime.Step(0.0);
    }

    void Fire(Vector2 from, Vector2 direction) {
        body->SetPosition(from);
        body->SetVelocity(direction * kBallSpeed);
        body->SetAngularVelocity(0.0f);
    }
    Vector2 BallPosition() const { return body->position(); }
    // The ball's centre in the flipper's frame (pivot at 0, bar along +x).
    Vector2 InFlipperFrame() const {
        const Vector2 d = BallPosition() - kPivot;
        return Rotate2D(d, -flipper->GetComponent<Rigidbody2D>()->rotation());
    }
};

// From the arena's middle in any direction: the ball bounces round the walls.
bool WallShotPassed(Table& t, std::mt19937& rng) {
    std::uniform_real_distribution<float> angle(0.0f, 2.0f * Mathf::PI);
    std::uniform_real_distribution<float> offset(-2.0f, 2.0f);
    const float a = angle(rng);
    t.Fire({offset(rng), offset(rng)}, {std::cos(a), std::sin(a)});
    for (int i = 0; i < 20; ++i) {
        t.runtime.Step(kStep);
        const Vector2 p = t.BallPosition();
        if (std::fabs(p.x) > kHalf || std::fabs(p.y) > kHalf) return true;
    }
    return false;
}

// At a point along the top of the swinging flipper, from up to 60 degrees off
// straight down, while the flipper turns up to 60 degrees a step (a whole
// swing at once, as the flipper's instant tween gives).
bool FlipperShotPassed(Table& t, std::mt19937& rng) {
    std::uniform_real_distribution<float> along(0.3f, kFlipperLength - 0.2f);
    std::uniform_real_distribution<float> tilt(-60.0f, 60.0f);
    std::uniform_real_distribution<float> swing(2.0f, 60.0f);
    t.drive->speed = std::copysign(swing(rng), t.drive->speed);
    const float flipperAngle = t.flipper->GetComponent<Rigidbody2D>()->rotation();
    const Vector2 inbound = Rotate2D(Vector2(0.0f, -1.0f), tilt(rng) + flipperAngle);
    const Vector2 target = kPivot + Rotate2D(Vector2(along(rng), 0.25f), flipperAngle);
    t.Fire(target - inbound * 2.0f, inbound);
    // Through means: above the bar before a step, below it after, both times
    // within its length. A ball that goes past the tip has only missed.
    auto onBar = [](Vector2 local) { return local.x >= 0.0f && local.x <= kFlipperLength; };
    Vector2 before = t.InFlipperFrame();
    for (int i = 0; i < 12; ++i) {
        t.runtime.Step(kStep);
        const Vector2 after = t.InFlipperFrame();
        if (onBar(before) && before.y >= 0.0f && onBar(after) && after.y < 0.0f) return true;
        if (after.x < -1.5f || after.x > kFlipperLength + 1.5f || std::fabs(after.y) > 3.0f) return false;
        before = after;
    }
    return false;
}

void BM_BallTunneling(benchmark::State& state) {
    Log::SetEcho(false);
    long wallsPassed = 0;
    long flipperPassed = 0;
    for (auto _ : state) {
        Table table;
        std::mt19937 rng(20240611u);
        wallsPassed = flipperPassed = 0;
        for (int shot = 0; shot < kShots; ++shot) {
            if (shot % 2 == 0) wallsPassed += WallShotPassed(table, rng) ? 1 : 0;
            else flipperPassed += FlipperShotPassed(table, rng) ? 1 : 0;
        }
    }
    state.counters["passed_through"] = static_cast<double>(wallsPassed + flipperPassed);
    state.counters["walls_passed"] = static_cast<double>(wallsPassed);
    state.counters["flipper_passed"] = static_cast<double>(flipperPassed);
    state.counters["shots"] = kShots;
}

}  // namespace

BENCHMARK(BM_BallTunneling)->Iterations(1)->Unit(benchmark::kMillisecond);
