#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <vector>

#include "framework/stream/file_stream.h"

namespace redoubt {

/// The last column of tables whose rows can be switched off: only rows marked `output` take part in the game.
BOOST_DEFINE_ENUM_CLASS(OutputCsvData, none, output)

/// A table, as the loader sees it.
class IBaseConfig {
public:
    virtual ~IBaseConfig() = default;

    /// Replaces the rows by `numItems` rows of the stream.
    virtual void Read(IFileStream& stream, int numItems) = 0;
    /// Writes the row count, then the rows.
    virtual void Write(IFileStream& stream) = 0;
};

/// A table row. The order of the calls in `ReadOrWrite` is the order of the columns, in the CSV source and in the
/// packaged file alike.
struct BaseConfigItem {
    virtual ~BaseConfigItem() = default;
    virtual void ReadOrWrite(IFileStream& stream) = 0;
};

/// An element of a list inside a row: one line of the row in the CSV source. It has a single layout.
struct ConfigRecord : IFileStreamObject {
    int ModelVersion() const override { return 1; }
};

/// The rows of one table in file order. They keep their addresses until the table is read again, so look-ups hand out
/// pointers; a look-up that matches nothing gives null.
template <class Row>
class BaseConfig : public IBaseConfig {
public:
    using Rows = std::vector<const Row*>;

    void Read(IFileStream& stream, int numItems) override {
        listConfigItems.clear();
        for (int i = 0; i < numItems; ++i) {
            Row row;
            row.ReadOrWrite(stream);
            listConfigItems.push_back(std::move(row));
        }
    }

    void Write(IFileStream& stream) override {
        int count = Count();
        stream.ReadOrWriteInt(count);
        for (Row& row : listConfigItems) row.ReadOrWrite(stream);
    }

    std::vector<Row> listConfigItems;

protected:
    int Count() const { return static_cast<int>(listConfigItems.size()); }

    template <class Test>
    const Row* First(Test test) const {
        for (const Row& row : listConfigItems) {
            if (std::invoke(test, row)) return &row;
        }
        return nullptr;
    }

    template <class Column, class Key>
    const Row* First(Column column, const Key& key) const {
        return First([&](const Row& row) { return row.*column == key; });
    }

    template <class Test>
    Rows All(Test test) const {
        Rows rows;
        for (const Row& row : listConfigItems) {
            if (std::invoke(test, row)) rows.push_back(&row);
        }
        return rows;
    }
};

}  // namespace redoubt
