#pragma once
// Writes 8-bit RGBA pixels as a PNG file without any compression library:
// the image data goes into "stored" (uncompressed) deflate blocks inside the
// zlib stream, which every PNG reader accepts.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class PngWriter {
public:
    // `rgba` holds width*height*4 bytes, rows from the top. With `withAlpha`
    // false the alpha channel is dropped (an RGB file). False with `error`
    // filled when the file cannot be written or the sizes do not match.
    static bool Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                      std::string& error, bool withAlpha = false);
    // The whole file in memory.
    static std::vector<std::uint8_t> Encode(int width, int height, const std::vector<std::uint8_t>& rgba,
                                            bool withAlpha = false);

    static std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
    static std::uint32_t Adler32(const std::uint8_t* data, std::size_t size);
};

}  // namespace engine
