/*
 * Runs a small HTTP leaderboard on the local machine, so client code can be tested against real
 * requests. Each POST is parsed into fields, recorded and logged, held back if its method is on
 * hold, and then answered by a script or by the built-in rules over users, boards and a rank.
 * Handlers run on the server's threads while tests call the setters and getters, so the shared
 * state is guarded by one mutex. The destructor frees held requests before it stops the server.
 */
#include "tests/game/meta/FakeLeaderboardService.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

#include "engine/platform/Md5.h"
#include "game/core/HelperMethods.h"

namespace orvane_test {

namespace {
// These names are the last part of each route and also the keys for scripts, holds and counts.
constexpr const char* kMethods[] = {"Login", "RetrieveScores", "PostScore", "GetRank"};

// Puts a backslash before quotes and backslashes, so a"b becomes "a\"b".
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// Two entries a and b give {"values":["a","b"]}, and no entries give {"values":[]}.
std::string Values(const std::vector<std::string>& entries) {
    std::string out = "{\"values\":[";
    for (std::size_t i = 0; i < entries.size(); ++i) out += (i ? "," : "") + Quote(entries[i]);
    return out + "]}";
}
}  // namespace

// The first field of that name wins. A missing field reads as an empty string, just like one sent
// empty.
std::string FakeLeaderboardService::Request::Field(const std::string& name) const {
    for (const auto& [key, value] : fields)
        if (key == name) return value;
    return {};
}

// Lower case matters, because PostScore compares this text with the sent hash character by
// character.
std::string FakeLeaderboardService::Signature(const std::string& salt, const std::string& score) {
    std::string hash = engine::Md5Hex(orvane::HelperMethods::InterweaveStrings(salt, score));
    std::transform(hash.begin(), hash.end(), hash.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return hash;
}

FakeLeaderboardService::FakeLeaderboardService(std::string salt, int port)
    : salt_(std::move(salt)), server_(std::make_unique<httplib::Server>()) {
    // One request per connection, so stopping never waits on an idle keep-alive.
    server_->set_keep_alive_max_count(1);
    for (const char* method : kMethods) {
        const std::string name = method;
        server_->Post("/Leaderboards/" + name, [this, name](const httplib::Request& in, httplib::Response& out) {
            Request request;
            request.method = name;
            // The form body, in the order sent.
            const std::string& body = in.body;
            std::size_t at = 0;
            // For a=1&b=2, seven characters long, the pairs start at 0 and 4; the last one moves
            // at to 8, which ends the loop. An empty body makes one pass with an empty pair, which
            // is skipped.
            while (at <= body.size()) {
                std::size_t end = body.find('&', at);
                if (end == std::string::npos) end = body.size();
                const std::string pair = body.substr(at, end - at);
                const std::size_t eq = pair.find('=');
                // A pair without an equals sign becomes a key with an empty value. Keys and values
                // are decoded after the split, so an encoded & or = inside a value does not break
                // it.
                if (!pair.empty())
                    request.fields.emplace_back(httplib::detail::decode_url(pair.substr(0, eq), true),
                                                eq == std::string::npos
                                                    ? std::string()
                                                    : httplib::detail::decode_url(pair.substr(eq + 1), true));
                at = end + 1;
            }
            const Answer answer = Handle(request);
            out.status = answer.status;
            out.set_content(answer.body, "text/plain");
        });
    }
    // A port of 0 or less asks for any free one. A given port that cannot be bound leaves port_ at
    // -1, and no thread is started.
    port_ = port > 0 ? (server_->bind_to_port("127.0.0.1", port) ? port : -1) : server_->bind_to_any_port("127.0.0.1");
    if (port_ > 0) {
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // Stopping a server that has not started its loop yet would leave the
        // loop running forever.
        while (!server_->is_running()) std::this_thread::yield();
    }
}

FakeLeaderboardService::~FakeLeaderboardService() {
    {
        // A held handler waits inside the server, and joining would wait for it in turn, so
        // stopping_ is set and the waiters are woken before the server stops.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

std::string FakeLeaderboardService::endpoint() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/Leaderboards/";
}

void FakeLeaderboardService::AddUser(const std::string& user, const std::string& password, const std::string& id,
                                     const std::string& token, const std::string& name) {
    std::lock_guard lock(mutex_);
    users_[user] = User{password, id, token, name};
}

void FakeLeaderboardService::SetBoard(const std::string& board, std::vector<Row> rows) {
    std::lock_guard lock(mutex_);
    boards_[board] = std::move(rows);
}

void FakeLeaderboardService::SetRank(const std::string& score, const std::string& rank) {
    std::lock_guard lock(mutex_);
    rankScore_ = score;
    rank_ = rank;
}

void FakeLeaderboardService::Script(const std::string& method, Answer answer) {
    std::lock_guard lock(mutex_);
    scripts_[method] = std::move(answer);
}

void FakeLeaderboardService::ClearScript(const std::string& method) {
    std::lock_guard lock(mutex_);
    scripts_.erase(method);
}

void FakeLeaderboardService::Hold(const std::string& method) {
    std::lock_guard lock(mutex_);
    held_[method] = true;
}

void FakeLeaderboardService::Release(const std::string& method) {
    {
        std::lock_guard lock(mutex_);
        held_[method] = false;
    }
    released_.notify_all();
}

// Returns a copy made under the lock, so a test can go through it while new requests arrive.
std::vector<FakeLeaderboardService::Request> FakeLeaderboardService::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int FakeLeaderboardService::Count(const std::string& method) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(requests_.begin(), requests_.end(),
                                          [&](const Request& r) { return r.method == method; }));
}

int FakeLeaderboardService::HeldCount() const {
    std::lock_guard lock(mutex_);
    return heldNow_;
}

void FakeLeaderboardService::SetLogger(std::function<void(const std::string&)> logger) {
    std::lock_guard lock(mutex_);
    logger_ = std::move(logger);
}

FakeLeaderboardService::Answer FakeLeaderboardService::Handle(const Request& request) {
    std::unique_lock lock(mutex_);
    // Recorded before any hold, so Requests and Count already include a request that is still
    // waiting.
    requests_.push_back(request);
    if (logger_) {
        std::string line = request.method;
        for (const auto& [key, value] : request.fields)
            if (key != "password") line += " " + key + "=" + value;
        logger_(line);
    }
    if (held_[request.method]) {
        ++heldNow_;
        // The wait gives up the mutex, so other requests and the test's own calls go on while this
        // one is held.
        released_.wait(lock, [&] { return stopping_ || !held_[request.method]; });
        --heldNow_;
    }
    // Looked up after the hold, so a script set while the request was waiting still decides its
    // answer. It stays in force until ClearScript.
    if (auto script = scripts_.find(request.method); script != scripts_.end()) return script->second;
    return Default(request);
}

FakeLeaderboardService::Answer FakeLeaderboardService::Default(const Request& request) {
    const User* account = nullptr;
    for (const auto& [user, data] : users_)
        if (data.id == request.Field("username") && data.token == request.Field("password")) account = &data;
    if (request.method == "Login") {
        auto user = users_.find(request.Field("username"));
        if (user == users_.end() || user->second.password != request.Field("password"))
            return {200, Values({"0", "0", ""})};
        return {200, Values({user->second.id, user->second.token, user->second.name})};
    }
    // Scores need no account, so this comes before the account check. Each row adds three strings,
    // so two rows give six values, and an unknown board gives an empty list.
    if (request.method == "RetrieveScores") {
        std::vector<std::string> entries;
        if (auto board = boards_.find(request.Field("leaderboard")); board != boards_.end())
            for (const Row& row : board->second) entries.insert(entries.end(), {row.name, row.score, row.platform});
        return {200, Values(entries)};
    }
    if (!account) return {200, "result: INVALID"};
    if (request.method == "GetRank") return {200, Values({account->id, rankScore_, rank_, "android"})};
    // PostScore
    if (!salt_.empty() && Signature(salt_, request.Field("score")) != request.Field("hash"))
        return {200, "result: INVALID"};
    // A post to board b adds a row to b_all, b_month and b_week, and RetrieveScores has to ask for
    // one of these full names. Rows are appended in order of arrival, not sorted by score.
    for (const char* period : {"_all", "_month", "_week"})
        boards_[request.Field("leaderboard") + period].push_back(
            Row{account->name, request.Field("score"), request.Field("platform")});
    // GetRank now reports this score, while the rank stays as SetRank last left it.
    rankScore_ = request.Field("score");
    return {200, "result: VALID"};
}

}  // namespace orvane_test
