#pragma once
// MD5 digests for the score signature the leaderboard service checks.

#include <string>
#include <string_view>

namespace engine {

// The MD5 digest (RFC 1321) of the bytes of `data` as 32 lower-case hex
// digits, high digit first. Returns the empty text, with a log line, only if
// the crypto library itself fails.
std::string Md5Hex(std::string_view data);

}  // namespace engine
