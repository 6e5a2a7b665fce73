/*
 * Keeps typed settings in memory and mirrors them into one SQLite table. Open tries settings.db
 * for writing or, where writes are refused, for reading; a file that yields nothing usable is
 * renamed aside and replaced by a new one. Getters read only the map in memory, while setters and
 * deletes change that map and note the key, and Flush later writes the noted keys in one
 * transaction. The module calls Flush at the end of a frame and at quit, and the static functions
 * forward to the store of the current Runtime. When Open returns false the store still works, but
 * from memory alone.
 */
#include "engine/platform/Settings.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "engine/scene/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Empty until SetDataDir is called; ResolveDataDir returns its result without storing it here.
std::string g_dataDir;

// These names go into the type column and LoadAll compares against them, so changing one makes
// rows already saved unreadable. The case numbers follow the order of the alternatives in Value:
// int, float, text.
const char* TypeName(const SettingsStore::Value& v) {
    switch (v.index()) {
        case 0: return "int";
        case 1: return "float";
        default: return "text";
    }
}

// RAII for one prepared statement.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    // A failed prepare leaves stmt null, so callers test the object before stepping it; finalizing
    // null does nothing.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
    ~Statement() { sqlite3_finalize(stmt); }
    explicit operator bool() const { return stmt != nullptr; }
};

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
    // SQLite may leave msg null, in which case the connection's own message is used. msg is
    // SQLite's memory, so it is copied before being freed.
    error = msg ? msg : sqlite3_errmsg(db);
    sqlite3_free(msg);
    return false;
}

std::string DatedSuffix() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    // The UTC stamp is 15 characters plus the terminator, which fits with room to spare.
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// An SQLite file URI for `file` with one query parameter set to 1 (or mode=ro).
std::string FileUri(const std::string& file, const char* mode) {
    std::string uri = "file:";
    for (const char c : fs::absolute(file).string()) {
        const auto u = static_cast<unsigned char>(c);
        // '?' and '#' would end the path part of a URI and '%' would start an escape, so these are
        // percent-encoded, as are spaces, control bytes and non-ASCII bytes. A space, 0x20,
        // becomes "%20"; '/' passes through unchanged.
        if (c == '%' || c == '?' || c == '#' || u < 0x21 || u >= 0x7f) {
            static const char* hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[u >> 4];
            uri += hex[u & 0xf];
        } else {
            uri += c;
        }
    }
    // Any mode other than "ro" selects immutable, which makes SQLite skip locking and change
    // detection.
    uri += std::string(mode) == "ro" ? "?mode=ro" : "?immutable=1";
    return uri;
}

// The file's and its folder's modes: a database writes its journal files
// beside itself, so both must take writes.
std::string WhyNotWritable(const std::string& file, bool exists) {
    // A file that does not exist yet is judged by its folder alone. An empty result means no
    // objection was found.
    if (exists && access(file.c_str(), W_OK) != 0) return "the file is read-only";
    fs::path folder = fs::path(file).parent_path();
    // A bare file name such as "settings.db" has an empty parent path, which stands for the
    // current folder.
    if (folder.empty()) folder = ".";
    if (access(folder.c_str(), W_OK) != 0) return "its folder " + folder.string() + " is read-only";
    return {};
}

}  // namespace

// ---- Data folder ------------------------------------------------------------

