/*
 * Picks the run's data folder on construction and, if it made a temporary one, deletes it on
 * destruction. Failure leaves path_ empty and the reason in error_ instead of throwing.
 */
#include "bench/sim/TempDataDir.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

namespace sim {

namespace fs = std::filesystem;

TempDataDir::TempDataDir(const std::string& given) {
    if (!given.empty()) {
        std::error_code ec;
        fs::create_directories(given, ec);
        if (ec) {
            error_ = "cannot create the data folder " + given + ": " + ec.message();
            return;
        }
        path_ = given;
        return;
    }
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/orvane-sim-XXXXXX";
    // mkdtemp overwrites the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data())) {
        error_ = "cannot create a temporary data folder from " + pattern + ": " + std::strerror(errno);
        return;
    }
    path_ = buffer.data();
    temporary_ = true;
}

TempDataDir::~TempDataDir() {
    // A given folder never sets temporary_, so it is kept.
    if (!temporary_ || path_.empty()) return;
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing from the destructor.
    fs::remove_all(path_, ec);
}

}  // namespace sim
