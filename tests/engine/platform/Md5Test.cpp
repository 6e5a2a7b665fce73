/*
 * Runs a table of inputs through engine::Md5Hex and compares each result with its expected digest
 * of 32 lowercase hex digits.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Md5.h"

namespace {

TEST(Md5, KnownVectors) {
    struct Case {
        // A std::string knows its own length, so the three bytes a, NUL, b reach the hash whole.
        std::string input;
        const char* digest;
    };
    const Case cases[] = {
        // RFC 1321, appendix A.5.
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // A million bytes, and bytes after a NUL, which a C-string API would drop.
        {std::string(1000000, 'a'), "7707d6ae4e027c70eea2a935c2296f21"},
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
    };
    for (const Case& c : cases) {
        // Names the input in a failure. The 80-digit input is still printed in full, as 80 is not
        // above 80; only the million-byte one is shortened.
        SCOPED_TRACE(c.input.size() > 80 ? "a million a's" : c.input);
        EXPECT_EQ(engine::Md5Hex(c.input), c.digest);
    }
}

}  // namespace
