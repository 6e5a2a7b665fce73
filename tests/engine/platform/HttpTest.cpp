// The HTTP client against stand-in servers inside the test process: a
// cpp-httplib server on 127.0.0.1, and raw sockets for the servers that
// refuse or never answer. (The Debian build of cpp-httplib has TLS support.)

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/Http.h"
#include "engine/routine/Routine.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::HttpClient;
using engine::HttpErrorKind;
using engine::HttpFields;
using engine::HttpOptions;
using engine::HttpRequest;

// The cases that serve this much run with default options and expect TooLarge, so it must stay
// above the client's default body limit.
constexpr std::size_t kTenMegabytes = 10u * 1024u * 1024u;

// A socket on 127.0.0.1 that is bound (so its port stays ours) and either
// listens without ever accepting, which makes a server that never answers,
// or does not listen at all, which makes connections be refused.
class RawSocket {
public:
    // The address is zeroed, so the port asked for is 0 and the system picks a free one.
    // getsockname then reads back which port that was, in network byte order.
    explicit RawSocket(bool listening) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t size = sizeof address;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        // The system completes connections for a listening socket even though nobody accepts them.
        // The client therefore connects and then waits, which ends as a timeout and not as a
        // connection error.
        if (listening) listen(fd_, 8);
    }
    ~RawSocket() { close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Runs a cpp-httplib server on its own threads for the length of a test.
template <class Server>
class Running {
public:
    // Binding happens here and not on the thread, so the port is known as soon as the constructor
    // returns. The server is held by reference and must outlive this object; tests declare it
    // first, so it is destroyed last.
    explicit Running(Server& server) : server_(server) {
        // One request per connection: a kept-alive idle connection would hold
        // the server's shutdown for its keep-alive timeout.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    // stop() makes listen_after_bind return, which lets join finish. Without the join, destroying
    // a thread that is still joinable would end the whole process.
    ~Running() {
        server_.stop();
        thread_.join();
    }
    int port() const { return port_; }

private:
    Server& server_;
    std::thread thread_;
    int port_ = 0;
};

// Requests make progress only while frames are stepped, so the helpers below combine stepping with
// waiting on the network. Handlers run on the server's threads, whereas completion callbacks run
// during a step on the test's own thread.
class HttpTest : public testing_support::EngineTest {
protected:
    // The client belongs to the runtime, so this must not be called once a test has reset
    // runtime_.
    HttpClient& client() { return rt().Module<HttpClient>(); }

    static std::string Url(int port, const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    // Steps frames until the request is done, waiting on the network between
    // them; false after `seconds` of wall time.
    bool Await(const HttpRequest& request, double seconds = 10.0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            // Stepping comes before the check because a frame is what delivers an answer. A
            // request that finishes in this frame is therefore seen at once, without another wait.
            Step(1);
            if (request.isDone()) return true;
            client().WaitForActivity(20);
        }
        return false;
    }

    // Frames for `seconds` of wall time, whatever happens.
    void Pump(double seconds) {
        // Unlike Await, this does not stop early. It serves tests that show something does not
        // happen, where the full time has to pass before the check means anything.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            Step(1);
            client().WaitForActivity(10);
        }
    }

    // Looks for the text anywhere within a line. Most uses expect false, to show that a field's
    // value did not reach the log.
    bool LogMentions(const std::string& text) const {
        for (const std::string& line : logLines())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(HttpTest, FieldsArriveInOrderAndEncoded) {
    httplib::Server server;
    // The handler fills these from a server thread, and the test reads them only after Await has
    // seen the answer. They are declared before the Running object, so they are still alive while
    // its thread is being joined.
    std::string rawBody, contentType, decodedPassword, decodedName;
    server.Post("/Leaderboards/Login", [&](const httplib::Request& req, httplib::Response& res) {
        rawBody = req.body;
        contentType = req.get_header_value("Content-Type");
        decodedName = req.get_param_value("username");
        decodedPassword = req.get_param_value("password");
        res.set_content(R"({"values":["17","tok","Jane"]})", "application/json");
    });
    Running running(server);

    // The values cover the encoding rules. A space becomes %20 and not a plus sign, the separators
    // & and = and the characters +, / and % are escaped, and the two bytes C3 A9 are escaped one
    // by one. Letters, digits and - _ . ~ pass through unchanged.
    const HttpFields fields = {
        {"username", "Jane Doe"},    {"password", "p&ss=w+rd/\xc3\xa9%"}, {"platform", "android"},
        {"leaderboard", "orv_a-b.c~"}, {"score", "12300"},               {"hash", ""},
    };
    int calls = 0;
    long seenStatus = 0;
    auto request = client().PostForm(Url(running.port(), "/Leaderboards/Login"), fields,
                                     [&](const HttpRequest& r) {
                                         ++calls;
                                         seenStatus = r.status();
                                     });
    ASSERT_TRUE(Await(*request));

    EXPECT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(request->errorKind(), HttpErrorKind::None);
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->body(), R"({"values":["17","tok","Jane"]})");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenStatus, 200);
    // Comparing the raw body pins both the field order and the exact escapes. The decoded checks
    // below would also accept other spellings, such as a plus sign for the space.
    EXPECT_EQ(rawBody,
              "username=Jane%20Doe&password=p%26ss%3Dw%2Brd%2F%C3%A9%25&platform=android&"
              "leaderboard=orv_a-b.c~&score=12300&hash=");
    EXPECT_EQ(contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(decodedName, "Jane Doe");
    EXPECT_EQ(decodedPassword, "p&ss=w+rd/\xc3\xa9%");

    // Nothing more is delivered on later frames.
    Step(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(client().activeCount(), 0u);
}

// A behaviour that posts from an engine routine and waits for the answer.
class Poster : public engine::Behaviour {
public:
    std::string url;
    std::shared_ptr<HttpRequest> request;
    bool resumed = false;
    bool doneWhenResumed = false;
    std::string body;

    // The request is kept in a member and not in a local, so the test can watch it while the
    // routine is suspended.
    engine::Routine Send() {
        request = engine::PostForm(url, {{"leaderboard", "orv_week"}, {"offset", "0"}, {"count", "50"}});
        co_await engine::WaitFor(*request);
        resumed = true;
        // Recorded at the moment of resuming. If the test looked at the request later, it could
        // not tell whether the routine had woken too early.
        doneWhenResumed = request->isDone();
        body = request->body();
    }
};

TEST_F(HttpTest, RoutinesAwaitRequests) {
    httplib::Server server;
    server.Post("/scores", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content("got " + req.body, "text/plain");
    });
    Running running(server);

    auto* poster = Create("Poster")->AddComponent<Poster>();
    poster->url = Url(running.port(), "/scores");
    poster->StartCoroutine(poster->Send());
    // No frame has been stepped yet, so this shows that StartCoroutine runs the routine up to its
    // first co_await at once. The line after shows that it is then really waiting.
    ASSERT_NE(poster->request, nullptr);
    EXPECT_FALSE(poster->resumed);

    ASSERT_TRUE(Await(*poster->request));
    // The answer is polled before the frame's routines run, so the routine
    // resumes in the frame that completed the request.
    EXPECT_TRUE(poster->resumed);
    EXPECT_TRUE(poster->doneWhenResumed);
    EXPECT_EQ(poster->body, "got leaderboard=orv_week&offset=0&count=50");
}

TEST_F(HttpTest, FailuresEndWithTheRightOutcomeAndNeverShowTheFields) {
    httplib::Server server;
    // The failing server echoes what it got, so the body holds the fields.
    server.Post("/fail", [](const httplib::Request& req, httplib::Response& res) {
        res.status = 500;
        res.set_content("oops: " + req.body, "text/plain");
    });
    server.Post("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(kTenMegabytes, 'x'), "text/plain");
    });
    server.Post("/bigchunked", [](const httplib::Request&, httplib::Response& res) {
        // A chunked answer announces no length, so the client can notice the size only while data
        // arrives. Each call sends 64 KiB at the running offset; 160 calls reach 10 MiB, and the
        // next one ends the answer.
        res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
            static const std::string chunk(64 * 1024, 'y');
            if (offset >= kTenMegabytes) {
                sink.done();
                return true;
            }
            return sink.write(chunk.data(), chunk.size());
        });
    });
    // The path sets the size of the answer, so one handler serves both sides of the limit:
    // /sized/1000 gives 1000 bytes and /sized/1001 gives 1001.
    server.Post(R"(/sized/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(std::string(std::stoul(req.matches[1]), 'z'), "text/plain");
    });
    Running running(server);
    RawSocket refusing(false);
    RawSocket silent(true);

    // The password holds a slash and a space so that its encoded form differs from the plain one.
    // A leak could show either form, so both are searched for.
    const std::string password = "Sup3r-S3cret/Pa ss";
    const std::string passwordEncoded = "Sup3r-S3cret%2FPa%20ss";
    const std::string userId = "player-secret-4711";
    const HttpFields fields = {{"username", userId}, {"password", password}, {"score", "12300"}};

    // Short limits keep the silent case to about a second, well inside Await's ten. With a total
    // above that, Await would give up first and the case would fail without showing its outcome.
    HttpOptions quick;
    quick.connectTimeoutSeconds = 0.5;
    quick.totalTimeoutSeconds = 1.0;
    HttpOptions capped1000;
    capped1000.maxBodyBytes = 1000;

    // The status column tells how far a request got. It is 0 when no answer arrived, as for
    // refused connections, timeouts and refused URLs. It is 200 for TooLarge, because the status
    // line comes before the body that breaks the limit.
    struct Case {
        const char* name;
        std::string url;
        HttpOptions options;
        HttpErrorKind kind;
        long status;
        const char* inError;
    };
    // The last two rows carry the password in the URL itself, so a refusal must not quote the URL
    // it refuses. The 1000 and 1001 byte rows pin the limit as inclusive.
    const Case cases[] = {
        {"server error", Url(running.port(), "/fail"), {}, HttpErrorKind::Status, 500, "HTTP 500"},
        {"connection refused", Url(refusing.port(), "/x"), quick, HttpErrorKind::Connect, 0, "could not connect"},
        {"server never answers", Url(silent.port(), "/x"), quick, HttpErrorKind::Timeout, 0, "timed out"},
        {"10 MB answer with a length", Url(running.port(), "/big"), {}, HttpErrorKind::TooLarge, 200, "larger than"},
        {"10 MB answer in chunks", Url(running.port(), "/bigchunked"), {}, HttpErrorKind::TooLarge, 200, "larger than"},
        {"answer at the limit", Url(running.port(), "/sized/1000"), capped1000, HttpErrorKind::None, 200, ""},
        {"answer over the limit", Url(running.port(), "/sized/1001"), capped1000, HttpErrorKind::TooLarge, 200,
         "larger than 1000 bytes"},
        {"plain http elsewhere", "http://leaderboards.example.com/Leaderboards/Login?token=" + password, {},
         HttpErrorKind::RefusedUrl, 0, "refused"},
        {"not a URL", "no scheme " + password, {}, HttpErrorKind::RefusedUrl, 0, "refused"},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        auto request = client().PostForm(c.url, fields, [&calls](const HttpRequest&) { ++calls; }, c.options);
        // Refused URLs are awaited like the others. They too report through the callback, which
        // must have run exactly once for every row by the time the request is done.
        ASSERT_TRUE(Await(*request));
        EXPECT_EQ(request->errorKind(), c.kind) << request->error();
        EXPECT_EQ(request->status(), c.status);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(request->succeeded(), c.kind == HttpErrorKind::None);
        EXPECT_NE(request->error().find(c.inError), std::string::npos) << request->error();
        for (const std::string& secret : {password, passwordEncoded, userId})
            EXPECT_EQ(request->error().find(secret), std::string::npos) << request->error();
        // What was received before the limit was hit is dropped, so a caller cannot mistake a
        // truncated answer for a full one.
        if (c.kind == HttpErrorKind::TooLarge) {
            EXPECT_TRUE(request->body().empty());
        }
        if (c.kind == HttpErrorKind::None) {
            EXPECT_EQ(request->body().size(), 1000u);
        }
        // A failed status keeps the server's answer for the caller.
        if (c.kind == HttpErrorKind::Status) {
            // The handler echoes the form as it was received, so the encoded password shows up in
            // the body. The fields are kept out of the error and the log, not out of the answer.
            EXPECT_NE(request->body().find(passwordEncoded), std::string::npos) << request->body();
        }
    }

    // Every failure left a log line, and none of them shows a field.
    EXPECT_TRUE(LogMentions("HTTP 500"));
    EXPECT_TRUE(LogMentions("refused"));
    // Searched after all cases have run, so one pass covers the log lines of every outcome above.
    for (const std::string& secret : {password, passwordEncoded, userId})
        EXPECT_FALSE(LogMentions(secret)) << secret;
    EXPECT_EQ(client().activeCount(), 0u);
}

