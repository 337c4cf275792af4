/*
 * Reads and writes comma-separated records. The reader cuts the text into lines up front, and
 * `ReadRecord` feeds them to `ProcessLine`, carrying the open-quote state from one line to the
 * next.
 */
#include "framework/csv/csv.h"

#include <fmt/format.h>

#include <ostream>

#include "engine/core/text_tools.h"
#include "framework/stream/binary_io.h"

namespace redoubt {
namespace {

/// Continues the last of `cells` with a line. Returns whether a quoted part is still open at its end.
bool ProcessLine(std::string_view line, bool quoted, CsvRecord& cells) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Must be tested before the single quote: in "a""b" the pair adds one quote to the cell,
        // and the increment skips its second half.
        if (quoted && line.substr(i, 2) == "\"\"") {
            cells.back() += line[++i];
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == ',' && !quoted) {
            cells.emplace_back();
        } else {
            cells.back() += line[i];
        }
    }
    return quoted;
}

std::string ProcessCell(const std::string& cell) {
    if (cell.find_first_of("\",\n") == std::string::npos) return cell;
    return '"' + ReplaceAll(cell, "\"", "\"\"") + '"';
}

}  // namespace

CsvReader::CsvReader(std::string_view text) : lines(SplitLines(WithoutByteOrderMark(text))) {}

std::optional<CsvRecord> CsvReader::ReadRecord() {
    if (nextLine == lines.size()) return std::nullopt;
    const int firstLineNumber = NextLineNumber();
    const std::string& first = lines[nextLine++];
    // The blank line is already consumed, so the next call goes on with the line after it.
    if (first.empty()) return std::nullopt;

    CsvRecord cells(1);
    for (bool open = ProcessLine(first, false, cells); open; open = ProcessLine(lines[nextLine++], true, cells)) {
        if (nextLine == lines.size()) {
            throw DataError(fmt::format("row {}, column {}: a quote is never closed", firstLineNumber, cells.size()));
        }
        // Puts back the line break that splitting removed, before the loop joins the next line to
        // the same cell.
        cells.back() += '\n';
    }
    return cells;
}

void CsvWriter::WriteRecord(const CsvRecord& record) {
    // Compares addresses, not text, so an earlier cell equal to the last still gets its comma.
    for (const std::string& cell : record) streamWriter << ProcessCell(cell) << (&cell == &record.back() ? '\n' : ',');
}

}  // namespace redoubt
