/*
 * Swaps the opener behind engine::OpenUrl for lambdas, so the tests can see which addresses get
 * through to it and how its failures come back as false.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Url.h"
#include "tests/support/EngineTest.h"

namespace {

class UrlTest : public testing_support::EngineTest {
protected:
    // The opener outlives a test body, and one lambda below holds a reference to a local vector,
    // so an empty function replaces it before the next test.
    ~UrlTest() override { engine::SetUrlOpener({}); }
};

TEST_F(UrlTest, OnlyHttpPagesAreOpened) {
    std::vector<std::string> opened;
    engine::SetUrlOpener([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    struct Case {
        std::string url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://www.example.com/page", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/a?b=c#d", true},
        {"fb://profile/123456", false},  // app links are refused, so callers fall back
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--flag", false},
        {std::string("https://example.com/\0x", 22), false},
        {" https://example.com", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        opened.clear();
        EXPECT_EQ(engine::OpenUrl(c.url), c.accepted);
        // A refused address must not reach the opener at all, an accepted one exactly once; the
        // clear() above makes the count per case.
        EXPECT_EQ(opened.size(), c.accepted ? 1u : 0u);
        if (c.accepted) {
            // The address arrives unchanged, upper-case scheme included.
            EXPECT_EQ(opened.front(), c.url);
        }
    }
}

TEST_F(UrlTest, FailuresReachTheCaller) {
    // The default opener never starts a browser from a headless runtime.
    EXPECT_FALSE(engine::OpenUrl("https://example.com/"));
    EXPECT_TRUE(LogContains("headless"));

    engine::SetUrlOpener([](const std::string&) { return false; });
    EXPECT_FALSE(engine::OpenUrl("https://example.com/"));
    // An exception from the opener does not leave OpenUrl: it turns into false, and its text goes
    // to the log.
    engine::SetUrlOpener([](const std::string&) -> bool { throw std::runtime_error("no browser"); });
    EXPECT_FALSE(engine::OpenUrl("https://example.com/"));
    EXPECT_TRUE(LogContains("no browser"));
}

}  // namespace
