// orvane-fake-leaderboard --port N [--salt TEXT]
// Runs the leaderboard stand-in on 127.0.0.1 until interrupted, logging
// every request (without its "password"). It knows user "jane" with the
// password "secret" (id 17, token "tok-abc") and fills the weekly board with
// 23 rows, so the log-in, the boards and a score post can be tried by hand
// with "ApiEndpoint" set to http://127.0.0.1:N/Leaderboards/.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "tests/game/meta/FakeLeaderboardService.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
    int port = 0;
    std::string salt;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--salt") == 0 && i + 1 < argc) {
            salt = argv[++i];
        } else {
            std::fprintf(stderr, "usage: orvane-fake-leaderboard --port N [--salt TEXT]\n");
            return 2;
        }
    }
    if (port <= 0 || port > 65535) {
        std::fprintf(stderr, "usage: orvane-fake-leaderboard --port N [--salt TEXT]\n");
        return 2;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    orvane_test::FakeLeaderboardService service(salt, port);
    if (service.port() <= 0) {
        std::fprintf(stderr, "orvane-fake-leaderboard: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    service.SetLogger([](const std::string& line) {
        std::fprintf(stdout, "%s\n", line.c_str());
        std::fflush(stdout);
    });
    service.AddUser("jane", "secret", "17", "tok-abc", "Jane");
    std::vector<orvane_test::FakeLeaderboardService::Row> weekly;
    for (int i = 1; i <= 23; ++i) weekly.push_back({"Pilot" + std::to_string(i), std::to_string(100000 - i * 1000), "android"});
    service.SetBoard("orv_generalHSKSNOContinues_week", weekly);
    service.SetRank("0", "7");
    std::fprintf(stdout, "Leaderboard stand-in on %s\n", service.endpoint().c_str());
    std::fflush(stdout);
    while (!g_stop) pause();
    return 0;
}
