#pragma once
// Form posts to outside services on libcurl's multi interface. Nothing runs
// on a thread of ours: the client is polled once a frame on the main thread,
// in the frame's input phase, so a routine waiting on a request resumes in
// the same frame its answer arrived. Keep the shared_ptr while waiting: the
// wait refers to the request.
//
//     auto request = engine::PostForm(url, {{"username", id}, {"password", token}});
//     co_await engine::WaitFor(*request);
//     if (!request->succeeded()) { engine::Log::Warning(request->error()); co_return; }
//     Use(request->body());
//
// Rules every request follows:
// - HTTPS only, except to loopback hosts (127.0.0.0/8, "localhost", [::1]),
//   which tests and local stand-in services use; any other address is refused
//   before anything is sent. Redirects are not followed.
// - Certificates and host names are checked.
// - The connect and total timeouts of HttpOptions bound every request.
// - Answers larger than HttpOptions::maxBodyBytes (4 MiB by default) are cut
//   off and reported as an error; the partial body is dropped.
// - Any status outside 200..299 is an error (the body is kept).
// - Error texts, and the log lines the client writes, never contain the
//   posted fields: they say what failed and where, nothing of what was sent.
// - Callbacks run on the main thread, inside the client's poll, exactly once,
//   unless the request was cancelled first.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routine/AsyncOperation.h"
#include "engine/scene/Runtime.h"

namespace engine {

class HttpClient;

// Form fields, sent in this order.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

// Values that are not positive (or not numbers) mean the default.
struct HttpOptions {
    double connectTimeoutSeconds = 10.0;
    double totalTimeoutSeconds = 30.0;
    std::size_t maxBodyBytes = 4u * 1024u * 1024u;
};

enum class HttpErrorKind : std::uint8_t {
    None,
    RefusedUrl,  // not HTTPS to a non-loopback host, or not a URL at all: nothing was sent
    Connect,     // no connection (refused, unreachable, name not found)
    Timeout,     // the connect or total timeout ran out
    Tls,         // TLS handshake or certificate check failed
    Status,      // the server answered with a status outside 200..299
    TooLarge,    // the answer was larger than the limit
    Cancelled,   // Cancel(), or the runtime shut down first
    Transfer,    // anything else that went wrong on the way
};

class HttpRequest final : public AsyncOperation {
public:
    using Callback = std::function<void(const HttpRequest&)>;

    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest() override;

    // The address without query or fragment, as error texts show it.
    const std::string& displayUrl() const { return displayUrl_; }

    // Valid once done.
    long status() const { return status_; }  // 0 when no answer came
    const std::string& body() const { return body_; }
    const std::string& error() const { return error_; }  // empty on success
    HttpErrorKind errorKind() const { return errorKind_; }
    bool succeeded() const { return IsDone() && errorKind_ == HttpErrorKind::None; }
    bool cancelled() const { return errorKind_ == HttpErrorKind::Cancelled; }

    // Stops the transfer; the request completes at once as Cancelled and its
    // callback is never called. Does nothing once the request is done.
    void Cancel();

private:
    friend class HttpClient;
    struct Transfer;  // the curl side, alive while the request is in flight
    HttpRequest() = default;

    void Fail(HttpErrorKind kind, std::string error);
    void Finish();

    HttpClient* client_ = nullptr;
    std::unique_ptr<Transfer> transfer_;
    Callback callback_;
    std::string displayUrl_;
    long status_ = 0;
    std::string body_;
    std::string error_;
    HttpErrorKind errorKind_ = HttpErrorKind::None;
};

// The HTTP client of a Runtime (runtime.Module<HttpClient>()).
class HttpClient final : public RuntimeModule {
public:
    explicit HttpClient(Runtime& runtime);
    ~HttpClient() override;  // cancels what is still in flight
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client of the current runtime, or null when there is none.
    static HttpClient* Current();

    // Starts a URL-encoded form post. Never fails synchronously: a refused
    // address comes back as a failed request on the next poll, like any other
    // failure. `onDone` runs once when the request ends, unless cancelled.
    std::shared_ptr<HttpRequest> PostForm(std::string_view url, HttpFields fields, HttpRequest::Callback onDone = {},
                                          const HttpOptions& options = {});

    // Moves transfers on and completes the finished ones (runs every frame).
    void Poll();
    // Blocks up to `maxMilliseconds` until a transfer has something to do;
    // for tools and tests that wait on the network between frames. Returns at
    // once when nothing is in flight.
    void WaitForActivity(int maxMilliseconds);
    std::size_t activeCount() const { return active_.size(); }

    // Empty when `url` may be posted to, else why not.
    static std::string CheckUrl(std::string_view url);
    // The form body for `fields`: name=value pairs joined by '&', every byte
    // outside A-Z a-z 0-9 - . _ ~ written as %XX.
    static std::string EncodeForm(const HttpFields& fields);
    // A request that is already done with this failure and has no callback
    // (what PostForm gives without a runtime).
    static std::shared_ptr<HttpRequest> MakeFailed(HttpErrorKind kind, std::string error);

private:
    friend class HttpRequest;
    // Takes a request off the in-flight list; returns the list's reference.
    std::shared_ptr<HttpRequest> Detach(HttpRequest& request);

    Runtime& runtime_;
    void* multi_ = nullptr;  // CURLM*
    std::vector<std::shared_ptr<HttpRequest>> active_;
    std::vector<std::shared_ptr<HttpRequest>> finished_;  // scratch, kept to avoid reallocating
};

// PostForm on the current runtime's client. Without a runtime the request
// comes back already failed (Cancelled, "no runtime") and the callback is
// not called.
std::shared_ptr<HttpRequest> PostForm(std::string_view url, HttpFields fields, HttpRequest::Callback onDone = {},
                                      const HttpOptions& options = {});

}  // namespace engine