TEST_F(HttpTest, CancelledRequestsAreNeverDelivered) {
    httplib::Server server;
    // These flags are shared between the server's thread and the test, hence atomic. They fix the
    // order: the handler sets arrived and waits, the test cancels and sets release, and the
    // handler sets answered.
    std::atomic<bool> arrived{false};
    std::atomic<bool> release{false};
    std::atomic<bool> answered{false};
    server.Post("/slow", [&](const httplib::Request&, httplib::Response& res) {
        arrived = true;
        // The handler stops waiting by itself after five seconds. If an ASSERT leaves the test
        // before release is set, the server's shutdown can then still finish.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!release && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        res.set_content("late answer", "text/plain");
        answered = true;
    });
    Running running(server);

    int calls = 0;
    int completions = 0;
    auto request = client().PostForm(Url(running.port(), "/slow"), {{"password", "hunter2-secret"}},
                                     [&calls](const HttpRequest&) { ++calls; });
    request->OnCompleted([&completions] { ++completions; });
    // Wait until the server holds the request, then cancel it there.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Frames have to be stepped here, not just slept through, because the client sends only while
    // it is being driven.
    while (!arrived && std::chrono::steady_clock::now() < deadline) {
        Step(1);
        client().WaitForActivity(10);
    }
    ASSERT_TRUE(arrived);
    request->Cancel();

    // No frame runs between Cancel and these checks, so cancelling must take effect within the
    // call itself.
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(request->cancelled());
    EXPECT_EQ(request->errorKind(), HttpErrorKind::Cancelled);
    EXPECT_EQ(completions, 1);  // waiting routines resume
    EXPECT_EQ(client().activeCount(), 0u);

    // The server answers after all; nobody hears it.
    release = true;
    // answered is set just before the handler returns, which is before the response goes out.
    // Waiting for it and then pumping frames gives the late answer a real chance to reach the
    // client.
    const auto answerDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!answered && std::chrono::steady_clock::now() < answerDeadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Pump(0.2);
    // The two counters differ on purpose. OnCompleted fires on cancellation so that waiters are
    // released, while the callback given to PostForm stays silent.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(request->body().empty());
    EXPECT_FALSE(LogMentions("hunter2-secret"));
}

