/*
 * Sends form posts through one curl multi handle, driven by a hook in the runtime's input phase.
 * PostForm checks the address, builds a Transfer that owns what curl points at, and puts the
 * request on `active_`; refusals and failed starts wait on the same list without a Transfer. Poll
 * drives curl, records the result of each finished transfer, moves the request to `finished_`, and
 * only then calls Finish, which completes it and runs its callback. Cancel and the client's
 * destructor complete a request without a callback. The lists are not locked, so all calls belong
 * on one thread.
 */
#include "engine/platform/Http.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <netinet/in.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>

#include "engine/scene/Log.h"

namespace engine {

namespace {

constexpr std::size_t kShortestScrubbed = 3;  // shorter values would blank out unrelated digits

// Must run before the first multi handle is made, so the HttpClient constructor calls it first.
// Later clients find the work done.
void EnsureCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void Wipe(std::string& text) {
    if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
    text.clear();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The negated test also catches NaN, which compares false with everything; NaN, infinity, zero and
// negative values all take the fallback. The lower bound matters because curl does not read 0 as
// "no time": 0.0004 s gives 0.4 and is raised to 1. The upper bound is one hour.
long Milliseconds(double seconds, double fallback) {
    if (!(seconds > 0.0) || !std::isfinite(seconds)) seconds = fallback;
    return static_cast<long>(std::clamp(seconds * 1000.0, 1.0, 3600.0 * 1000.0));
}

std::string SecondsText(long milliseconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g s", static_cast<double>(milliseconds) / 1000.0);
    return text;
}

// Owns a string allocated by curl_url_get. `text` stays null when the URL lacks that part, and
// view() is then empty.
struct CurlText {
    char* text = nullptr;
    ~CurlText() { curl_free(text); }
    std::string_view view() const { return text ? std::string_view(text) : std::string_view(); }
};

// No name is looked up: only "localhost" itself and numeric loopback addresses count. An IPv6 host
// arrives in square brackets, which inet_pton does not accept, so they are stripped first.
bool IsLoopbackHost(std::string_view host) {
    if (EqualsIgnoreCase(host, "localhost")) return true;
    const std::string bare(host.size() > 2 && host.front() == '[' && host.back() == ']' ? host.substr(1, host.size() - 2)
                                                                                        : host);
    in_addr v4{};
    // ntohl puts the first octet on top, so the shift leaves just that one: 0x7f000001 >> 24 is
    // 127.
    if (inet_pton(AF_INET, bare.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, bare.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

// A URL checked against the client's rules, in the form curl will use it, so
// the host curl connects to is the host that was checked.
struct CheckedUrl {
    CURLU* handle = nullptr;
    std::string display;  // scheme://host[:port]/path
    bool loopback = false;
    std::string refusal;  // empty when allowed

    CheckedUrl() = default;
    CheckedUrl(const CheckedUrl&) = delete;
    CheckedUrl& operator=(const CheckedUrl&) = delete;
    ~CheckedUrl() { curl_url_cleanup(handle); }
    // After this the caller must free the handle; the destructor then sees null and does nothing.
    CURLU* Release() { return std::exchange(handle, nullptr); }
};

void CheckUrlInto(std::string_view url, CheckedUrl& out) {
    // Spaces and control bytes (a NUL above all) would make the text curl
    // parses differ from the text checked here.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) {
            out.refusal = "not a valid URL";
            return;
        }
    out.handle = curl_url();
    const std::string text(url);
    if (!out.handle || curl_url_set(out.handle, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        out.refusal = "not a valid URL";
        return;
    }
    CurlText scheme, host, port, path;
    if (curl_url_get(out.handle, CURLUPART_SCHEME, &scheme.text, 0) != CURLUE_OK ||
        curl_url_get(out.handle, CURLUPART_HOST, &host.text, 0) != CURLUE_OK) {
        out.refusal = "not a valid URL";
        return;
    }
    // Port and path may be absent, so their results are not checked. The port is reported only
    // when the URL spells it out.
    curl_url_get(out.handle, CURLUPART_PORT, &port.text, 0);
    curl_url_get(out.handle, CURLUPART_PATH, &path.text, 0);
    // Built from chosen parts only: a user name, password, query or fragment in the URL does not
    // reach error texts through it.
    out.display = std::string(scheme.view()) + "://" + std::string(host.view());
    if (port.text) out.display += ":" + std::string(port.view());
    out.display += path.view();

    out.loopback = IsLoopbackHost(host.view());
    const bool https = EqualsIgnoreCase(scheme.view(), "https");
    const bool http = EqualsIgnoreCase(scheme.view(), "http");
    if (!https && !http) out.refusal = "only https addresses are allowed";
    else if (http && !out.loopback) out.refusal = "plain http is only allowed to loopback hosts";
}

// With the secret "abc", "x=abc&y" becomes "x=***&y". The search resumes 3 characters on, just
// past the stars, so a secret made of stars cannot loop forever.
std::string Scrub(std::string text, const std::vector<std::string>& secrets) {
    for (const std::string& secret : secrets) {
        if (secret.size() < kShortestScrubbed) continue;
        for (std::size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
            text.replace(at, secret.size(), "***");
    }
    return text;
}

bool IsTlsFailure(CURLcode code) {
    switch (code) {
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_USE_SSL_FAILED: return true;
        default: return false;
    }
}

}  // namespace

// ---- The curl side of one request ----------------------------------------

struct HttpRequest::Transfer {
    // Borrowed from the client, and needed to detach `easy` on destruction. Every Transfer must
    // therefore be gone before the client calls curl_multi_cleanup.
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    CURLU* url = nullptr;
    curl_slist* headers = nullptr;
    std::string postBody;
    std::vector<std::string> secrets;  // field values, plain and encoded, kept out of error texts
    std::string* answer = nullptr;
    std::size_t maxBody = 0;
    bool tooLarge = false;
    long connectMs = 0;
    long totalMs = 0;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle leaves the multi handle before it is freed, and the URL, headers and
        // body go only after the easy handle that refers to them.
        if (easy) {
            if (multi) curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        curl_url_cleanup(url);
        curl_slist_free_all(headers);
        Wipe(postBody);
        for (std::string& s : secrets) Wipe(s);
    }

    // With a limit of 100 and 90 bytes held, a piece of 10 still fits, while one of 20 exceeds the
    // remaining 10 and ends the transfer. std::min keeps the unsigned subtraction from wrapping.
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
        auto* t = static_cast<Transfer*>(self);
        const std::size_t bytes = size * count;
        if (bytes > t->maxBody - std::min(t->maxBody, t->answer->size())) {
            // Returning short makes curl abort the transfer.
            t->tooLarge = true;
            return 0;
        }
        t->answer->append(data, bytes);
        return bytes;
    }
};

// ---- Request --------------------------------------------------------------

HttpRequest::~HttpRequest() = default;

void HttpRequest::Fail(HttpErrorKind kind, std::string error) {
    errorKind_ = kind;
    error_ = std::move(error);
}

void HttpRequest::Cancel() {
    if (IsDone()) return;
    // The client's list may hold the last reference, so it is kept here until the function ends;
    // otherwise this object could be destroyed halfway. Detach gives null when the request has
    // already left the list and awaits delivery; Finish then finds it done and skips it.
    std::shared_ptr<HttpRequest> keepAlive = client_ ? client_->Detach(*this) : nullptr;
    client_ = nullptr;
    transfer_.reset();
    callback_ = nullptr;
    status_ = 0;
    body_.clear();
    Fail(HttpErrorKind::Cancelled, displayUrl_ + ": cancelled");
    Complete();
}

void HttpRequest::Finish() {
    // Cancelled between the transfer's end and this delivery.
    if (IsDone()) return;
    client_ = nullptr;
    transfer_.reset();
    if (errorKind_ == HttpErrorKind::RefusedUrl) Log::Error("HTTP: " + error_);
    else if (errorKind_ != HttpErrorKind::None) Log::Warning("HTTP: " + error_);
    // Completed before the callback runs, so succeeded() already gives its final answer there.
    Complete();

    // Moved to a local so that whatever the callback captured is released on return. A callback
    // that holds the shared_ptr of its own request would otherwise keep it alive.
    Callback callback = std::move(callback_);
    callback_ = nullptr;
    if (!callback) return;
    // An exception must not escape: Poll calls Finish in a loop, and the requests after this one
    // would not be delivered.
    try {
        callback(*this);
    } catch (const std::exception& e) {
        Log::Exception(std::string("HTTP: a request callback threw: ") + e.what());
    } catch (...) {
        Log::Exception("HTTP: a request callback threw");
    }
}

// ---- Client -----------------------------------------------------------------

HttpClient::HttpClient(Runtime& runtime) : runtime_(runtime) {
    EnsureCurl();
    multi_ = curl_multi_init();
    if (!multi_) Log::Error("HTTP: could not create the transfer engine; every request will fail");
    active_.reserve(8);
    finished_.reserve(8);
    runtime_.AddHook(Phase::Input, 100, [this] { Poll(); }, this);
}

HttpClient::~HttpClient() {
    // The hook holds a bare `this`, so it goes before anything is taken apart.
    runtime_.RemoveHooks(this);
    // Emptying `active_` and clearing each `client_` first means that code reacting to Complete()
    // finds no list or client to call back into. The transfers are dropped in the loop because
    // their destructors still use the multi handle, which is freed last.
    std::vector<std::shared_ptr<HttpRequest>> abandoned = std::move(active_);
    active_.clear();
    for (auto& request : abandoned) {
        request->client_ = nullptr;
        request->transfer_.reset();
        request->callback_ = nullptr;
        request->status_ = 0;
        request->body_.clear();
        request->Fail(HttpErrorKind::Cancelled, request->displayUrl_ + ": cancelled, the engine shut down");
        request->Complete();
    }
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient* HttpClient::Current() {
    Runtime* runtime = Runtime::Current();
    return runtime ? &runtime->Module<HttpClient>() : nullptr;
}

std::string HttpClient::CheckUrl(std::string_view url) {
    CheckedUrl checked;
    CheckUrlInto(url, checked);
    return checked.refusal;
}

// The bytes of "a b" are 61, 20 and 61+1, so the result is "a%20b": a space is written as %20, not
// as '+'.
std::string HttpClient::EncodeForm(const HttpFields& fields) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string body;
    const auto append = [&body](std::string_view text) {
        for (unsigned char c : text) {
            const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                               c == '.' || c == '_' || c == '~';
            if (plain) {
                body += static_cast<char>(c);
            } else {
                body += '%';
                body += kHex[c >> 4];
                body += kHex[c & 0x0f];
            }
        }
    };
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) body += '&';
        append(fields[i].first);
        body += '=';
        append(fields[i].second);
    }
    return body;
}

std::shared_ptr<HttpRequest> HttpClient::MakeFailed(HttpErrorKind kind, std::string error) {
    std::shared_ptr<HttpRequest> request(new HttpRequest());
    request->Fail(kind, std::move(error));
    request->Complete();
    return request;
}

std::shared_ptr<HttpRequest> HttpClient::PostForm(std::string_view url, HttpFields fields,
                                                  HttpRequest::Callback onDone, const HttpOptions& options) {
    std::shared_ptr<HttpRequest> request(new HttpRequest());
    request->client_ = this;
    request->callback_ = std::move(onDone);
    // Listed before any check, so refusals and failed starts also reach the caller through Poll.
    // `onDone` is therefore not called from inside PostForm, even for a bad address.
    active_.push_back(request);

    // Is the address one we may post to? A refusal is delivered by the next
    // poll, like every other outcome.
    CheckedUrl checked;
    CheckUrlInto(url, checked);
    request->displayUrl_ = checked.display.empty() ? std::string("(invalid URL)") : checked.display;
    if (!checked.refusal.empty()) {
        request->Fail(HttpErrorKind::RefusedUrl, "POST to " + request->displayUrl_ + " refused: " + checked.refusal);
        for (auto& field : fields) Wipe(field.second);
        return request;
    }

    auto transfer = std::make_unique<HttpRequest::Transfer>();
    transfer->multi = static_cast<CURLM*>(multi_);
    transfer->easy = multi_ ? curl_easy_init() : nullptr;
    if (!transfer->easy) {
        request->Fail(HttpErrorKind::Transfer, request->displayUrl_ + ": could not start a transfer");
        for (auto& field : fields) Wipe(field.second);
        return request;
    }
    // The Transfer takes over the handle because curl uses it in place for as long as the request
    // runs.
    transfer->url = checked.Release();
    transfer->postBody = EncodeForm(fields);
    for (auto& field : fields) {
        // An empty name encodes as "=value", and substr(1) drops the '='. The value "a b" is thus
        // kept as both "a%20b" and "a b", and Scrub can find either form. The encoding must come
        // first, as the next line moves the value away.
        transfer->secrets.push_back(EncodeForm({{"", field.second}}).substr(1));
        transfer->secrets.push_back(std::move(field.second));
    }
    const HttpOptions defaults;
    transfer->answer = &request->body_;
    transfer->maxBody = options.maxBodyBytes > 0 ? options.maxBodyBytes : defaults.maxBodyBytes;
    // Without this cap a huge limit would turn negative when cast to curl_off_t below.
    transfer->maxBody = std::min<std::size_t>(transfer->maxBody, std::numeric_limits<curl_off_t>::max());
    transfer->connectMs = Milliseconds(options.connectTimeoutSeconds, defaults.connectTimeoutSeconds);
    transfer->totalMs = Milliseconds(options.totalTimeoutSeconds, defaults.totalTimeoutSeconds);
    // A body over 1 KiB would otherwise wait for a "100 Continue" first.
    transfer->headers = curl_slist_append(nullptr, "Expect:");

    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_CURLU, transfer->url);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, checked.loopback ? "http,https" : "https");
    // Following a redirect would lead curl to an address CheckUrlInto has not seen. A 302
    // therefore comes back as an ordinary answer and ends as a Status error.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, transfer->connectMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, transfer->totalMs);
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->maxBody));
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    // curl does not copy this buffer, so `postBody` must stay unchanged until the easy handle is
    // gone.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postBody.data());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->postBody.size()));
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Orvane");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpRequest::Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    // Poll uses this pointer to get from a finished easy handle back to its request. It stays
    // valid because `active_` holds the request.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    // A proxy from the environment has no business with local services.
    if (checked.loopback) curl_easy_setopt(easy, CURLOPT_PROXY, "");

    if (curl_multi_add_handle(transfer->multi, easy) != CURLM_OK) {
        request->Fail(HttpErrorKind::Transfer, request->displayUrl_ + ": could not start a transfer");
        // The handle never joined the multi handle, so it is freed here and set to null, and the
        // destructor of Transfer leaves it alone. With no `transfer_` set, the request is picked
        // up by the next Poll as a failed start.
        curl_easy_cleanup(easy);
        transfer->easy = nullptr;
        return request;
    }
    request->transfer_ = std::move(transfer);
    return request;
}

