#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/csv/csv.h"
#include "framework/stream/file_stream.h"

namespace redoubt {

/// Reads table rows from CSV text, through the same routines that read and write the binary file.
///
/// The first record is the header; columns match by position. A record whose first cell is empty or repeats the one
/// above continues that item. A single value comes from an item's first record; a list has one element in each of its
/// records. An empty cell is 0, false, the empty text, the default date-time or the enumeration value -1.
/// Errors are `DataError`s that begin "row 7, column 3 (cost): ", counted from 1 as a spreadsheet does.
class FileStream_csvReader final : public IFileStream {
public:
    explicit FileStream_csvReader(std::string_view text);

    const CsvRecord& ListHeaders() const { return headers; }
    int NumItems() const { return static_cast<int>(csvData.size()); }

    /// Throws unless exactly `count` whole items have been read. Call it after each row to catch a wrong header width.
    void ExpectItemsRead(int count) const;

    /// "row 7, column 3 (cost)": the cell that was read last, for the caller's own errors.
    std::string LastCell() const { return Describe(lastRead); }

    bool IsReading() const override { return true; }
    void ReadOrWriteBool(bool& value) override;
    void ReadOrWriteInt(std::int32_t& value) override;
    void ReadOrWriteLong(std::int64_t& value) override;
    void ReadOrWriteFloat(float& value) override;
    void ReadOrWriteDouble(double& value) override;
    void ReadOrWriteString(std::string& value) override;
    void ReadOrWriteDateTime(DateTime& value) override;

private:
    struct Row {
        int line;
        CsvRecord cells;
    };
    struct Cursor {
        std::size_t item = 0;
        std::size_t column = 0;
        std::size_t row = 0;
    };

    void ReadOrWriteEnumNumber(std::int32_t& number, EnumTable members) override;
    int ReadOrWriteVersion(int) override { return noVersion; }
    void ReadOrWriteElements(std::size_t, const std::function<void()>& element) override;

    void BuildCsvData(std::string_view text);
    template <class T>
    T ReadSingle(auto parse, T whenEmpty = {});
    const std::vector<Row>& CurrentItem() const;
    const std::string& CurrentCell() const;
    void Next();
    std::string Describe(Cursor place) const;

    CsvRecord headers;
    std::vector<std::vector<Row>> csvData;
    Cursor cursor;
    Cursor lastRead;
};

}  // namespace redoubt
