#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace redoubt {

using CsvRecord = std::vector<std::string>;

/// Splits a text into records. A quoted part of a cell may hold commas, doubled quotes and line breaks.
class CsvReader {
public:
    explicit CsvReader(std::string_view text);

    /// Nothing at the end of the text, and nothing for a blank line. Throws `DataError` if a quote is never closed.
    std::optional<CsvRecord> ReadRecord();

    /// The line on which the next record begins, from 1.
    int NextLineNumber() const { return static_cast<int>(nextLine) + 1; }

private:
    std::vector<std::string> lines;
    std::size_t nextLine = 0;
};

/// Writes one record to a line, and quotes the cells that need it.
class CsvWriter {
public:
    explicit CsvWriter(std::ostream& streamWriter) : streamWriter(streamWriter) {}

    void WriteRecord(const CsvRecord& record);

private:
    std::ostream& streamWriter;
};

}  // namespace redoubt
