/*
 * Builds a PNG in memory and writes it to disk. Write checks the buffer size, then Encode lays out
 * unfiltered scanlines, wraps them in a zlib stream of stored blocks and frames the result as
 * chunks. Chunk and PutU32 append to a growing byte vector, and two checksums cover different
 * things: Adler-32 the raw scanlines, CRC-32 each chunk.
 */
#include "engine/render/PngWriter.h"

#include <array>
#include <cstdio>

namespace engine {

namespace {
// Most significant byte first, the order PNG and the zlib checksum use: 540 (0x21C) becomes 00 00
// 02 1C.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// The length field counts the data alone, not the type or the CRC. start is therefore taken after
// the length has been written.
void Chunk(std::vector<std::uint8_t>& out, const char type[4], const std::vector<std::uint8_t>& data) {
    PutU32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The CRC covers the type and the data.
    PutU32(out, PngWriter::Crc32(out.data() + start, out.size() - start));
}
}  // namespace

// To checksum data in pieces, pass the previous result as crc. The inversion on the way in undoes
// the one on the way out, so the result equals that of a single call over all the bytes.
std::uint32_t PngWriter::Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
    // Built once, on the first call; function-local statics are initialised thread-safely.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xffu] ^ (crc >> 8);
    return ~crc;
}

// a is one plus the sum of the bytes and b the sum of the successive a values, so byte order
// matters. Reducing at each step keeps both under 16 bits for the final packing. The single byte
// 97 gives a = b = 98, hence 0x00620062; no data gives 1.
std::uint32_t PngWriter::Adler32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t a = 1, b = 0;
    for (std::size_t i = 0; i < size; ++i) {
        a = (a + data[i]) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

// Reads width * height * 4 bytes without checking that rgba holds them, so a direct caller must
// ensure that; Write does it first.
std::vector<std::uint8_t> PngWriter::Encode(int width, int height, const std::vector<std::uint8_t>& rgba,
                                            bool withAlpha) {
    const std::size_t channels = withAlpha ? 4 : 3;
    const std::size_t w = static_cast<std::size_t>(width), h = static_cast<std::size_t>(height);

    // Raw scanlines, each led by filter type 0 (none).
    std::vector<std::uint8_t> raw;
    raw.reserve(h * (w * channels + 1));
    for (std::size_t y = 0; y < h; ++y) {
        raw.push_back(0);
        for (std::size_t x = 0; x < w; ++x) {
            // The source always has four bytes per pixel. Without alpha only the first three are
            // copied, but the step stays four.
            const std::uint8_t* p = rgba.data() + (y * w + x) * 4;
            raw.insert(raw.end(), p, p + channels);
        }
    }

    // A zlib stream of stored deflate blocks (at most 65535 bytes each).
    std::vector<std::uint8_t> z;
    // Five header bytes per block; the extra 16 cover the last block's header, the two zlib header
    // bytes and the four checksum bytes.
    z.reserve(raw.size() + raw.size() / 65535 * 5 + 16);
    z.push_back(0x78);
    z.push_back(0x01);
    std::size_t pos = 0;
    // Runs at least once, because the stream needs a final block even when there are no bytes.
    // 100000 raw bytes become a block of 65535 with flag 0 and one of 34465 with flag 1.
    do {
        const std::size_t len = std::min<std::size_t>(65535, raw.size() - pos);
        const bool last = pos + len == raw.size();
        z.push_back(last ? 1 : 0);
        // The length and then its bitwise complement, both low byte first, unlike the PutU32
        // fields.
        z.push_back(static_cast<std::uint8_t>(len));
        z.push_back(static_cast<std::uint8_t>(len >> 8));
        z.push_back(static_cast<std::uint8_t>(~len));
        z.push_back(static_cast<std::uint8_t>(~len >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos), raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
    } while (pos < raw.size());
    // The checksum is over the raw scanlines, not over the stream with its block headers.
    PutU32(z, Adler32(raw.data(), raw.size()));

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> ihdr;
    PutU32(ihdr, static_cast<std::uint32_t>(width));
    PutU32(ihdr, static_cast<std::uint32_t>(height));
    ihdr.push_back(8);                    // bits per channel
    ihdr.push_back(withAlpha ? 6 : 2);    // RGBA or RGB
    ihdr.push_back(0);                    // deflate
    ihdr.push_back(0);                    // adaptive filtering
    ihdr.push_back(0);                    // no interlace
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", {});
    return out;
}

bool PngWriter::Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                      std::string& error, bool withAlpha) {
    // The signs are tested first, so a negative size never reaches the conversion to size_t.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) {
        error = "the pixel buffer does not match " + std::to_string(width) + " x " + std::to_string(height);
        return false;
    }
    // Encoding comes before opening, as "wb" empties an existing file.
    const std::vector<std::uint8_t> file = Encode(width, height, rgba, withAlpha);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        error = "cannot open the file for writing";
        return false;
    }
    const bool ok = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    // The file is closed even after a short write. The result of closing counts too, since
    // buffered bytes may reach the disk only then.
    const bool closed = std::fclose(f) == 0;
    if (!ok || !closed) {
        error = "the write failed";
        return false;
    }
    return true;
}

}  // namespace engine
