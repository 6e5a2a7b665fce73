/*
 * Stores named secrets as hex lines in one private text file and keeps none in memory between
 * calls. Read, Write and Delete each load the whole file into an Entries, which wipes its secrets
 * when it goes out of scope. Write and Delete then change that set and hand it to Save, which
 * writes a complete new file and renames it over the old one. Load tells a missing file from an
 * unreadable one, and Write depends on that difference. Nothing here takes a lock, so calls that
 * change the file must run one after another.
 */
#include "engine/platform/CredentialStore.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/platform/Settings.h"
#include "engine/scene/Log.h"

namespace engine {

namespace {

constexpr std::size_t kMaxFileBytes = 1u << 20;  // far beyond any real set of tokens

// The bytes are overwritten before clear(), which only resets the length and would leave them in
// the buffer. A plain memset could be dropped by the compiler, since nothing reads the memory
// afterwards.
void Wipe(std::string& text) {
    if (!text.empty()) OPENSSL_cleanse(text.data(), text.size());
    text.clear();
}

// The secrets of one file, wiped from memory when dropped.
struct Entries {
    std::vector<std::pair<std::string, std::string>> items;  // name, secret
    Entries() = default;
    Entries(const Entries&) = delete;
    Entries& operator=(const Entries&) = delete;
    ~Entries() {
        for (auto& item : items) Wipe(item.second);
    }
    // The pointer leads into `items`, so adding or erasing an entry invalidates it.
    std::string* Find(std::string_view name) {
        for (auto& item : items)
            if (item.first == name) return &item.second;
        return nullptr;
    }
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "4a" becomes 4 * 16 + 10 = 74. Empty text is valid and gives an empty secret. After a bad digit
// `out` holds the bytes decoded so far, which is why Load wipes it on failure.
bool DecodeHex(std::string_view hex, std::string& out) {
    if (hex.size() % 2 != 0) return false;
    out.resize(hex.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int high = HexDigit(hex[2 * i]);
        const int low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        out[i] = static_cast<char>(high * 16 + low);
    }
    return true;
}

void AppendHex(std::string& out, std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (unsigned char c : bytes) {
        out += kHex[c >> 4];
        out += kHex[c & 0x0f];
    }
}

std::string ErrnoText() { return std::strerror(errno); }

// Missing lets Write start a new file and lets Delete succeed, while Failed stops both before they
// change anything.
enum class Loaded { Ok, Missing, Failed };

Loaded Load(const std::string& path, Entries& entries) {
    // O_NOFOLLOW makes a symbolic link in the file's place an error, so it ends as Failed, not as
    // Missing.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return Loaded::Missing;
        Log::Error("Credentials: could not open " + path + ": " + ErrnoText());
        return Loaded::Failed;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        Log::Error("Credentials: " + path + " is not a regular file");
        close(fd);
        return Loaded::Failed;
    }
    // Someone widened the mode: close it again before reading.
    if ((info.st_mode & 0077) != 0) {
        // 0077 selects the group and other bits, so mode 0644 leaves 0044 and comes here. Reading
        // goes on even when the mode cannot be changed.
        if (fchmod(fd, 0600) == 0) Log::Warning("Credentials: " + path + " was open to other users; made private (0600)");
        else Log::Error("Credentials: " + path + " is open to other users and could not be made private");
    }

    std::string content;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Log::Error("Credentials: could not read " + path + ": " + ErrnoText());
            close(fd);
            OPENSSL_cleanse(buffer, sizeof buffer);
            Wipe(content);
            return Loaded::Failed;
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
        // Stops at most one buffer past the limit. A file of exactly kMaxFileBytes is still
        // accepted.
        if (content.size() > kMaxFileBytes) break;
    }
    close(fd);
    OPENSSL_cleanse(buffer, sizeof buffer);
    if (content.size() > kMaxFileBytes) {
        Log::Error("Credentials: " + path + " is larger than any credential file should be; ignored");
        Wipe(content);
        return Loaded::Failed;
    }

    // One "name hex" per line; a damaged line loses only its own secret.
    bool damaged = false;
    std::string_view rest(content);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.empty()) continue;
        const std::size_t space = line.find(' ');
        std::string secret;
        // Names hold no spaces, so the first space ends the name. The npos test must come first:
        // npos + 1 wraps to 0, and the whole line would be decoded as hex.
        if (space == std::string_view::npos || !CredentialStore::IsValidName(line.substr(0, space)) ||
            !DecodeHex(line.substr(space + 1), secret)) {
            damaged = true;
            Wipe(secret);
            continue;
        }
        const std::string_view name = line.substr(0, space);
        // A repeated name keeps its first position in the list but takes the last secret.
        if (std::string* existing = entries.Find(name)) {
            Wipe(*existing);
            *existing = std::move(secret);
        } else {
            entries.items.emplace_back(std::string(name), std::move(secret));
        }
    }
    Wipe(content);
    if (damaged) Log::Warning("Credentials: skipped damaged lines in " + path);
    return Loaded::Ok;
}

