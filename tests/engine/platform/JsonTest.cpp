/*
 * Puts the JSON reader through well-formed, broken, oversized and randomly damaged text. A parse
 * gives a value, and Member and At step into it and give further values, so a whole path can be
 * written as one chain. A fault is carried along that chain as an error instead of being thrown,
 * and it shows only when the result is asked for. The tests therefore check both the results and
 * the wording of errors, which must locate a fault without repeating the input.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/Json.h"

namespace {

using engine::JsonLimits;
using engine::JsonValue;

// How the leaderboard client reads an answer: entry `index` of "values" as text.
engine::JsonResult<std::string> ValueText(std::string_view answer, std::size_t index) {
    // Nothing is checked between the steps. If parsing fails or a member is missing, the later
    // steps pass that error on, and it comes out in the result.
    return JsonValue::Parse(answer).Member("values").At(index).Text();
}

TEST(Json, ReadsAnswerEntriesAsText) {
    const JsonValue answer = JsonValue::Parse(R"( {"values": ["4711", "tok-1", "Jane", 12300, 2.5, true, -7]} )");
    ASSERT_TRUE(answer.ok()) << answer.error();
    const JsonValue values = answer.Member("values");
    ASSERT_EQ(values.Size(), 7u);

    // Text gives numbers and booleans in their JSON spelling, so 12300 and "12300" look alike to a
    // caller that wants text. The typed readers further down stay strict about the difference.
    const char* expected[] = {"4711", "tok-1", "Jane", "12300", "2.5", "true", "-7"};
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(values.At(i).Text().ValueOr("?"), expected[i]) << i;
    EXPECT_EQ(values.At(3).Int().ValueOr(0), 12300);
    EXPECT_EQ(values.At(6).Int().ValueOr(0), -7);

    // Past the end: an error with the path, which a caller can read as empty text.
    const auto past = values.At(7).Text();
    EXPECT_FALSE(past.ok());
    EXPECT_EQ(past.ValueOr(""), "");
    EXPECT_NE(past.error().find("values[7]"), std::string::npos) << past.error();
    // Wrong types are errors too, not conversions.
    EXPECT_FALSE(values.At(0).Int().ok());
    // Entry 3 is the number 12300, which Text accepts but String does not. Entry 4 is 2.5, which
    // Int refuses instead of rounding.
    EXPECT_FALSE(values.At(3).String().ok());
    EXPECT_FALSE(values.At(4).Int().ok());
}

TEST(Json, ErrorsCarryTheFirstFaultAlongAPath) {
    const JsonValue answer = JsonValue::Parse(R"({"values": 5})");
    ASSERT_TRUE(answer.ok());
    // "values" exists but holds 5, so At(0) is the first step to fail. Member("name") and Text
    // keep that error, and the path in it therefore ends at values[0] without mentioning "name".
    const auto text = answer.Member("values").At(0).Member("name").Text();
    EXPECT_FALSE(text.ok());
    EXPECT_NE(text.error().find("values[0]"), std::string::npos) << text.error();
    EXPECT_NE(text.error().find("not an array"), std::string::npos) << text.error();
    EXPECT_FALSE(answer.Member("missing").ok());
    EXPECT_FALSE(answer.Has("missing"));
    EXPECT_TRUE(answer.Has("values"));
}

TEST(Json, MalformedAnswersOfManyShapesGiveAnError) {
    // Two kinds of input are mixed here. Some are not valid JSON, such as a trailing comma or a
    // leading zero. Others parse well but hold no text at values[0], such as an empty list, a
    // null, a nested array or "Values" in the wrong case. A caller sees an error either way.
    const std::string cases[] = {
        "",
        "   ",
        "{",
        "}",
        "{\"values\":[\"a\",]}",
        "{\"values\":}",
        "{values:[\"a\"]}",
        "{'values':['a']}",
        "{\"values\":[\"a\"]} trailing",
        "{\"values\":[\"a\"]}{}",
        "/* note */ {\"values\":[\"a\"]}",
        "{\"values\":[\"unterminated]}",
        "{\"values\":[\"bad escape \\q\"]}",
        "{\"values\":[\"\xff\xfe\"]}",           // not UTF-8
        std::string("{\"values\":[\"a\0b\"]}", 18),  // raw NUL in a string
        "{\"values\":[NaN]}",
        "{\"values\":[Infinity]}",
        "{\"values\":[01]}",
        "{\"values\":[1e999]}",    // beyond double
        "{\"values\":[-1e999]}",
        "null",
        "\"values\"",
        "[\"values\"]",
        "{\"values\":null}",
        "{\"values\":\"a,b,c\"}",
        "{\"values\":{\"0\":\"a\"}}",
        "{\"values\":[]}",
        "{\"values\":[null]}",
        "{\"values\":[[\"a\"]]}",
        "{\"values\":[{\"a\":1}]}",
        "{\"Values\":[\"a\"]}",
        "<html><body>502 Bad Gateway</body></html>",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        const auto result = ValueText(text, 0);
        EXPECT_FALSE(result.ok());
        EXPECT_FALSE(result.error().empty());
    }
}

TEST(Json, ParseErrorsNeverQuoteTheAnswer) {
    // A broken log-in answer still holds the token; the error text must not.
    const std::string answer = R"({"values":["17","tok-7f3a9c1e-SECRET","Jane"] oops)";
    const JsonValue parsed = JsonValue::Parse(answer);
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.error().find("SECRET"), std::string::npos) << parsed.error();
    EXPECT_EQ(parsed.error().find("oops"), std::string::npos) << parsed.error();
    // The message gives a position in bytes, which is enough to find the fault without showing any
    // of the text.
    EXPECT_NE(parsed.error().find("byte"), std::string::npos) << parsed.error();
}

