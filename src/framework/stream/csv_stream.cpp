/*
 * Groups the records of a CSV text into items, then hands out their cells one by one to the shared
 * read-or-write calls. An item is a row with a key in its first column plus the rows that continue
 * it. A cursor of item, column and row tracks the place: reading a value moves it one column on,
 * and past the last column to the next item, while a list reads the same columns again in each
 * row. Callers must therefore read exactly as many columns per item as the header has.
 */
#include "framework/stream/csv_stream.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "framework/utils/parsing.h"

namespace redoubt {

FileStream_csvReader::FileStream_csvReader(std::string_view text) {
    BuildCsvData(text);
}

void FileStream_csvReader::BuildCsvData(std::string_view text) {
    CsvReader reader(text);
    headers = reader.ReadRecord().value_or(CsvRecord());
    while (true) {
        // Taken before the read, so that messages name the line where the record starts.
        const int line = reader.NextLineNumber();
        std::optional<CsvRecord> cells = reader.ReadRecord();
        if (!cells) return;

        const std::string& key = cells->front();
        // An empty key, or the same key again, continues the item: keys a, empty, a, b make one
        // item of three rows and one of a single row. Only neighbours are joined, so a, b, a makes
        // three items.
        if (!key.empty() && (csvData.empty() || key != csvData.back().front().cells.front())) {
            csvData.emplace_back();
        } else if (csvData.empty()) {
            throw DataError(fmt::format("row {}, column 1: the first row needs a value here", line));
        } else if (cells->size() > csvData.back().front().cells.size()) {
            throw DataError(
                fmt::format("row {}, column {}: more cells than in the row it continues", line, cells->size()));
        }
        csvData.back().push_back({line, std::move(*cells)});
    }
}

void FileStream_csvReader::ExpectItemsRead(int count) const {
    // Next wraps to column 0 of the following item, so a caller that has read whole items stands
    // there with the item number equal to their count.
    if (cursor.column == 0 && std::cmp_equal(cursor.item, count)) return;
    throw DataError(fmt::format("{}: a row ends here, but the header has {} columns", LastCell(), headers.size()));
}

template <class T>
T FileStream_csvReader::ReadSingle(auto parse, T whenEmpty) {
    const std::string& cell = CurrentCell();
    // Moves on before parsing, so that LastCell names this cell if the parser throws. The
    // reference stays valid because the rows no longer change.
    Next();
    try {
        return cell.empty() ? whenEmpty : parse(cell);
    } catch (const std::logic_error& error) {
        throw DataError(fmt::format("{}: {}", LastCell(), error.what()));
    }
}

void FileStream_csvReader::ReadOrWriteBool(bool& value) {
    value = ReadSingle<bool>(StaticUtils::StringToBool);
}

void FileStream_csvReader::ReadOrWriteInt(std::int32_t& value) {
    value = ReadSingle<std::int32_t>(StaticUtils::StringToInt);
}

void FileStream_csvReader::ReadOrWriteLong(std::int64_t& value) {
    value = ReadSingle<std::int64_t>(StaticUtils::StringToLong);
}

void FileStream_csvReader::ReadOrWriteFloat(float& value) {
    value = ReadSingle<float>(StaticUtils::StringToFloat);
}

void FileStream_csvReader::ReadOrWriteDouble(double& value) {
    value = ReadSingle<double>(StaticUtils::StringToDouble);
}

void FileStream_csvReader::ReadOrWriteString(std::string& value) {
    value = ReadSingle<std::string>(std::identity());
}

void FileStream_csvReader::ReadOrWriteDateTime(DateTime& value) {
    value = ReadSingle<DateTime>(StaticUtils::StringToDateTime);
}

void FileStream_csvReader::ReadOrWriteEnumNumber(std::int32_t& number, EnumTable members) {
    // An empty cell gives -1 instead of being looked up among the members.
    number = ReadSingle<std::int32_t>(std::bind_front(StaticUtils::StringToEnumNumber, members), -1);
}

void FileStream_csvReader::ReadOrWriteElements(std::size_t, const std::function<void()>& element) {
    const Cursor start = cursor;
    const std::vector<Row>& rows = CurrentItem();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // A continuing row may stop early and then adds no element: for a list that starts at
        // column index 2, a row of 2 cells is skipped and one of 3 is read. The first row is not
        // excused, so a cell missing there is an error.
        const bool endsBeforeList = row > 0 && rows[row].cells.size() <= start.column;
        if (endsBeforeList) continue;
        // The item is set again along with the column, because an element that ends in the last
        // column has already moved the cursor to the next item.
        cursor = {start.item, start.column, row};
        element();
    }
    // Only the row goes back; item and column stay just past the element, where the next field
    // begins.
    cursor.row = start.row;
}

const std::vector<FileStream_csvReader::Row>& FileStream_csvReader::CurrentItem() const {
    // The items run out when the last one is asked for more values than the header has columns.
    if (cursor.item < csvData.size() && !headers.empty()) return csvData[cursor.item];
    throw DataError(fmt::format("{}: a row needs more than the header's {} columns", LastCell(), headers.size()));
}

const std::string& FileStream_csvReader::CurrentCell() const {
    const std::vector<Row>& rows = CurrentItem();
    if (cursor.row >= rows.size() || cursor.column >= rows[cursor.row].cells.size()) {
        throw DataError(Describe(cursor) + ": the cell is missing");
    }
    return rows[cursor.row].cells[cursor.column];
}

void FileStream_csvReader::Next() {
    // Kept for messages, since the cursor may be on another item by the time an error is found.
    lastRead = cursor;
    if (++cursor.column < headers.size()) return;
    cursor.column = 0;
    ++cursor.item;
}

std::string FileStream_csvReader::Describe(Cursor place) const {
    if (csvData.empty() || headers.empty()) return "row 1, column 1";
    const std::vector<Row>& rows = csvData[place.item];
    // The place may name a row that the item lacks, in which case its last row gives the line.
    const int line = rows[std::min(place.row, rows.size() - 1)].line;
    return fmt::format("row {}, column {} ({})", line, place.column + 1, headers[place.column]);
}

}  // namespace redoubt
