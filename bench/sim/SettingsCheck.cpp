/*
 * Checks the settings database in four stages and stops at the first that fails, with the reason
 * in `problem`. The file must exist, no moved-aside copy may lie beside it, the engine's store
 * must open it without moving it aside, and SQLite must find it sound. The stages run in this
 * order because the store's own opening can rename a bad file, which would hide what the run
 * itself left behind.
 */
#include "bench/sim/SettingsCheck.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "engine/platform/Settings.h"

namespace sim {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDatabase = "settings.db";
// The store renames a database it cannot use to settings.db.broken-<date>.
constexpr const char* kMovedAsidePrefix = "settings.db.broken-";

// A folder that cannot be opened gives an iterator already at its end, so the answer is then
// false.
bool AnythingMovedAside(const std::string& dataDir) {
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(dataDir, ec))
        if (entry.path().filename().string().rfind(kMovedAsidePrefix, 0) == 0) return true;
    return false;
}

bool IntegrityOk(const std::string& file, std::string& problem) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        problem = std::string("cannot open it read-only: ") + (db ? sqlite3_errmsg(db) : "out of memory");
        // SQLite can hand back a handle even when opening fails, and it has to be closed too;
        // closing null does nothing.
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* statement = nullptr;
    bool ok = false;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check;", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        // The text belongs to the statement, so it is compared and copied before the finalize
        // below.
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        ok = verdict && std::string(verdict) == "ok";
        if (!ok) problem = std::string("integrity check says: ") + (verdict ? verdict : "nothing");
    } else {
        problem = std::string("integrity check failed to run: ") + sqlite3_errmsg(db);
    }
    // The statement goes first: sqlite3_close refuses a connection that still has one.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return ok;
}

}  // namespace

bool SettingsCheck::Run(const std::string& dataDir, std::string& problem) {
    const std::string file = (fs::path(dataDir) / kDatabase).string();
    std::error_code ec;
    if (!fs::exists(file, ec)) {
        problem = file + " does not exist";
        return false;
    }
    if (AnythingMovedAside(dataDir)) {
        problem = "a broken settings database was moved aside during the run";
        return false;
    }
    {
        engine::SettingsStore store;
        // The second look is needed because Open may itself move the file aside and still succeed
        // with a new one.
        if (!store.Open(dataDir) || AnythingMovedAside(dataDir)) {
            problem = "the settings store could not open " + file + " cleanly";
            return false;
        }
    }
    return IntegrityOk(file, problem);
}

}  // namespace sim
