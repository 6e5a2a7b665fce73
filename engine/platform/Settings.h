#pragma once
// The game's stored settings: int, float and text values by key, read from an
// in-memory cache and persisted in one SQLite file (settings.db in the data
// folder). Changes are written in one transaction at the end of every frame
// that changed something, and on quit.
//
// The file holds one table, settings(key TEXT PRIMARY KEY, type TEXT NOT NULL,
// value), with type 'int', 'float' or 'text', so a player's settings can be
// read with the sqlite3 tool.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/Runtime.h"

struct sqlite3;

namespace engine {

class SettingsStore {
public:
    using Value = std::variant<int, float, std::string>;

    SettingsStore() = default;  // in memory only until Open()
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Why `file` (settings.db, which may not exist yet) cannot be written, or
    // empty when it can. Empty function: the file's and its folder's modes.
    using WriteCheck = std::function<std::string(const std::string& file)>;
    WriteCheck writeCheck;

    // Opens (or creates) dataDir/settings.db. An intact file that cannot be
    // written (read-only, or in a read-only folder) is opened read-only: its
    // settings are played with and changes stay in memory; one log line says
    // so. A file that cannot be opened or fails its integrity check is moved
    // aside under a dated name and the store starts empty; one log line says
    // so. Returns false only when no database could be had at all (the store
    // then works in memory).
    bool Open(const std::string& dataDir);
    bool IsOpen() const { return db_ != nullptr; }
    // Open on a file it may not write: Flush keeps changes in memory only.
    bool IsReadOnly() const { return readOnly_; }
    const std::string& path() const { return path_; }

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    bool dirty() const { return dirty_; }
    // Writes pending changes in one transaction. Returns false on failure
    // (the changes stay pending and are tried again next time).
    bool Flush();
    void Close();

private:
    bool OpenFile(const std::string& file, std::string& error);
    // Read-only: no journal set-up, no table created; false with the error
    // when the file cannot be read or fails its integrity check.
    bool OpenFileReadOnly(const std::string& file, std::string& error);
    bool CheckIntegrity(std::string& error);
    bool LoadAll(std::string& error);
    // Tries the file read-only; on success the store is read-only and says so once.
    bool OpenReadOnly(const std::string& why, std::string& error);
    void CloseDb();
    // False (and the store in memory) when the file could not be moved.
    bool MoveAside(const std::string& reason);
    void Set(std::string_view key, Value value);

    sqlite3* db_ = nullptr;
    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> changed_;  // keys to write or delete
    bool clearAll_ = false;
    bool dirty_ = false;
    bool readOnly_ = false;
    int lastErrorCode_ = 0;  // SQLite's primary code of the last failed open step
};

// The settings of the current Runtime, flushed at each frame's end and on quit.
class SettingsModule : public RuntimeModule {
public:
    explicit SettingsModule(Runtime& runtime);
    ~SettingsModule() override;
    SettingsStore& store() { return store_; }

private:
    Runtime& runtime_;
    SettingsStore store_;
};

// Static front used by the game (the stored settings of the current Runtime).
class Settings {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
    static SettingsStore* Store();
};

// The user's data folder: --data-dir when given, else $XDG_DATA_HOME/orvane,
// else ~/.local/share/orvane. Created when missing.
std::string ResolveDataDir(const std::string& override);
void SetDataDir(const std::string& dir);
const std::string& DataDir();

}  // namespace engine
