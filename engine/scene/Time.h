/*
 * Pairs static getters for game code with the TimeState struct that a Runtime holds and they read
 * from. The clocks are doubles, which keep long sums finer than the floats the getters return.
 */
#pragma once
#include <cstdint>

namespace engine {

// Clocks of the current Runtime. Inside FixedUpdate deltaTime is the fixed step.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float time();
    static float unscaledTime();
    static float fixedTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float maximumDeltaTime();
    static std::int64_t frameCount();
    static bool inFixedTimeStep();
};

struct TimeState {
    double deltaTime = 0.0;
    double unscaledDeltaTime = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 1.0 / 3.0;
    double timeScale = 1.0;
    double accumulator = 0.0;
    std::int64_t frameCount = 0;
    // While true, Time::deltaTime() and Time::time() answer from the fixed clock.
    bool inFixedStep = false;
};

}  // namespace engine
