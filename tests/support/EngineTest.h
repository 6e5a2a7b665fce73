#pragma once
// A headless Runtime with a manual clock, a temporary data folder and a
// captured log, for engine and game tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Log.h"
#include "engine/scene/Runtime.h"

namespace testing_support {

class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;
    // The runtime goes down here, before the test's own members, so objects
    // may keep pointers into the test fixture until their OnDestroy.
    void TearDown() override;

    engine::Runtime& rt() { return *runtime_; }
    // Steps `frames` frames of `realDelta` seconds each.
    void Step(int frames = 1, double realDelta = 1.0 / 60.0);
    // Steps until `seconds` of real time have passed.
    void StepSeconds(double seconds, double realDelta = 1.0 / 60.0);
    engine::GameObject* Create(const std::string& name = "Object", engine::Transform* parent = nullptr);
    // The captured log lines (message text only).
    const std::vector<std::string>& logLines() const { return logLines_; }
    bool LogContains(const std::string& fragment) const;

    TempDir dataDir_;
    std::unique_ptr<engine::Runtime> runtime_;

private:
    std::vector<std::string> logLines_;
    int listener_ = 0;
};

}  // namespace testing_support
