/*
 * Gives each test its own runtime, data folder and log capture, and takes them down in a fixed
 * order.
 */
#include "tests/support/EngineTest.h"

#include <filesystem>
#include <random>

#include "engine/platform/Settings.h"

namespace testing_support {

TempDir::TempDir() {
    std::random_device rd;
    // Two random numbers in the name keep test processes running side by side in separate folders.
    auto base = std::filesystem::temp_directory_path() / ("orvane-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(base);
    path_ = base.string();
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which matters inside a destructor.
    std::filesystem::remove_all(path_, ec);
}

EngineTest::EngineTest() {
    engine::Log::SetEcho(false);
    // Registered before the runtime is created, so messages from its start are captured too.
    listener_ = engine::Log::AddListener(
        [this](const std::string& message, const std::string&, engine::LogType) { logLines_.push_back(message); });
    runtime_ = std::make_unique<engine::Runtime>();
    engine::SetDataDir(dataDir_.path());
}

void EngineTest::TearDown() { runtime_.reset(); }

EngineTest::~EngineTest() {
    // Does nothing if TearDown already ran. The listener captures this fixture, so it stays until
    // the runtime can log no more.
    runtime_.reset();
    engine::Log::RemoveListener(listener_);
}

void EngineTest::Step(int frames, double realDelta) {
    for (int i = 0; i < frames; ++i) runtime_->Step(realDelta);
}

void EngineTest::StepSeconds(double seconds, double realDelta) {
    // Adding 0.5 rounds to the nearest frame; plain truncation could lose one when the quotient
    // lands just below a whole number.
    const int frames = static_cast<int>(seconds / realDelta + 0.5);
    Step(frames, realDelta);
}

engine::GameObject* EngineTest::Create(const std::string& name, engine::Transform* parent) {
    return runtime_->CreateGameObject(name, parent);
}

bool EngineTest::LogContains(const std::string& fragment) const {
    for (const auto& line : logLines_)
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace testing_support