std::string ResolveDataDir(const std::string& override) {
    // The first source that is set and not empty wins: the override, XDG_DATA_HOME, HOME, then a
    // folder under the current one. XDG_DATA_HOME=/x gives /x/orvane. An override is used as it
    // is, with no subfolder added.
    fs::path dir;
    if (!override.empty()) {
        dir = override;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        dir = fs::path(xdg) / "orvane";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = fs::path(home) / ".local" / "share" / "orvane";
    } else {
        dir = fs::path(".orvane");
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The path is returned even so; Open finds out for itself whether a database can be made
    // there.
    if (ec) Log::Error("Could not create the data folder " + dir.string() + ": " + ec.message());
    return dir.string();
}

void SetDataDir(const std::string& dir) { g_dataDir = dir; }
const std::string& DataDir() { return g_dataDir; }

// ---- Store ------------------------------------------------------------------

SettingsStore::~SettingsStore() { Close(); }

void SettingsStore::Close() {
    if (!db_) return;
    // Flush needs the open handle and looks at readOnly_, so it runs before both are reset.
    Flush();
    CloseDb();
    readOnly_ = false;
}

void SettingsStore::CloseDb() {
    // sqlite3_close refuses while a prepared statement is alive, so Statement objects must have
    // gone out of scope before this is called.
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool SettingsStore::CheckIntegrity(std::string& error) {
    Statement check(db_, "PRAGMA quick_check;");
    // A file that is not a database can pass sqlite3_open_v2, which reads lazily, and fail only
    // here, at the first real read.
    if (!check || sqlite3_step(check.stmt) != SQLITE_ROW) {
        // The low byte of an extended code is its primary code: 1544 & 0xff is 8, SQLITE_READONLY.
        // Open compares against primary codes.
        lastErrorCode_ = sqlite3_errcode(db_) & 0xff;
        error = sqlite3_errmsg(db_);
        return false;
    }
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
    if (!verdict || std::string(verdict) != "ok") {
        lastErrorCode_ = SQLITE_CORRUPT;
        error = std::string("integrity check failed: ") + (verdict ? verdict : "?");
        return false;
    }
    return true;
}

bool SettingsStore::OpenFile(const std::string& file, std::string& error) {
    lastErrorCode_ = 0;
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // A failed open usually still leaves a handle, which carries the error and has to be
        // closed; without one, memory ran out.
        lastErrorCode_ = db_ ? sqlite3_errcode(db_) & 0xff : SQLITE_NOMEM;
        error = db_ ? sqlite3_errmsg(db_) : "out of memory";
        CloseDb();
        return false;
    }
    // Another connection's lock is waited on for up to 2000 ms before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    // WAL keeps the last committed frame whole if the process dies mid-write.
    auto exec = [this, &error](const char* sql) {
        if (Exec(db_, sql, error)) return true;
        lastErrorCode_ = sqlite3_errcode(db_) & 0xff;
        return false;
    };
    // A failure from here on returns with db_ still open; Open closes it before trying anything
    // else.
    if (!exec("PRAGMA journal_mode=WAL;")) return false;
    if (!exec("PRAGMA synchronous=NORMAL;")) return false;
    if (!CheckIntegrity(error)) return false;
    return exec("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);");
}

bool SettingsStore::OpenFileReadOnly(const std::string& file, std::string& error) {
    // A WAL database in a folder we may not write has no shared-memory index
    // to read through; opened as immutable it is read as it stands (nobody
    // writes it: we cannot, and the game keeps one data folder per player).
    for (const char* mode : {"ro", "immutable"}) {
        lastErrorCode_ = 0;
        const std::string uri = FileUri(file, mode);
        if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
            lastErrorCode_ = db_ ? sqlite3_errcode(db_) & 0xff : SQLITE_NOMEM;
            error = db_ ? sqlite3_errmsg(db_) : "out of memory";
            CloseDb();
            continue;
        }
        sqlite3_busy_timeout(db_, 2000);
        // On success db_ stays open for LoadAll. "ro" comes first because it respects locks and an
        // existing WAL, which immutable ignores.
        if (CheckIntegrity(error)) return true;
        CloseDb();
        // A damaged file is damaged whichever way it is opened.
        if (lastErrorCode_ == SQLITE_CORRUPT || lastErrorCode_ == SQLITE_NOTADB) return false;
    }
    return false;
}

bool SettingsStore::LoadAll(std::string& error) {
    values_.clear();
    if (readOnly_) {
        // A read-only file that never held a setting has no table to read.
        Statement table(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings';");
        if (!table) {
            error = sqlite3_errmsg(db_);
            return false;
        }
        if (sqlite3_step(table.stmt) != SQLITE_ROW) return true;
    }
    Statement q(db_, "SELECT key, type, value FROM settings;");
    if (!q) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    int rc;
    while ((rc = sqlite3_step(q.stmt)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 1));
        // SQLite allows NULL in a TEXT primary key, and std::string must not be built from a null
        // pointer.
        if (!key || !type) continue;
        const std::string t(type);
        if (t == "int") {
            values_[key] = static_cast<int>(sqlite3_column_int64(q.stmt, 2));
        } else if (t == "float") {
            values_[key] = static_cast<float>(sqlite3_column_double(q.stmt, 2));
        } else if (t == "text") {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(q.stmt, 2));
            values_[key] = std::string(text ? text : "");
        } else {
            // The row stays in the file, since Flush touches only changed keys, unless DeleteAll
            // clears the table or the key is set anew.
            Log::Warning("Settings: ignoring key '" + std::string(key) + "' of unknown type '" + t + "'");
        }
    }
    // The loop ends on the last row or on an error, and only the code tells them apart. After an
    // error values_ may be half filled; the callers clear it.
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db_);
        return false;
    }
    return true;
}

