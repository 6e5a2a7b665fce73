#pragma once
// A headless runtime with its input module, for the input tests.

#include <string>
#include <vector>

#include "engine/input/InputModule.h"
#include "tests/support/EngineTest.h"

namespace input_test {

class InputTest : public testing_support::EngineTest {
protected:
    engine::InputModule& input() { return rt().Module<engine::InputModule>(); }
    // The touch list of the frame as "id:phase@x,y" strings.
    std::vector<std::string> Touches() {
        std::vector<std::string> out;
        for (const engine::Touch& t : input().touches()) out.push_back(Describe(t));
        return out;
    }
    static std::string Describe(const engine::Touch& t) {
        static const char* phases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
        return std::to_string(t.fingerId) + ":" + phases[static_cast<int>(t.phase)] + "@" +
               std::to_string(static_cast<int>(t.position.x)) + "," + std::to_string(static_cast<int>(t.position.y));
    }
    using Strings = std::vector<std::string>;
};

}  // namespace input_test
