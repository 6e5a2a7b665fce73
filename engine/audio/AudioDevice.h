#pragma once
// Where the mixer's output goes: the SDL device, or the null device that
// plays into nothing on the game's clock.

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // True when a device thread pulls blocks on its own.
    virtual bool realTime() const = 0;
    // Called at the start of every frame with the real time since the last.
    virtual void Advance(double realSeconds) = 0;
    virtual const char* name() const = 0;
};

}  // namespace engine