bool SettingsStore::MoveAside(const std::string& reason) {
    // The handle must be closed before the rename, or SQLite would go on working with the moved
    // file.
    CloseDb();
    const std::string aside = path_ + ".broken-" + DatedSuffix();
    std::error_code ec;
    fs::rename(path_, aside, ec);
    if (ec) {
        Log::Error("Settings database " + path_ + " is unusable (" + reason + ") and could not be moved aside (" +
                   ec.message() + "); starting from defaults, settings will not be kept");
        return false;
    }
    // The WAL and shared-memory files belong to the broken database.
    for (const char* extra : {"-wal", "-shm"}) {
        std::error_code ignore;
        if (fs::exists(path_ + extra, ignore)) fs::rename(path_ + extra, aside + extra, ignore);
    }
    Log::Error("Settings database " + path_ + " is unusable (" + reason + "); moved aside to " + aside +
               ", starting from defaults");
    return true;
}

bool SettingsStore::OpenReadOnly(const std::string& why, std::string& error) {
    // Set before LoadAll, which looks at it to allow for a missing table. Left on after success,
    // it keeps Flush from writing.
    readOnly_ = true;
    if (OpenFileReadOnly(path_, error) && LoadAll(error)) {
        Log::Warning("Settings database " + path_ + " is read-only (" + why +
                     "): playing with the settings it holds; changes will not be kept");
        return true;
    }
    // Cleared again so that a fresh file opened by Open afterwards takes writes.
    readOnly_ = false;
    CloseDb();
    values_.clear();
    return false;
}

bool SettingsStore::Open(const std::string& dataDir) {
    // Pending changes belong to the database open until now, so they are written before path_ is
    // replaced.
    Close();
    readOnly_ = false;
    values_.clear();
    path_ = (fs::path(dataDir) / "settings.db").string();
    std::error_code ec;
    // Read before OpenFile, which may create the file, so that later steps can tell an old
    // database from one just made.
    const bool existed = fs::exists(path_, ec);
    // writeCheck, when set, replaces the check of the file modes altogether.
    const std::string refusal = writeCheck ? writeCheck(path_) : WhyNotWritable(path_, existed);

    std::string error;
    if (!refusal.empty()) {
        if (!existed) {
            Log::Error("Settings database " + path_ + " could not be created (" + refusal +
                       "); starting from defaults, settings will not be kept");
            return false;
        }
        // An intact file we may not write still holds the player's progress.
        if (OpenReadOnly(refusal, error)) return true;
    } else {
        if (OpenFile(path_, error) && LoadAll(error)) return true;
        CloseDb();
        values_.clear();
        if (!fs::exists(path_, ec)) {
            // Nothing there to move aside: the folder took no new file.
            Log::Error("Settings database " + path_ + " could not be created (" + error +
                       "); starting from defaults, settings will not be kept");
            return false;
        }
        // Writable by its modes, refused by its file system (a read-only mount).
        std::string readError;
        // `existed` keeps a file that this very call created from being taken for old progress.
        // These codes speak of access, not damage, so the file is tried for reading before it is
        // moved.
        if (existed && (lastErrorCode_ == SQLITE_READONLY || lastErrorCode_ == SQLITE_CANTOPEN ||
                        lastErrorCode_ == SQLITE_PERM)) {
            if (OpenReadOnly(error, readError)) return true;
            error = readError;
        }
    }

    // Damaged: kept aside for a look, and a fresh file in its place.
    if (!MoveAside(error)) return false;
    error.clear();
    if (OpenFile(path_, error) && LoadAll(error)) return true;

    Log::Error("Settings database " + path_ + " could not be created (" + error + "); settings will not be kept");
    CloseDb();
    values_.clear();
    return false;
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Types are not converted: a key saved as float 2.0 gives defaultValue here, just like a
    // missing key.
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return defaultValue;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(defaultValue);
}

void SettingsStore::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    // Setting an equal value leaves the store unmarked and so costs no write. Variants of
    // different types compare unequal, so int 1 over float 1.0 counts as a change and updates the
    // stored type.
    if (it != values_.end() && it->second == value) return;
    values_[std::string(key)] = std::move(value);
    changed_.emplace(key);
    dirty_ = true;
}

void SettingsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void SettingsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void SettingsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool SettingsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void SettingsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // With its value gone from values_, a noted key tells Flush to delete the row.
    changed_.emplace(key);
    dirty_ = true;
}

void SettingsStore::DeleteAll() {
    values_.clear();
    // Earlier notes are pointless once the table is emptied. Keys set after this are noted anew
    // and written after the DELETE.
    changed_.clear();
    clearAll_ = true;
    dirty_ = true;
}

