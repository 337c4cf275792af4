/*
 * Declares the connection wrapper and the rows it returns. A cell is either an integer or a text,
 * and reading it as the other kind throws.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace redoubt::server {

/// An SQLite file. Values reach it only as bound parameters. Every failure throws.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;

    struct Row {
        // Throws as well for a column beyond the row's cells.
        std::int64_t Number(std::size_t column) const { return std::get<std::int64_t>(cells.at(column)); }
        const std::string& Text(std::size_t column) const { return std::get<std::string>(cells.at(column)); }

        std::vector<Value> cells;
    };

    explicit Database(const std::filesystem::path& file);

    void RunScript(const char* sql);
    // Takes a single statement; RunScript takes several but returns no rows and binds nothing.
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> parameters = {});

private:
    void Check(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace redoubt::server
