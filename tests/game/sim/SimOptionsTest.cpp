/*
 * Passes command lines to the option parser and checks the values it returns or the one-line error
 * it leaves. Parse builds the argument array that a real main would get, so the tests only list
 * the options themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/sim/SimOptions.h"

namespace {

std::optional<sim::SimOptions> Parse(std::vector<std::string> args, std::string& error) {
    // Stands where the program name goes in argv, so the first real option is at index 1.
    args.insert(args.begin(), "orvane-sim");
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must not change or grow until the parser
    // has returned.
    for (std::string& a : args) argv.push_back(a.data());
    return sim::ParseSimOptions(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(SimOptions, DefaultsAndEveryOption) {
    std::string error;
    const auto defaults = Parse({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->scene, "OrvaneBoard");
    EXPECT_EQ(defaults->balls, 0);
    EXPECT_TRUE(defaults->dataDir.empty());
    EXPECT_FALSE(defaults->soak);
    EXPECT_FALSE(defaults->strict);

    const auto all = Parse({"--scene", "Demo", "--minutes", "2.5", "--seed", "18446744073709551615", "--balls", "6",
                            "--data-dir", "/tmp/x", "--soak", "--strict", "--log", "--trace", "--screenshot", "/tmp/x.png",
                            "--at", "90"},
                           error);
    ASSERT_TRUE(all) << error;
    EXPECT_EQ(all->scene, "Demo");
    EXPECT_DOUBLE_EQ(all->minutes, 2.5);
    // The largest 64-bit unsigned value: reading it through a signed integer or a double would
    // fail or lose digits.
    EXPECT_EQ(all->seed, 18446744073709551615ull);
    EXPECT_EQ(all->balls, 6);
    EXPECT_EQ(all->dataDir, "/tmp/x");
    EXPECT_TRUE(all->soak && all->strict && all->echoLog && all->trace);
    EXPECT_EQ(all->screenshot, "/tmp/x.png");
    EXPECT_DOUBLE_EQ(all->screenshotAt, 90.0);
}

TEST(SimOptions, RefusesBadValuesWithOneLine) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // The --at 61 case gives no --minutes, so it is measured against the default length, whereas
    // 90 passes above because 2.5 minutes are 150 s. An explicit --balls 0 is refused although 0
    // is the default.
    const Case cases[] = {
        {{"--minutes", "0"}, "--minutes"},
        {{"--minutes", "-3"}, "--minutes"},
        {{"--minutes", "nan"}, "--minutes"},
        {{"--minutes", "inf"}, "--minutes"},
        {{"--minutes", "1e9"}, "--minutes"},
        {{"--minutes", "10x"}, "--minutes"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "seven"}, "--seed"},
        {{"--balls", "0"}, "--balls"},
        {{"--balls", "17"}, "--balls"},
        {{"--balls", "2.5"}, "--balls"},
        {{"--scene", ""}, "--scene"},
        {{"--screenshot", ""}, "--screenshot"},
        {{"--screenshot", "x.png", "--at", "-1"}, "--at"},
        {{"--screenshot", "x.png", "--at", "61"}, "after the end"},
        {{"--scene"}, "needs a value"},
        {{"--frames", "10"}, "unknown option"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.args.front();
        // The text must name the option or the reason, so a refusal for some other cause does not
        // pass.
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace
