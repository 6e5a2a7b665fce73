/*
 * Runs the bytes through OpenSSL's EVP digest calls in the order init, update, final, then spells
 * the 16 digest bytes as hex.
 */
#include "engine/platform/Md5.h"

#include <openssl/evp.h>

#include <memory>

#include "engine/scene/Log.h"

namespace engine {

namespace {
struct DigestContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
}  // namespace

std::string Md5Hex(std::string_view data) {
    // The context is released on every path, success or not.
    std::unique_ptr<EVP_MD_CTX, DigestContextDeleter> context(EVP_MD_CTX_new());
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // The null test must stay first, since || stops there before the context is used.
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), data.data(), data.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest, &length) != 1 || length != 16) {
        Log::Error("MD5: the crypto library could not compute a digest");
        return {};
    }

    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex(2 * length, '0');
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0xc5 at i = 0 puts 'c' in hex[0] and '5' in hex[1].
        hex[2 * i] = kHex[digest[i] >> 4];
        hex[2 * i + 1] = kHex[digest[i] & 0x0f];
    }
    return hex;
}

}  // namespace engine
