/*
 * Keeps consents and players in an SQLite file, one row per device in each table. Every statement
 * but the rollback goes through Run, which prepares, binds, steps once and finalizes, and turns
 * errors into exceptions. Transact relies on those exceptions to undo a group of changes.
 */
#include "server/Store.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Fablekit::Server {
namespace {

constexpr int BusyMilliseconds = 5000;

} // namespace

Store::Store(const std::string& path) : _path(path), _database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int status = sqlite3_open(path.c_str(), &database);
    // SQLite usually hands out a connection even when opening fails. It is owned before the status
    // check, so that it gets closed and Fail can read its message.
    _database.reset(database);
    if (status != SQLITE_OK)
        Fail();
    sqlite3_busy_timeout(database, BusyMilliseconds);
    Run("PRAGMA synchronous = NORMAL");
    Run("PRAGMA journal_mode = WAL");
    Run("CREATE TABLE IF NOT EXISTS consents (device TEXT PRIMARY KEY, version INTEGER NOT NULL)");
    Run("CREATE TABLE IF NOT EXISTS players (device TEXT PRIMARY KEY, state TEXT NOT NULL)");
}

void Store::Transact(const std::function<void()>& work) {
    // Takes the write lock at the start, so work cannot read first and then fail to get the lock.
    // SQLite does not nest BEGIN, so work must not call Transact.
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Bypasses Run, whose exception would replace the one being handled.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::optional<int> Store::FindConsent(const std::string& device) {
    const auto version = Run("SELECT version FROM consents WHERE device = ?", {device});
    return version ? std::optional(std::stoi(*version)) : std::nullopt;
}

void Store::SaveConsent(const std::string& device, int version) {
    Run("REPLACE INTO consents VALUES (?, ?)", {device, std::to_string(version)});
}

std::optional<std::string> Store::FindPlayer(const std::string& device) {
    return Run("SELECT state FROM players WHERE device = ?", {device});
}

void Store::SavePlayer(const std::string& device, const std::string& state) {
    Run("REPLACE INTO players VALUES (?, ?)", {device, state});
}

// Two separate statements, which succeed or fail together only inside Transact.
void Store::Forget(const std::string& device) {
    Run("DELETE FROM players WHERE device = ?", {device});
    Run("DELETE FROM consents WHERE device = ?", {device});
}

std::optional<std::string> Store::Run(const char* sql, std::initializer_list<std::string> parameters) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr) != SQLITE_OK)
        Fail();
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    int position = 0;
    // SQLite counts parameters from 1. SQLITE_STATIC makes no copy, which holds because the
    // strings outlive the statement.
    for (const std::string& text : parameters)
        if (sqlite3_bind_text(statement, ++position, text.data(), static_cast<int>(text.size()), SQLITE_STATIC))
            Fail();
    const int status = sqlite3_step(statement);
    if (status == SQLITE_DONE)
        return std::nullopt;
    if (status != SQLITE_ROW)
        Fail();
    // Copied into the result before the owner finalizes the statement and frees the text.
    return reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
}

void Store::Fail() const { throw std::runtime_error(_path + ": " + sqlite3_errmsg(_database.get())); }

} // namespace Fablekit::Server
