#pragma once
// Secrets the game must keep between runs (the leaderboard log-in token),
// one per name, in their own file of mode 0600 in the data folder: never in
// the settings store and never in a log line.
//
// The file, "credentials" in the data folder, holds one line per secret:
// the name, a space, and the secret in hex, so any byte may appear in a
// secret. Every write replaces the whole file atomically (a temporary file
// of mode 0600, then a rename), so a crash leaves the old set or the new one.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class CredentialStore {
public:
    // `folder` empty: the data folder (DataDir()) at the time of each call.
    explicit CredentialStore(std::string folder = {});

    // The stored secret, or nothing when it is missing or the file is unreadable.
    std::optional<std::string> Read(std::string_view name) const;
    bool Has(std::string_view name) const { return Read(name).has_value(); }
    // Stores (or replaces) one secret. False, with a log line that names the
    // secret but never shows it, when it could not be written.
    bool Write(std::string_view name, std::string_view secret);
    // Removes one secret; true when it is gone (or never was there). The file
    // itself is removed with its last secret.
    bool Delete(std::string_view name);

    // Names are 1 to 64 characters of A-Z a-z 0-9 . _ -
    static bool IsValidName(std::string_view name);
    std::string path() const;

private:
    std::string folder_;
};

}  // namespace engine
