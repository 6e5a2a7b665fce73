/*
 * Checks event recording through the file it leaves behind: an event is sent, the fixture reads
 * the file back line by line, and the JSON reader picks each line apart. Two settings steer the
 * code under test, one forcing sends to fail and one overriding whether the tutorial is shown. The
 * tutorial test uses the same route, because its step, skip and completion calls are seen as
 * events in that file. Order matters within a test, since events only accumulate and counts carry
 * on from earlier calls.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Analytics.h"
#include "engine/platform/Json.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Tutorial.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Analytics;
using engine::JsonValue;
using engine::Settings;

class AnalyticsTest : public testing_support::EngineTest {
protected:
    // A file that does not exist gives an empty list, not a failure, so callers have to check the
    // count themselves.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::ifstream in(Analytics::FilePath());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(AnalyticsTest, EventsAreAppendedAsJsonLines) {
    EXPECT_EQ(Analytics::FilePath(), (std::filesystem::path(dataDir_.path()) / "analytics.jsonl").string());
    ASSERT_TRUE(Analytics::SendCustomEvent("mission_multiball"));
    ASSERT_TRUE(Analytics::SendCustomEvent(
        "mission_targets", {{"targetsLevel", 1}, {"ratio", 0.5}, {"boss", true}, {"who", "Jane \"J\"\n"}}));
    // Text that is not UTF-8 still gives a readable line.
    ASSERT_TRUE(Analytics::SendCustomEvent("odd", {{"name", "\xff\xfe"}, {"big", 18446744073709551615ull}}));

    const std::vector<std::string> lines = Lines();
    // This has to be an ASSERT, because the code below indexes lines[0] to lines[2]. It also shows
    // that the newline inside "who" was escaped: written raw, it would have split the second event
    // and made four lines.
    ASSERT_EQ(lines.size(), 3u);
    const JsonValue first = JsonValue::Parse(lines[0]);
    EXPECT_EQ(first.Member("event").String().ValueOr(""), "mission_multiball");
    EXPECT_EQ(first.Member("data").Size(), 0u);
    EXPECT_GT(first.Member("time").Int().ValueOr(0), 1600000000);

    const JsonValue data = JsonValue::Parse(lines[1]).Member("data");
    EXPECT_EQ(data.Member("targetsLevel").Int().ValueOr(0), 1);
    EXPECT_EQ(data.Member("ratio").Number().ValueOr(0), 0.5);
    EXPECT_TRUE(data.Member("boss").Bool().ValueOr(false));
    EXPECT_EQ(data.Member("who").String().ValueOr(""), "Jane \"J\"\n");
    // Members keep the order they were given in.
    EXPECT_LT(lines[1].find("targetsLevel"), lines[1].find("ratio"));
    EXPECT_LT(lines[1].find("\"time\""), lines[1].find("\"event\""));

    const JsonValue odd = JsonValue::Parse(lines[2]);
    ASSERT_TRUE(odd.ok()) << odd.error();
    // The value sent is the largest unsigned 64-bit number, 18446744073709551615. The line holds
    // 9223372036854775807 instead, which still reads back as an Int.
    EXPECT_EQ(odd.Member("data").Member("big").Int().ValueOr(0), INT64_MAX);  // saturated
}

TEST_F(AnalyticsTest, FailuresComeBackAsErrorsAndWriteNothing) {
    Settings::SetString("Platform.Analytics.FailWith", "service unavailable");
    std::string error;
    EXPECT_FALSE(Analytics::SendCustomEvent("mission_stars", {}, &error));
    EXPECT_EQ(error, "service unavailable");
    EXPECT_FALSE(std::filesystem::exists(Analytics::FilePath()));

    // With the forced failure removed, the next refusal has to come from the event itself. The
    // error text is still set from the first call, so the check after it only shows that it was
    // not cleared.
    Settings::DeleteKey("Platform.Analytics.FailWith");
    EXPECT_FALSE(Analytics::SendCustomEvent("", {}, &error));
    EXPECT_FALSE(error.empty());

    // A data folder that cannot take the file.
    std::filesystem::create_directory(Analytics::FilePath());
    // A directory now occupies the file's path, so it cannot be opened for appending. Creating it
    // works only because no earlier send in this test made the file.
    EXPECT_FALSE(Analytics::SendCustomEvent("mission_worm", {}, &error));
    EXPECT_NE(error.find("analytics.jsonl"), std::string::npos) << error;
    EXPECT_TRUE(LogContains("Analytics"));
}

TEST_F(AnalyticsTest, TutorialDecisionAndReports) {
    engine::Tutorial& tutorial = *engine::Tutorial::Current();
    EXPECT_TRUE(tutorial.ShouldShow());  // by default
    // The setting is changed between calls on the same object, so ShouldShow has to read it afresh
    // each time.
    Settings::SetInt("Platform.Tutorial.Show", 0);
    EXPECT_FALSE(tutorial.ShouldShow());
    Settings::SetInt("Platform.Tutorial.Show", 1);
    EXPECT_TRUE(tutorial.ShouldShow());

    // Step raises the count and reports it: 1, then 2. Skip reports the 2 reached so far without
    // adding to it, a Step after the skip still counts to 3, and Complete reports that 3.
    tutorial.Step();
    tutorial.Step();
    tutorial.Skip();
    tutorial.Step();
    tutorial.Complete();
    EXPECT_EQ(tutorial.steps(), 3);
    EXPECT_TRUE(tutorial.skipped());
    EXPECT_TRUE(tutorial.completed());

    std::vector<std::string> events;
    for (const std::string& line : Lines()) {
        const JsonValue event = JsonValue::Parse(line);
        const JsonValue data = event.Member("data");
        // Step events carry their number under "step", while the skip and completion events carry
        // the total under "steps". A missing member shows up as "?" in the comparison instead of
        // passing unnoticed.
        const std::string count = data.Has("step") ? data.Member("step").Text().ValueOr("?")
                                                   : data.Member("steps").Text().ValueOr("?");
        events.push_back(event.Member("event").String().ValueOr("?") + " " + count);
    }
    const std::vector<std::string> expected = {"tutorial_step 1", "tutorial_step 2", "tutorial_skip 2",
                                               "tutorial_step 3", "tutorial_complete 3"};
    EXPECT_EQ(events, expected);
}

}  // namespace