// Int takes only numbers that are written as integers and fit into 64 bits. 9223372036854775807
// passes and one more fails, with no wrapping or clamping. 1e3 and 1.0 are whole in value but not
// in spelling, so they fail as well.
TEST(Json, IntegersOutsideSixtyFourBitsAreErrors) {
    struct Case {
        const char* text;
        bool isInt;
        std::int64_t value;
    };
    const Case cases[] = {
        {"[9223372036854775807]", true, INT64_MAX},
        {"[-9223372036854775808]", true, INT64_MIN},
        {"[9223372036854775808]", false, 0},
        {"[-9223372036854775809]", false, 0},
        {"[18446744073709551616]", false, 0},
        {"[123456789012345678901234567890]", false, 0},
        {"[1e3]", false, 0},
        {"[1.0]", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const JsonValue v = JsonValue::Parse(c.text).At(0);
        ASSERT_TRUE(v.ok()) << v.error();
        const auto i = v.Int();
        EXPECT_EQ(i.ok(), c.isInt);
        if (c.isInt) {
            // Read only when the conversion is expected to work, since the failing rows have no
            // value to compare.
            EXPECT_EQ(i.value(), c.value);
        }
        EXPECT_TRUE(v.Number().ok());  // every one is still a number
        EXPECT_TRUE(v.Text().ok());
    }
}

TEST(Json, DepthAndSizeLimits) {
    // nested(2) gives "[[]]". The two calls below pin the default limit: 64 levels are accepted,
    // and 65 are refused with an error about nesting.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(JsonValue::Parse(nested(64)).ok());
    const JsonValue tooDeep = JsonValue::Parse(nested(65));
    EXPECT_FALSE(tooDeep.ok());
    EXPECT_NE(tooDeep.error().find("nested"), std::string::npos) << tooDeep.error();
    // A million open brackets, never closed, are refused without building anything.
    EXPECT_FALSE(JsonValue::Parse(std::string(1000000, '[')).ok());
    EXPECT_FALSE(JsonValue::Parse(std::string(1000000, '{')).ok());
    // Brackets inside strings are text, not nesting (escaped quotes included).
    const std::string inString = "[\"\\\"" + std::string(1000, '[') + "\"]";
    // The string starts with an escaped quote. A depth count that took it for the closing quote
    // would see the 1000 brackets after it as nesting and refuse the text.
    EXPECT_TRUE(JsonValue::Parse(inString).ok()) << JsonValue::Parse(inString).error();

    JsonLimits small;
    // The first text is 14 bytes long and fits into 16. The second has 18 and is refused, although
    // it is valid JSON.
    small.maxBytes = 16;
    EXPECT_TRUE(JsonValue::Parse(R"({"values":[1]})", small).ok());
    EXPECT_FALSE(JsonValue::Parse(R"({"values":[1,2,3]})", small).ok());
}

// Random damage to real answers, a few thousand times: every result is a
// value or an error, and nothing throws.
TEST(Json, MutatedAnswersNeverThrow) {
    const std::string seeds[] = {
        R"({"values":["17","tok-1","Jane"]})",
        R"({"values":["Jane","12300","android","Bob","900","ios"]})",
        R"({"values":[1,2.5e3,-0.0,true,false,null,{"a":[{}]},"\u00e9\n"]})",
    };
    // The list contains a NUL byte, so its length comes from sizeof, less one for the terminator.
    // strlen would stop early and lose the bytes that break UTF-8.
    const char alphabet[] = "[]{}\",:\\ 0123456789eE.-+tfnrul\x00\xff\xc3\xa9";
    // The seed is fixed and the numbers are reduced with %, so each run damages the answers in the
    // same way and a failure can be repeated.
    std::mt19937 rng(20240601);
    int values = 0;
    int errors = 0;
    for (int i = 0; i < 4000; ++i) {
        std::string text = seeds[rng() % 3];
        const int edits = 1 + static_cast<int>(rng() % 4);
        // An erase or a cut at position 0 can leave the text empty. The check ends the edits then,
        // because the next line would divide by a size of zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = rng() % text.size();
            const char c = alphabet[rng() % (sizeof alphabet - 1)];
            switch (rng() % 5) {
                case 0: text[at] = c; break;
                case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c); break;
                case 2: text.erase(at, 1); break;
                case 3: text.resize(at); break;
                // Repeats up to 15 bytes in place. substr stops at the end of the text, so a
                // length that runs past it does no harm.
                default: text.insert(at, text.substr(at, rng() % 16)); break;
            }
        }
        EXPECT_NO_THROW({
            const JsonValue answer = JsonValue::Parse(text);
            const JsonValue entries = answer.Member("values");
            for (std::size_t k = 0; k < entries.Size() + 1; ++k) {
                // The loop goes one past the last entry, so even an answer without entries
                // exercises the out-of-range path.
                const JsonValue entry = entries.At(k);
                const auto asText = entry.Text();
                // A result has either a value or an error message, never both and never neither.
                EXPECT_EQ(asText.ok(), asText.error().empty()) << text;
                (void)entry.Int();
                (void)entry.Number();
                (void)entry.Bool();
                (void)entry.Member("a").At(0).Size();
            }
            (entries.ok() ? values : errors) += 1;
        }) << text;
    }
    // The damage is mixed: some answers stay readable, most break.
    EXPECT_GT(values, 100);
    // Together the two bounds guard the test itself. If the damage broke every answer, or hardly
    // any, one of the two paths would go almost untested.
    EXPECT_GT(errors, 100);
}

}  // namespace