TEST_F(HttpTest, CancelBeforeSendingAndAfterTheEnd) {
    httplib::Server server;
    std::atomic<int> hits{0};
    server.Post("/ok", [&hits](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.set_content("fine", "text/plain");
    });
    Running running(server);

    // Cancelled in the frame it was made: nothing is ever delivered.
    int early = 0;
    auto first = client().PostForm(Url(running.port(), "/ok"), {}, [&early](const HttpRequest&) { ++early; });
    // No frame has been stepped since the post, so the request has had no chance to leave.
    first->Cancel();
    first->Cancel();  // twice is harmless
    EXPECT_TRUE(first->cancelled());
    Pump(0.2);
    EXPECT_EQ(early, 0);

    // Cancelling a finished request changes nothing.
    auto second = client().PostForm(Url(running.port(), "/ok"), {});
    ASSERT_TRUE(Await(*second));
    second->Cancel();
    EXPECT_TRUE(second->succeeded());
    EXPECT_EQ(second->body(), "fine");
    // Only the second request reached the server. This shows that the first was never sent, beyond
    // its callback having stayed silent.
    EXPECT_EQ(hits, 1);
}

TEST_F(HttpTest, CallbacksMayPostAgainAndThrowingOnesAreContained) {
    httplib::Server server;
    server.Post("/ok", [](const httplib::Request& req, httplib::Response& res) { res.set_content(req.body, "text/plain"); });
    Running running(server);

    std::shared_ptr<HttpRequest> followUp;
    // The callback starts a new request while the client is still delivering this one, so the
    // client must cope with its set of requests growing at that point. followUp lives outside the
    // callback to keep the second request reachable.
    auto first = client().PostForm(Url(running.port(), "/ok"), {{"step", "1"}}, [&](const HttpRequest&) {
        followUp = client().PostForm(Url(running.port(), "/ok"), {{"step", "2"}},
                                     [](const HttpRequest&) { throw std::runtime_error("callback bug"); });
    });
    ASSERT_TRUE(Await(*first));
    // Await returns in the frame that completed the first request, so its callback must already
    // have run by then.
    ASSERT_NE(followUp, nullptr);
    ASSERT_TRUE(Await(*followUp));
    EXPECT_EQ(followUp->body(), "step=2");
    // The exception thrown by the second callback must not escape from Step, which would end the
    // test. Its message ends up in the log, and the request still keeps its body.
    EXPECT_TRUE(LogContains("callback bug"));
}

