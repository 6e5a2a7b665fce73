#include "engine/audio/AudioModule.h"

#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"

namespace engine {

namespace {
// Before anything else in the frame reads a voice.
constexpr int kAdvanceOrder = -1000;
}  // namespace

AudioModule::AudioModule(Runtime& runtime) : runtime_(runtime), sounds_(runtime.registry()) {
    if (!runtime.options().headless) {
        auto sdl = std::make_unique<SdlAudioDevice>(mixer_);
        if (sdl->Open()) device_ = std::move(sdl);
    }
    if (!device_) {
        auto null = std::make_unique<NullAudioDevice>(mixer_);
        null_ = null.get();
        device_ = std::move(null);
        // What the speakers would have played since the last frame.
        runtime.AddHook(
            Phase::Input, kAdvanceOrder, [this] { device_->Advance(runtime_.time().unscaledDeltaTime); }, this);
    }
}

AudioModule::~AudioModule() {
    runtime_.RemoveHooks(this);
    // The device thread stops before the mixer goes.
    device_.reset();
}

}  // namespace engine