// write() may accept only part of the data: if it takes 10 of 25 bytes, the next round sends the
// other 15. A result of 0 counts as failure, so the loop cannot spin.
bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool Save(const std::string& path, const Entries& entries) {
    if (entries.items.empty()) {
        if (unlink(path.c_str()) == 0 || errno == ENOENT) return true;
        Log::Error("Credentials: could not remove " + path + ": " + ErrnoText());
        return false;
    }

    std::string content;
    for (const auto& [name, secret] : entries.items) {
        content += name;
        content += ' ';
        AppendHex(content, secret);
        content += '\n';
    }

    // Written beside the real file, private from its first byte, then renamed over it.
    const std::string temporary = path + ".new";
    // A leftover from an interrupted save would make the O_EXCL open below fail.
    unlink(temporary.c_str());
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("Credentials: could not create " + temporary + ": " + ErrnoText());
        Wipe(content);
        return false;
    }
    // The umask can take bits away from the mode given to open, so fchmod sets it exactly. fsync
    // comes before the rename so that the real name does not end up on data that never reached the
    // disk.
    const bool written = fchmod(fd, 0600) == 0 && WriteAll(fd, content) && fsync(fd) == 0;
    const std::string writeError = written ? std::string() : ErrnoText();
    Wipe(content);
    // close() stands first in the test so that it runs even after a failed write. It can report an
    // error of its own, hence the two sources for the message.
    if (close(fd) != 0 || !written) {
        Log::Error("Credentials: could not write " + temporary + ": " + (written ? ErrnoText() : writeError));
        unlink(temporary.c_str());
        return false;
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Error("Credentials: could not replace " + path + ": " + ErrnoText());
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

CredentialStore::CredentialStore(std::string folder) : folder_(std::move(folder)) {}

std::string CredentialStore::path() const {
    const std::string& folder = folder_.empty() ? DataDir() : folder_;
    if (folder.empty()) return {};
    return (std::filesystem::path(folder) / "credentials").string();
}

// Load and Save rely on this set: a space or newline in a name would break the line format. A name
// of 64 characters passes, one of 65 does not.
bool CredentialStore::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::optional<std::string> CredentialStore::Read(std::string_view name) const {
    const std::string file = path();
    if (file.empty() || !IsValidName(name)) return std::nullopt;
    Entries entries;
    if (Load(file, entries) != Loaded::Ok) return std::nullopt;
    std::string* secret = entries.Find(name);
    if (!secret) return std::nullopt;
    return *secret;  // a copy: the original is wiped with `entries`
}

bool CredentialStore::Write(std::string_view name, std::string_view secret) {
    const std::string file = path();
    if (file.empty()) {
        Log::Error("Credentials: no data folder to keep '" + std::string(name) + "' in");
        return false;
    }
    if (!IsValidName(name)) {
        Log::Error("Credentials: invalid secret name (use 1 to 64 of A-Z a-z 0-9 . _ -)");
        return false;
    }
    // A missing file leaves this set empty and is no error here: the first Write creates the file.
    Entries entries;
    // An unreadable file is not overwritten: the secrets in it may still be wanted.
    if (Load(file, entries) == Loaded::Failed) {
        Log::Error("Credentials: '" + std::string(name) + "' not stored, the credential file is unreadable");
        return false;
    }
    if (std::string* existing = entries.Find(name)) {
        Wipe(*existing);
        existing->assign(secret);
    } else {
        entries.items.emplace_back(std::string(name), std::string(secret));
    }
    if (Save(file, entries)) return true;
    Log::Error("Credentials: '" + std::string(name) + "' not stored");
    return false;
}

bool CredentialStore::Delete(std::string_view name) {
    const std::string file = path();
    if (file.empty() || !IsValidName(name)) return false;
    Entries entries;
    const Loaded loaded = Load(file, entries);
    if (loaded == Loaded::Missing) return true;
    if (loaded == Loaded::Failed) return false;
    auto it = entries.items.begin();
    while (it != entries.items.end() && it->first != name) ++it;
    // The name is not there, so the file is left as it is.
    if (it == entries.items.end()) return true;
    Wipe(it->second);
    entries.items.erase(it);
    return Save(file, entries);
}

}  // namespace engine
