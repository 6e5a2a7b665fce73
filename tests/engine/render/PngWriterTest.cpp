/*
 * Checks the PNG encoder by reading its output back with a small decoder written for these tests.
 * Decode verifies the chunks, joins the compressed data, unpacks the stored blocks and returns
 * RGBA pixels, or the name of the first check that failed. It borrows the checksum functions of
 * PngWriter itself, so a separate test pins those to known values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/PngWriter.h"
#include "tests/support/EngineTest.h"

using engine::PngWriter;

namespace {

// Reads a big-endian number, the byte order PNG uses. The bytes are widened before shifting so
// that a high bit cannot reach the sign of an int.
std::uint32_t U32(const std::vector<std::uint8_t>& d, std::size_t at) {
    return (std::uint32_t{d[at]} << 24) | (std::uint32_t{d[at + 1]} << 16) | (std::uint32_t{d[at + 2]} << 8) | d[at + 3];
}

// Reads back a PNG of stored deflate blocks: checks every chunk's CRC, the
// stream's checksum, and returns the pixels as RGBA.
struct Decoded {
    int width = 0, height = 0, colorType = 0;
    std::vector<std::uint8_t> rgba;
    // Stays empty when every check passed; otherwise it names the failed one, and the sizes are
    // zero.
    std::string error;
};
Decoded Decode(const std::vector<std::uint8_t>& file) {
    Decoded out;
    const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (file.size() < 8 || !std::equal(signature, signature + 8, file.begin())) return {0, 0, 0, {}, "signature"};
    std::vector<std::uint8_t> z;
    std::size_t pos = 8;
    bool ended = false;
    // 12 bytes is the smallest chunk: length, type and CRC of 4 bytes each around an empty body.
    while (pos + 12 <= file.size() && !ended) {
        const std::uint32_t len = U32(file, pos);
        const std::string type(file.begin() + static_cast<std::ptrdiff_t>(pos + 4), file.begin() + static_cast<std::ptrdiff_t>(pos + 8));
        const std::uint8_t* body = file.data() + pos + 8;
        // The CRC covers the type and the body but not the length field, hence len + 4.
        if (PngWriter::Crc32(file.data() + pos + 4, len + 4) != U32(file, pos + 8 + len)) return {0, 0, 0, {}, "crc of " + type};
        if (type == "IHDR") {
            out.width = static_cast<int>(U32(file, pos + 8));
            out.height = static_cast<int>(U32(file, pos + 12));
            // Width and height fill bytes 0 to 7 of the body and the bit depth byte 8, so the
            // colour type is byte 9.
            out.colorType = body[9];
        } else if (type == "IDAT") {
            // One zlib stream may be split over several IDAT chunks, so the bodies are joined
            // before unpacking.
            z.insert(z.end(), body, body + len);
        } else if (type == "IEND") {
            ended = true;
        }
        pos += 12 + len;
    }
    if (!ended) return {0, 0, 0, {}, "no IEND"};
    // zlib header, stored blocks, Adler-32.
    std::vector<std::uint8_t> raw;
    std::size_t p = 2;
    for (bool last = false; !last;) {
        // A stored block opens with five bytes: a flag byte whose low bit marks the last block,
        // then the length and its complement, both little-endian. For a length of 5 the complement
        // is 0xfffa.
        last = z[p] & 1;
        const std::size_t n = z[p + 1] | (z[p + 2] << 8);
        const std::size_t nn = z[p + 3] | (z[p + 4] << 8);
        if ((n ^ 0xffff) != nn) return {0, 0, 0, {}, "block length"};
        raw.insert(raw.end(), z.begin() + static_cast<std::ptrdiff_t>(p + 5), z.begin() + static_cast<std::ptrdiff_t>(p + 5 + n));
        p += 5 + n;
    }
    // The loop leaves p just past the last block, where the big-endian checksum of the unpacked
    // bytes stands.
    if (PngWriter::Adler32(raw.data(), raw.size()) != U32(z, p)) return {0, 0, 0, {}, "adler"};
    const int channels = out.colorType == 6 ? 4 : 3;
    // Each row starts with a filter byte. A 3 x 2 RGB picture has a stride of 3 * 3 + 1 = 10 and
    // 20 bytes in all.
    const std::size_t stride = static_cast<std::size_t>(out.width * channels + 1);
    if (raw.size() != stride * static_cast<std::size_t>(out.height)) return {0, 0, 0, {}, "size"};
    for (int y = 0; y < out.height; ++y) {
        // Filter 0 means the bytes are stored as they are, so they can be copied without undoing a
        // prediction.
        if (raw[static_cast<std::size_t>(y) * stride] != 0) return {0, 0, 0, {}, "filter"};
        for (int x = 0; x < out.width; ++x) {
            const std::uint8_t* px = raw.data() + static_cast<std::size_t>(y) * stride + 1 + static_cast<std::size_t>(x * channels);
            out.rgba.insert(out.rgba.end(), px, px + channels);
            // Filling in the alpha lets callers compare both layouts as RGBA.
            if (channels == 3) out.rgba.push_back(255);
        }
    }
    return out;
}

TEST(PngWriterTest, ChecksumsMatchKnownValues) {
    const std::string check = "123456789";
    EXPECT_EQ(PngWriter::Crc32(reinterpret_cast<const std::uint8_t*>(check.data()), check.size()), 0xCBF43926u);
    const std::string wiki = "Wikipedia";
    EXPECT_EQ(PngWriter::Adler32(reinterpret_cast<const std::uint8_t*>(wiki.data()), wiki.size()), 0x11E60398u);
}

TEST(PngWriterTest, PixelsRoundTripInBothLayouts) {
    struct Case {
        int width, height;
        bool alpha;
    };
    // The large one needs several stored blocks.
    for (const Case c : {Case{3, 2, true}, Case{3, 2, false}, Case{300, 200, false}}) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(c.width * c.height * 4));
        // Neighbouring bytes differ by 37 or 38, so a shifted byte or swapped channel shows. At
        // 300 x 200 the rows come to 901 * 200 = 180200 bytes, and a stored block holds at most
        // 65535, so three are needed.
        for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<std::uint8_t>((i * 37 + i / 4) & 0xff);
        const Decoded d = Decode(PngWriter::Encode(c.width, c.height, rgba, c.alpha));
        ASSERT_EQ(d.error, "") << c.width << "x" << c.height;
        EXPECT_EQ(d.width, c.width);
        EXPECT_EQ(d.height, c.height);
        EXPECT_EQ(d.colorType, c.alpha ? 6 : 2);
        std::vector<std::uint8_t> expected = rgba;
        // RGB output drops the alpha and Decode puts 255 in its place.
        if (!c.alpha)
            for (std::size_t i = 3; i < expected.size(); i += 4) expected[i] = 255;
        EXPECT_EQ(d.rgba, expected);
    }
}

TEST(PngWriterTest, WritesAFileAndReportsFailures) {
    testing_support::TempDir dir;
    const std::vector<std::uint8_t> rgba(4 * 4 * 4, 200);
    std::string error;
    const std::string path = dir.path() + "/shot.png";
    ASSERT_TRUE(PngWriter::Write(path, 4, 4, rgba, error)) << error;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<std::uint8_t> bytes(4096);
    // Cuts the buffer to the bytes actually read; a 4 x 4 picture fits in one read.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
    EXPECT_EQ(Decode(bytes).error, "");

    EXPECT_FALSE(PngWriter::Write(dir.path() + "/no/such/dir/shot.png", 4, 4, rgba, error));
    EXPECT_FALSE(error.empty());
    // 5 x 4 pixels need 80 bytes and the buffer has 64.
    EXPECT_FALSE(PngWriter::Write(path, 5, 4, rgba, error));  // wrong size
    EXPECT_NE(error.find("does not match"), std::string::npos);
}

}  // namespace