TEST_F(HttpTest, ShuttingDownEndsRequestsInFlight) {
    RawSocket silent(true);
    int calls = 0;
    auto request = client().PostForm(Url(silent.port(), "/x"), {}, [&calls](const HttpRequest&) { ++calls; });
    // A few frames put the request in flight. The silent server keeps it there, so it is still
    // open when the runtime goes away.
    Step(3);
    EXPECT_FALSE(request->isDone());
    // Destroying the runtime takes the client with it. The test's shared pointer keeps the request
    // object alive, which is why its outcome can still be read afterwards.
    runtime_.reset();
    EXPECT_TRUE(request->isDone());
    EXPECT_TRUE(request->cancelled());
    EXPECT_EQ(calls, 0);
    // Without a runtime, posts fail at once and call nobody.
    auto orphan = engine::PostForm("http://127.0.0.1:1/x", {}, [&calls](const HttpRequest&) { ++calls; });
    // The caller gets a finished, failed request and not a null pointer, so code that checks or
    // awaits the result needs no special case.
    EXPECT_TRUE(orphan->isDone());
    EXPECT_FALSE(orphan->succeeded());
    EXPECT_EQ(calls, 0);
}

// ---- Certificates -----------------------------------------------------------

// A self-signed certificate for 127.0.0.1, written beside the test's data.
struct SelfSignedCertificate {
    std::string certificatePath;
    std::string keyPath;