bool SettingsStore::Flush() {
    // Makes the call at the end of each frame nearly free when nothing changed.
    if (!dirty_) return true;
    if (!db_ || readOnly_) {
        // Nothing to write to; keep the values in memory.
        changed_.clear();
        clearAll_ = false;
        dirty_ = false;
        return false;
    }
    std::string error;
    // IMMEDIATE takes the write lock at once, so a busy database shows up here, before any row is
    // touched. The changes stay marked and the next Flush tries again.
    if (!Exec(db_, "BEGIN IMMEDIATE;", error)) {
        Log::Error("Settings: could not start writing: " + error);
        return false;
    }
    bool ok = true;
    // Must run before the upserts: after DeleteAll and then SetInt("a", 1), the table ends up
    // holding only "a".
    if (clearAll_) ok = Exec(db_, "DELETE FROM settings;", error);

    Statement upsert(db_, "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
                          "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value;");
    Statement remove(db_, "DELETE FROM settings WHERE key = ?1;");
    if (!upsert || !remove) {
        ok = false;
        error = sqlite3_errmsg(db_);
    }
    for (const std::string& key : changed_) {
        if (!ok) break;
        auto it = values_.find(key);
        // Whether the key still has a value decides between writing and deleting, so a key set,
        // deleted and set again is simply written with its last value.
        sqlite3_stmt* s = it == values_.end() ? remove.stmt : upsert.stmt;
        // A statement that has been stepped must be reset before new values can be bound.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        sqlite3_bind_text(s, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (it != values_.end()) {
            // SQLITE_STATIC lets SQLite keep the pointer without copying, which is fine for the
            // string literals TypeName returns.
            sqlite3_bind_text(s, 2, TypeName(it->second), -1, SQLITE_STATIC);
            if (auto* i = std::get_if<int>(&it->second)) sqlite3_bind_int64(s, 3, *i);
            else if (auto* f = std::get_if<float>(&it->second)) sqlite3_bind_double(s, 3, *f);
            else {
                const auto& text = std::get<std::string>(it->second);
                sqlite3_bind_text(s, 3, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
            }
        }
        if (sqlite3_step(s) != SQLITE_DONE) {
            ok = false;
            error = sqlite3_errmsg(db_);
        }
    }
    if (ok) ok = Exec(db_, "COMMIT;", error);
    if (!ok) {
        std::string ignore;
        // Undoes the partial writes and ends the transaction, without which the next BEGIN would
        // fail. changed_, clearAll_ and dirty_ are kept, so a later Flush repeats the whole set.
        Exec(db_, "ROLLBACK;", ignore);
        Log::Error("Settings: could not write changes: " + error);
        return false;
    }
    changed_.clear();
    clearAll_ = false;
    dirty_ = false;
    return true;
}

// ---- Module and static front ---------------------------------------------

SettingsModule::SettingsModule(Runtime& runtime) : runtime_(runtime) {
    // Changes made during a frame are gathered into one transaction. `this` marks the owner, by
    // which the destructor removes both hooks.
    runtime_.AddHook(Phase::EndOfFrame, 100, [this] { store_.Flush(); }, this);
    runtime_.AddHook(Phase::Quit, 100, [this] { store_.Flush(); }, this);
}

SettingsModule::~SettingsModule() {
    // The hooks capture this, so they go first; Close then writes what is still pending.
    runtime_.RemoveHooks(this);
    store_.Close();
}

SettingsStore* Settings::Store() {
    Runtime* rt = Runtime::Current();
    // Without a current Runtime the static getters return the default they were given, and the
    // setters, deletes and Save do nothing.
    return rt ? &rt->Module<SettingsModule>().store() : nullptr;
}

int Settings::GetInt(std::string_view key, int d) {
    auto* s = Store();
    return s ? s->GetInt(key, d) : d;
}
float Settings::GetFloat(std::string_view key, float d) {
    auto* s = Store();
    return s ? s->GetFloat(key, d) : d;
}
std::string Settings::GetString(std::string_view key, std::string_view d) {
    auto* s = Store();
    return s ? s->GetString(key, d) : std::string(d);
}
void Settings::SetInt(std::string_view key, int v) {
    if (auto* s = Store()) s->SetInt(key, v);
}
void Settings::SetFloat(std::string_view key, float v) {
    if (auto* s = Store()) s->SetFloat(key, v);
}
void Settings::SetString(std::string_view key, std::string_view v) {
    if (auto* s = Store()) s->SetString(key, v);
}
bool Settings::HasKey(std::string_view key) {
    auto* s = Store();
    return s && s->HasKey(key);
}
void Settings::DeleteKey(std::string_view key) {
    if (auto* s = Store()) s->DeleteKey(key);
}
void Settings::DeleteAll() {
    if (auto* s = Store()) s->DeleteAll();
}
void Settings::Save() {
    if (auto* s = Store()) s->Flush();
}

}  // namespace engine
