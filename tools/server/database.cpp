/*
 * Runs SQL on one SQLite connection that it opens and owns. Run prepares a statement, binds the
 * values, steps it to its end and copies the cells out, so the rows outlive the statement.
 * Statuses go through Check, which reports the connection's latest message.
 */
#include "database.h"

#include <sqlite3.h>

#include "engine/core/log.h"

namespace redoubt::server {
namespace {

constexpr int busyTimeoutMs = 5000;

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    const auto& text = std::get<std::string>(value);
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so the text must outlive the
    // stepping; in Run the caller's parameters do.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Value Cell(sqlite3_stmt* statement, int column) {
    // A NULL cell reads as the integer 0, which GameApi::Login relies on for an unset `out_time`.
    if (sqlite3_column_type(statement, column) != SQLITE_TEXT)
        return std::int64_t{sqlite3_column_int64(statement, column)};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return std::string(text, sqlite3_column_bytes(statement, column));
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, &sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // SQLite may hand over a connection even when opening fails; it is stored before the check so
    // that Check can read its message and it gets closed.
    connection.reset(opened);
    Check(status == SQLITE_OK);
    sqlite3_busy_timeout(opened, busyTimeoutMs);
    // SQLite enforces foreign keys per connection, and the schema's ON DELETE CASCADE depends on
    // it.
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

void Database::RunScript(const char* sql) {
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK);
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr) == SQLITE_OK);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, &sqlite3_finalize);

    int index = 0;
    // SQLite counts parameters from 1, hence the increment before use.
    for (const Value& parameter : parameters) Check(Bind(statement, ++index, parameter) == SQLITE_OK);

    std::vector<Row> rows;
    int status = 0;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.cells.push_back(Cell(statement, column));
    }
    Check(status == SQLITE_DONE);
    return rows;
}

void Database::Check(bool succeeded) const {
    if (!succeeded) Fail("database: {}", sqlite3_errmsg(connection.get()));
}

}  // namespace redoubt::server
