#pragma once
// A small CPU particle system and its renderer in one component.
//
// It plays (emitting by rate over time and distance, and in bursts), stops
// emitting while its particles live out their lives, pauses, clears, and can
// be advanced by hand (`Simulate`, which leaves it paused, as a real-time
// driver needs). Each frame it advances by game time, or by real time when
// `main.useUnscaledTime` is set, so effects can run while the game is paused.
//
// In 2D the emitter points along its local +y: a cone spreads by `angle`
// degrees either side of it, an edge emits from a line across it, a circle
// emits outwards from a disc. Particles are drawn as tinted quads of the
// material's texture (or `sprite`, else the "Glow" sprite), additively by default.

#include <cstdint>
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class Sprite;

// A constant, or a value drawn uniformly between two bounds.
struct MinMaxFloat {
    float min = 0.0f;
    float max = 0.0f;
    MinMaxFloat() = default;
    MinMaxFloat(float v) : min(v), max(v) {}  // NOLINT: a constant reads naturally as a plain number
    MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
    float constant() const { return max; }
};

class ParticleSystem : public Renderer {
public:
    enum class SimulationSpace { Local, World };
    enum class ShapeType { Point, Cone, Circle, Edge, Box };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    struct Burst {
        float time = 0.0f;  // seconds into each cycle
        int count = 10;
        int cycles = 1;
        float interval = 0.01f;
    };
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool playOnAwake = true;
        MinMaxFloat startDelay{0.0f};
        MinMaxFloat startLifetime{1.5f};
        MinMaxFloat startSpeed{3.0f};
        MinMaxFloat startSize{0.4f};
        MinMaxFloat startRotation{0.0f};  // degrees
        Color startColor = Color::White();
        // When set, each particle's colour is drawn between startColor and startColor2.
        bool randomBetweenColors = false;
        Color startColor2 = Color::White();
        float gravityModifier = 0.0f;  // times 9.81 units/s² downwards
        float drag = 0.0f;             // fraction of velocity lost per second
        SimulationSpace simulationSpace = SimulationSpace::Local;
        bool useUnscaledTime = false;
        float simulationSpeed = 1.0f;
        int maxParticles = 400;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        float rateOverDistance = 0.0f;
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        ShapeType shapeType = ShapeType::Cone;
        float radius = 0.2f;
        float angle = 25.0f;   // cone half-angle, degrees
        float arc = 360.0f;    // circle: degrees of the arc used
        Vector2 boxSize{1.0f, 1.0f};
        float rotation = 0.0f;  // degrees about z
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        LinearCurve size;
    };
    struct RotationOverLifetimeModule {
        bool enabled = false;
        MinMaxFloat angularVelocity{0.0f};  // degrees per second
    };
    struct Particle {
        Vector3 position{0.0f};  // in world or local space, by the simulation space
        Vector3 velocity{0.0f};
        float lifetime = 1.0f;
        float remaining = 1.0f;
        float size = 1.0f;
        float rotation = 0.0f;
        float angularVelocity = 0.0f;
        Color color = Color::White();
    };

    ParticleSystem();

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    RotationOverLifetimeModule rotationOverLifetime;
    // Texture when the material has none.
    Sprite* sprite = nullptr;
    // Stretches each particle along its velocity by this many seconds of travel (0: none).
    float velocityStretch = 0.0f;
    std::uint32_t randomSeed = 0;  // 0: seeded from the system's creation

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Advances by `t` seconds (restarting first when asked) and leaves the system paused.
    void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    // Emits `count` particles at once.
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    bool isEmitting() const { return playing_ && !emissionEnded_; }
    // Playing or with particles left (on itself or, when asked, on its children).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }
    // A particle's position in world space.
    Vector3 WorldPosition(const Particle& p) const;

    Bounds bounds() const override;
    void AdvanceFrame(float gameDelta, float realDelta) override;
    void Draw(Painter& painter) override;

protected:
    void OnEnable() override;

private:
    std::vector<ParticleSystem*> Family(bool withChildren);
    void StartPlayback();
    void Step(float dt);
    void EmitOne();
    void FireBursts(float from);
    float Random01();
    float Sample(const MinMaxFloat& v) { return v.min + (v.max - v.min) * Random01(); }

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool hasPlayed_ = false;
    bool emissionEnded_ = false;
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    bool delayPending_ = false;
    float emitCarry_ = 0.0f;
    float distanceCarry_ = 0.0f;
    Vector3 lastEmitterPosition_{0.0f};
    std::vector<int> burstsFired_;
    std::uint32_t rng_ = 0;
};

}  // namespace engine