    // Builds a key and a certificate in memory and writes both as PEM files. The folder must
    // already exist.
    explicit SelfSignedCertificate(const std::string& folder) {
        certificatePath = (std::filesystem::path(folder) / "server.crt").string();
        keyPath = (std::filesystem::path(folder) / "server.key").string();
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* certificate = X509_new();
        // The version field counts from zero, so 2 means an X.509 version 3 certificate.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Valid from a minute ago, so rounding of the clock cannot make it not yet valid, and for
        // one hour from now.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Using the subject as issuer is what makes it self-signed. Signing has to come last,
        // because the signature covers every field set above and a later change would invalidate
        // it.
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, key, EVP_sha256());
        FILE* out = std::fopen(certificatePath.c_str(), "w");
        PEM_write_X509(out, certificate);
        std::fclose(out);
        out = std::fopen(keyPath.c_str(), "w");
        PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
        std::fclose(out);
        // The certificate holds its own reference to the key, so both are released here.
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
};

TEST_F(HttpTest, CertificatesAreChecked) {
    SelfSignedCertificate certificate(dataDir_.path());
    // The server loads both files while it is being constructed, so the certificate object has to
    // come first.
    httplib::SSLServer server(certificate.certificatePath.c_str(), certificate.keyPath.c_str());
    ASSERT_TRUE(server.is_valid());
    std::atomic<int> hits{0};
    server.Post("/x", [&hits](const httplib::Request&, httplib::Response& res) {
        ++hits;
        res.set_content("should not be read", "text/plain");
    });
    Running running(server);

    auto request = client().PostForm("https://127.0.0.1:" + std::to_string(running.port()) + "/x",
                                     {{"password", "tls-secret-99"}});
    ASSERT_TRUE(Await(*request));
    // Nothing the client trusts has signed this certificate, so the handshake fails. With hits at
    // zero, the handler never ran and never saw the form with its password.
    EXPECT_EQ(request->errorKind(), HttpErrorKind::Tls) << request->error();
    EXPECT_TRUE(request->body().empty());
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(LogMentions("tls-secret-99"));
}

// CheckUrl works on the text alone and returns the reason for a refusal, or an empty string when
// the URL is allowed. No server or runtime is needed, hence a plain TEST without the fixture.
TEST(HttpUrls, OnlyHttpsOrLoopbackIsAllowed) {
    struct Case {
        std::string url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://leaderboards.example.com/Leaderboards/Login", true},
        {"HTTPS://LEADERBOARDS.EXAMPLE.COM/", true},
        {"https://93.184.216.34:8443/x", true},
        {"http://127.0.0.1:8080/Leaderboards/Login", true},
        {"http://127.200.3.4/x", true},
        {"http://localhost/x", true},
        {"http://LocalHost:9/x", true},
        {"http://[::1]:8080/x", true},
        {"https://localhost/x", true},
        {"http://leaderboards.example.com/x", false},
        {"http://93.184.216.34/x", false},
        {"http://128.0.0.1/x", false},
        {"http://127.0.0.1.example.com/x", false},
        {"http://localhost.example.com/x", false},
        {"http://127.0.0.1@example.com/x", false},  // the host is example.com
        {"http://[::2]/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"gopher://localhost/x", false},
        {"127.0.0.1/x", false},
        {"", false},
        {"https://exa mple.com/", false},
        {std::string("http://127.0.0.1\0.example.com/", 30), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const std::string refusal = HttpClient::CheckUrl(c.url);
        EXPECT_EQ(refusal.empty(), c.allowed) << refusal;
    }
}

}  // namespace
