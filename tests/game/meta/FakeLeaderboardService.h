#pragma once
// A stand-in for the online leaderboard service on 127.0.0.1 (an ephemeral
// port unless one is asked for), built on cpp-httplib. It answers the four
// methods the game's client uses, keeps accounts, boards and posted scores,
// checks a post's signature when it knows the salt, and records every
// request. Tests script answers and faults per method: a fixed answer (any
// status and body), or holding answers until released.

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace orvane_test {

class FakeLeaderboardService {
public:
    struct Request {
        std::string method;  // "Login", "RetrieveScores", "PostScore", "GetRank"
        std::vector<std::pair<std::string, std::string>> fields;  // in the order they came
        std::string Field(const std::string& name) const;
    };
    struct Answer {
        int status = 200;
        std::string body;
    };
    struct Row {
        std::string name, score, platform;
    };

    // `salt` empty: posts are accepted without a signature check.
    explicit FakeLeaderboardService(std::string salt = {}, int port = 0);
    ~FakeLeaderboardService();
    FakeLeaderboardService(const FakeLeaderboardService&) = delete;
    FakeLeaderboardService& operator=(const FakeLeaderboardService&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>/Leaderboards/"
    std::string endpoint() const;

    // An account: log-in with (user, password) answers [id, token, name];
    // later requests send id as "username" and token as "password".
    void AddUser(const std::string& user, const std::string& password, const std::string& id,
                 const std::string& token, const std::string& name);
    void SetBoard(const std::string& board, std::vector<Row> rows);
    // The standing GetRank reports for every board: [id, score, rank, platform].
    void SetRank(const std::string& score, const std::string& rank);

    // Every answer of `method` is `answer` until cleared.
    void Script(const std::string& method, Answer answer);
    void ClearScript(const std::string& method);
    // Answers of `method` wait until Release (or the service goes down).
    void Hold(const std::string& method);
    void Release(const std::string& method);

    std::vector<Request> Requests() const;
    int Count(const std::string& method) const;
    // Requests whose answer is being held right now.
    int HeldCount() const;

    // Called (on a server thread) with a line per request, "password" left out.
    void SetLogger(std::function<void(const std::string&)> logger);
    // The signature the game computes for a score with this salt.
    static std::string Signature(const std::string& salt, const std::string& score);

private:
    Answer Handle(const Request& request);
    Answer Default(const Request& request);

    std::string salt_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    std::map<std::string, Answer> scripts_;
    std::map<std::string, bool> held_;
    int heldNow_ = 0;
    std::vector<Request> requests_;
    struct User {
        std::string password, id, token, name;
    };
    std::map<std::string, User> users_;  // by user name
    std::map<std::string, std::vector<Row>> boards_;
    std::string rankScore_ = "0";
    std::string rank_ = "?";
    std::function<void(const std::string&)> logger_;
};

}  // namespace orvane_test
