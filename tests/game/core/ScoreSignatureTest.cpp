#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/platform/Settings.h"
#include "game/core/HelperMethods.h"
#include "tests/support/EngineTest.h"

namespace orvane {
namespace {

using HM = HelperMethods;

TEST(ScoreSignatureInterleave, AlternatesCharactersAndLeavesZerosOut) {
    struct Case {
        const char* first;
        const char* second;
        const char* expected;
    } cases[] = {
        {"abc", "1203", "a1b2c3"},  // the zero keeps its place; the longer text's tail follows alone
        {"abcdef", "12", "a1b2cdef"},
        {"", "105", "15"},
        {"a0c", "", "ac"},
        {"", "", ""},
        // Trailing zeros vanish; an inner zero shifts the next digit one place on.
        {"salt", "123", "s1a2l3t"},
        {"salt", "12300", "s1a2l3t"},
        {"salt", "1050", "s1al5t"},
        {"salt", "15", "s1a5lt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HM::InterweaveStrings(c.first, c.second), c.expected) << c.first << " + " << c.second;
}

TEST(ScoreSignatureDigest, KnownDigestsInUpperCase) {
    EXPECT_EQ(HM::CreateMD5(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(HM::CreateMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(HM::CreateMD5("a1b2c3"), "3C086F596B4AEE58E1D71B3626FEFC87");
}

class ScoreSignatureTest : public testing_support::EngineTest {};

TEST_F(ScoreSignatureTest, SignsTheSaltInterwovenWithTheScore) {
    engine::Settings::SetString(HM::ScoreSignatureSaltKey, "abc");
    EXPECT_EQ(HM::CalculateHash("1203"), "3c086f596b4aee58e1d71b3626fefc87");
    EXPECT_EQ(HM::CalculateHash(""), "900150983cd24fb0d6963f7d28e17f72");

    // Read at every call, so a changed setting changes the signature at once.
    engine::Settings::SetString(HM::ScoreSignatureSaltKey, "abd");
    EXPECT_NE(HM::CalculateHash("1203"), "3c086f596b4aee58e1d71b3626fefc87");
}

TEST_F(ScoreSignatureTest, DefaultSaltSignsWhenNoSettingIsStored) {
    ASSERT_FALSE(engine::Settings::HasKey(HM::ScoreSignatureSaltKey));
    const std::string salt = HM::ScoreSignatureSalt();

    // Three lower-case words, single spaces, 25 characters, no digit.
    ASSERT_EQ(salt.size(), 25u);
    int spaces = 0;
    for (char c : salt) {
        if (c == ' ') ++spaces;
        else EXPECT_TRUE(std::islower(static_cast<unsigned char>(c))) << salt;
    }
    EXPECT_EQ(spaces, 2);
    EXPECT_EQ(salt.find("  "), std::string::npos);

    // An empty score signs the salt alone.
    std::string saltDigest = HM::CreateMD5(salt);
    for (char& c : saltDigest) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(HM::CalculateHash(""), saltDigest);

    const std::string signature = HM::CalculateHash("1050");
    ASSERT_EQ(signature.size(), 32u);
    for (char c : signature) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f'));
    EXPECT_EQ(HM::CalculateHash("123"), HM::CalculateHash("12300"));
    EXPECT_NE(HM::CalculateHash("1050"), HM::CalculateHash("15"));
}

}  // namespace
}  // namespace orvane