std::shared_ptr<HttpRequest> HttpClient::Detach(HttpRequest& request) {
    auto it = std::find_if(active_.begin(), active_.end(), [&request](const auto& r) { return r.get() == &request; });
    if (it == active_.end()) return nullptr;
    std::shared_ptr<HttpRequest> kept = std::move(*it);
    active_.erase(it);
    return kept;
}

void HttpClient::Poll() {
    if (active_.empty()) return;
    CURLM* multi = static_cast<CURLM*>(multi_);
    if (multi) {
        int running = 0;
        curl_multi_perform(multi, &running);
    }

    // Harvest what curl has finished: result into the request, curl handle freed.
    CURLMsg* message = nullptr;
    int left = 0;
    while (multi && (message = curl_multi_info_read(multi, &left)) != nullptr) {
        if (message->msg != CURLMSG_DONE) continue;
        // Copied out now because `message` is no longer valid once the easy handle is removed from
        // the multi handle.
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        HttpRequest* raw = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &raw);
        if (!raw || !raw->transfer_ || raw->transfer_->easy != easy) continue;
        HttpRequest& request = *raw;
        const HttpRequest::Transfer& t = *request.transfer_;

        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        request.status_ = status;
        // Must be built before `transfer_` is reset: the error buffer, the secrets and `t` itself
        // all live in it.
        const std::string detail = Scrub(t.errorBuffer[0] ? std::string(t.errorBuffer) : curl_easy_strerror(code), t.secrets);
        const std::string& where = request.displayUrl_;
        if (code == CURLE_OK && status >= 200 && status < 300) {
            // Success.
        } else if (code == CURLE_OK) {
            request.Fail(HttpErrorKind::Status, where + ": the server answered HTTP " + std::to_string(status));
        } else if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            request.Fail(HttpErrorKind::TooLarge,
                         where + ": the answer is larger than " + std::to_string(t.maxBody) + " bytes");
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            // With the default options this reads "timed out (limits 10 s to connect, 30 s in
            // all)".
            request.Fail(HttpErrorKind::Timeout, where + ": timed out (limits " + SecondsText(t.connectMs) +
                                                     " to connect, " + SecondsText(t.totalMs) + " in all)");
        } else if (code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST ||
                   code == CURLE_COULDNT_RESOLVE_PROXY) {
            request.Fail(HttpErrorKind::Connect, where + ": could not connect (" + detail + ")");
        } else if (IsTlsFailure(code)) {
            request.Fail(HttpErrorKind::Tls, where + ": secure connection failed (" + detail + ")");
        } else {
            request.Fail(HttpErrorKind::Transfer, where + ": transfer failed (" + detail + ")");
        }
        // A body cut short is dropped. After a Status error the answer is complete, and its body
        // often explains the refusal, so it stays.
        if (request.errorKind_ != HttpErrorKind::None && request.errorKind_ != HttpErrorKind::Status)
            request.body_.clear();
        if (request.errorKind_ == HttpErrorKind::TooLarge) request.body_.shrink_to_fit();
        request.transfer_.reset();
        if (auto kept = Detach(request)) finished_.push_back(std::move(kept));
    }

    // Requests refused before sending have no transfer; they end now too.
    for (std::size_t i = 0; i < active_.size();) {
        if (active_[i]->transfer_) {
            ++i;
            continue;
        }
        // The next element slides into slot i, so i does not advance after the erase.
        finished_.push_back(std::move(active_[i]));
        active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // Deliver last: a callback may post, cancel or poll again.
    if (finished_.empty()) return;
    // The batch is swapped out first because a callback may call Poll again, which fills
    // `finished_` while this loop is still running. Requests posted by a callback join `active_`
    // and wait for a later poll. Clearing drops the references but keeps the storage, which goes
    // back to `finished_` unless a nested poll has left something there.
    std::vector<std::shared_ptr<HttpRequest>> delivering;
    delivering.swap(finished_);
    for (auto& request : delivering) request->Finish();
    delivering.clear();
    if (finished_.empty()) finished_.swap(delivering);  // keep the capacity
}

// Only waits: transfers move on and complete in Poll, so the caller must poll after this returns.
// A negative limit counts as 0.
void HttpClient::WaitForActivity(int maxMilliseconds) {
    if (active_.empty() || !multi_) return;
    for (const auto& request : active_)
        if (!request->transfer_) return;  // a refusal waits for the next poll
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, std::max(0, maxMilliseconds), nullptr);
}

std::shared_ptr<HttpRequest> PostForm(std::string_view url, HttpFields fields, HttpRequest::Callback onDone,
                                      const HttpOptions& options) {
    HttpClient* client = HttpClient::Current();
    if (!client) {
        // No Transfer will take these values over, so they are wiped here before the fields are
        // dropped.
        for (auto& field : fields) Wipe(field.second);
        return HttpClient::MakeFailed(HttpErrorKind::Cancelled, "HTTP: no runtime to send the request");
    }
    return client->PostForm(url, std::move(fields), std::move(onDone), options);
}

}  // namespace engine
