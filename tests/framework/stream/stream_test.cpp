/*
 * Checks the binary and CSV streams, in which one ReadOrWrite call on a model serves both
 * directions. The helpers Written and Read turn values into bytes and back, so a test can state
 * exact bytes, build damaged input, or write plain ints and read them as a model. Level is the
 * shared versioned model. The CSV tests read tables of rows into the same kinds of field, and
 * check that errors point at the right cell.
 */
#include <gmock/gmock.h>

#include <deque>
#include <sstream>

#include "framework/stream/binary_stream.h"
#include "framework/stream/csv_stream.h"

namespace redoubt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// One byte wide in memory, but stored as a four-byte int, so none becomes four 0xFF bytes.
enum class Metal : std::int8_t { none = -1, iron, gold };
BOOST_DESCRIBE_ENUM(Metal, none, iron, gold)

struct Level {
    int ModelVersion() const { return 2; }
    // The version comes from the data when reading, so this order of fields is the stored format.
    void ReadOrWrite(IFileStream& stream, int version) {
        stream.ReadOrWrite(number);
        // Version 1 data has no cost, and a Level read from it keeps its default of 9.
        if (version != 1) stream.ReadOrWrite(cost);
    }
    bool operator==(const Level&) const = default;

    int number = 0;
    float cost = 9;
};

// Takes copies because ReadOrWrite also reads, and so wants variables that it could assign to.
Bytes Written(auto... fields) {
    BinaryWriter writer;
    FileStream_binaryWriter(writer).ReadOrWrite(fields...);
    return writer.bytes;
}

void Read(const Bytes& bytes, auto&... fields) {
    BinaryReader reader(bytes);
    FileStream_binaryReader(reader).ReadOrWrite(fields...);
    // Reading too little is a failure too: the fields must use up all the bytes.
    EXPECT_EQ(reader.Remaining(), 0U);
}

// Compares the bytes of what was read back, not the values, so that it also works for shared
// pointers, whose == compares addresses.
template <class T>
void ExpectStoredAs(T value, const Bytes& bytes) {
    SCOPED_TRACE(typeid(T).name());
    EXPECT_EQ(Written(value), bytes);
    T back{};
    Read(bytes, back);
    EXPECT_EQ(Written(back), bytes);
}

TEST(BinaryStream, StoresEachKindAsItsBytes) {
    ExpectStoredAs(true, {1});
    ExpectStoredAs(-2, {0xFE, 0xFF, 0xFF, 0xFF});
    ExpectStoredAs(1.0, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F});
    ExpectStoredAs(Metal::none, {0xFF, 0xFF, 0xFF, 0xFF});
    // A number with no enumerator of its own is kept as it is.
    ExpectStoredAs(static_cast<Metal>(77), {77, 0, 0, 0});
    ExpectStoredAs(Observable(EncryptLong(7)), {7, 0, 0, 0, 0, 0, 0, 0});
    // 4 minutes 17 seconds are 257, or 0x0101, seconds since 1970. The Local kind causes no shift.
    ExpectStoredAs(DateTime(1970, 1, 1, 0, 4, 17, DateTimeKind::Local), {1, 1, 0, 0, 0, 0, 0, 0});
    // A text is its length in bytes followed by the characters combined with the key, so an empty
    // one is a single 0.
    ExpectStoredAs(std::string(), {0});
    // 'r' meets itself in the key, and U+00E9 ^ '7' is U+00DE.
    ExpectStoredAs(std::string("ré"), {3, 0, 0xC3, 0x9E});
    ExpectStoredAs(std::vector{true, false}, {2, 0, 0, 0, 1, 0});
    // A list of models starts with their version and then the count. With no element to ask, the
    // version is -1.
    ExpectStoredAs(std::vector<Level>(), {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0});
    ExpectStoredAs(std::make_shared<Level>(Level{3, 2}), {2, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0x40});
    // The version is stored once for all values, then the count, then key and value in insertion
    // order: gold (1) before iron (0).
    ExpectStoredAs(OrderedMap<Metal, Level>{{Metal::gold, {3, 0}}, {Metal::iron, {4, 0}}},
                   {2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0});
}

TEST(BinaryStream, LongTextsRepeatTheKeyAndTakeSeveralLengthBytes) {
    const Bytes bytes = Written(std::string(200, 'r'));
    // The length holds seven bits to a byte, low bits first: 200 is 0x48 with the continuation
    // bit, 0xC8, then 1. The text starts at index 2.
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 3), (Bytes{0xC8, 0x01, 0}));
    // The key is 16 characters long, so character 16 meets the 'r' of the key again and gives 0.
    EXPECT_EQ(bytes[2 + 16], 0);
    std::string text;
    // The first character takes two UTF-16 units and must come back as one.
    Read(Written(std::string("𝄞한")), text);
    EXPECT_EQ(text, "𝄞한");
}

TEST(BinaryStream, AnOlderListVersionLeavesNewerFieldsAtTheirDefaults) {
    ObservableList<std::shared_ptr<Level>> levels;
    levels.Add(std::make_shared<Level>(Level{1, 1}));
    // The ints stand for version 1, a count of 2, and the numbers 5 and 6 with no costs. They
    // replace the Level that the list already held.
    Read(Written(1, 2, 5, 6), levels);
    ASSERT_EQ(levels.Count(), 2);
    EXPECT_EQ(*levels[0], (Level{5, 9}));
    EXPECT_EQ(*levels[1], (Level{6, 9}));
}

TEST(BinaryStream, DamageIsAnErrorThatLeavesTheCollectionAsItWas) {
    std::deque<std::string> names{"kept"};
    const Bytes whole = Written(std::deque<std::string>{"one", "two"});
    // Tries each shorter beginning of a valid file, from no bytes at all to one byte short.
    for (auto end = whole.begin(); end != whole.end(); ++end)
        EXPECT_THROW(Read(Bytes(whole.begin(), end), names), DataError);
    // A huge count with nothing behind it must end as a DataError, not as a failed allocation.
    EXPECT_THROW(Read(Written(INT32_MAX), names), DataError);
    // One text whose length has 35 bits set, more than an int can hold. The next line spreads a
    // length of 0 over six bytes, which is too long an encoding.
    EXPECT_THROW(Read({1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, names), DataError);
    EXPECT_THROW(Read({1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0}, names), DataError);
    EXPECT_THAT(names, ElementsAre("kept"));

    OrderedMap<int, Level> map;
    // Version 1 and a count of 2, then key 7 twice: a repeated key is an error.
    EXPECT_THROW(Read(Written(1, 2, 7, 0, 7, 0), map), DataError);
    DateTime time;
    EXPECT_THROW(Read(Written(INT64_MAX), time), DataError);

    // A negative count reads as an empty collection and does clear the old content.
    Read(Written(-5), names);
    EXPECT_TRUE(names.empty());
}

struct Purse {
    int ModelVersion() const { return 1; }
    void ReadOrWrite(IFileStream& stream, int) { stream.ReadOrWrite(gold, coins); }

    Observable<int> gold;
    ObservableList<int> coins;
};

TEST(BinaryStream, ReadingGivesNewObservablesThatEarlierSubscribersDoNotHear) {
    Observable<int> level(1);
    ObservableList<int> counts;
    counts.Add(4);
    Purse purse;
    std::vector<std::string> heard;
    Subscriptions subscriptions;
    const auto listen = [&](const auto& source, const char* name) {
        subscriptions.Subscribe(source, [&heard, name] { heard.emplace_back(name); });
    };
    listen(level, "level");
    listen(counts.onAdded, "added");
    listen(counts.onCleared, "cleared");
    listen(counts.CountRx(), "count");
    listen(purse.gold, "gold");
    listen(purse.coins.onAdded, "coin");
    // Subscribing to an observable calls the listener at once, so those first calls are dropped
    // here.
    heard.clear();

    Purse stored;
    stored.gold.Set(30);
    stored.coins.Add(5);
    // A plain vector has the same stored form as an ObservableList, so it can supply the data for
    // counts.
    Read(Written(Observable(2), std::vector{7, 8}, stored), level, counts, purse);
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_EQ(level.Get(), 2);
    EXPECT_THAT(counts.Items(), ElementsAre(7, 8));
    EXPECT_EQ(counts.CountRx().Get(), 2);
    EXPECT_EQ(purse.gold.Get(), 30);
    EXPECT_THAT(purse.coins.Items(), ElementsAre(5));

    listen(level, "new level");
    level.Set(3);
    // Heard once on subscribing and once on Set. The listener named "level" stays silent, as it
    // belongs to the observable from before the read.
    EXPECT_THAT(heard, ElementsAre("new level", "new level"));
}

TEST(Csv, QuotingSurvivesARoundTrip) {
    const CsvRecord record = {"plain", "", "a,b", "say \"hi\"", "two\n\nlines", ""};
    std::ostringstream text;
    CsvWriter(text).WriteRecord(record);
    // Quotes appear only around a comma, a quote or a line break, and inner quotes are doubled.
    // The empty last field leaves a comma at the end.
    EXPECT_EQ(text.str(), "plain,,\"a,b\",\"say \"\"hi\"\"\",\"two\n\nlines\",\n");
    EXPECT_EQ(CsvReader(text.str()).ReadRecord(), record);
}

TEST(Csv, ABlankLineIsNoRecordAndAnOpenQuoteAnError) {
    // A quote in mid-field also protects commas, so the first line is one field. The blank line
    // gives nullopt although more text follows, and reading can go on after it. A CRLF inside
    // quotes becomes a single LF.
    CsvReader reader("a\"b,c\"d\r\n\r\n\"x\r\ny\"\n\"open\n");
    EXPECT_EQ(reader.ReadRecord(), CsvRecord{"ab,cd"});
    EXPECT_EQ(reader.ReadRecord(), std::nullopt);
    EXPECT_EQ(reader.ReadRecord(), CsvRecord{"x\ny"});
    EXPECT_THROW(reader.ReadRecord(), DataError);
}

struct TableRow {
    int key = 0;
    std::vector<Level> levels;
    Metal metal = Metal::iron;
    std::vector<int> counts;
};

std::vector<TableRow> ReadTable(const std::string& text) {
    FileStream_csvReader csv(text);
    // Sized before reading, because NumItems counts items, and one item can span several rows.
    std::vector<TableRow> rows(csv.NumItems());
    for (int read = 0; TableRow & row : rows) {
        csv.ReadOrWrite(row.key, row.levels, row.metal, row.counts);
        csv.ExpectItemsRead(++read);
    }
    return rows;
}

const std::string header = "key,level,cost,metal,counts\n";

TEST(CsvStream, RowsGroupIntoItemsWhoseListsRunDownward) {
    // A blank or repeated key continues the item above, so item 7 takes three rows. Its metal
    // comes from the first of them. Blank cells read as 0 or none, not as the member's default,
    // while the short third row ends the counts at {4, 0}. The blank line ends the table, so key 9
    // is not read.
    const auto rows = ReadTable(header + "7,1,0.5,gold,4\n,2,,iron,\n7,3,1e1\n8,1,2,,6\n\n9,1,1,iron,1\n");
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_THAT(rows[0].levels, ElementsAre(Level{1, 0.5}, Level{2, 0}, Level{3, 10}));
    EXPECT_EQ(rows[0].metal, Metal::gold);
    EXPECT_THAT(rows[0].counts, ElementsAre(4, 0));
    EXPECT_EQ(rows[1].key, 8);
    EXPECT_EQ(rows[1].metal, Metal::none);
    EXPECT_TRUE(ReadTable("").empty());
}

TEST(CsvStream, ErrorsNameTheRowAndColumn) {
    // Rows are counted with the header as row 1. Enum names are case-sensitive, the first row
    // needs a key, and the header must have exactly as many columns as the fields use.
    const std::pair<std::string, const char*> cases[] = {
        {header + "1,1,1,iron,1\n,2.5,1,,", "row 3, column 2 (level): \"2.5\""},
        {header + "1,1,1,Gold,1", "row 2, column 4 (metal)"},
        {header + "1,1,1", "row 2, column 4 (metal): the cell is missing"},
        {header + "1,1,1,iron,1\n,2", "row 3, column 3 (cost): the cell is missing"},
        {header + ",1,1,iron,1", "row 2, column 1"},
        {header + "1,1,1,iron,1\n,1,1,iron,1,1", "row 3, column 6"},
        {"a,b,c,d\n1,1,1,iron,1", "the header's 4 columns"},
        {"a,b,c,d,e,f\n1,1,1,iron,1,1", "the header has 6 columns"},
        {"\n1,1,1,iron,1", "the header's 0 columns"},
    };
    for (const auto& bad : cases) {
        EXPECT_THAT([&] { ReadTable(bad.first); }, ThrowsMessage<DataError>(HasSubstr(bad.second)));
    }
}

TEST(CsvStream, AMapIsAKeyColumnBeforeItsValues) {
    int id = 0;
    OrderedMap<Metal, Level> prices;
    FileStream_csvReader("id,metal,level,cost\n1,gold,1,5\n,iron,2,3").ReadOrWrite(id, prices);
    EXPECT_THAT(prices, ElementsAre(std::pair(Metal::gold, Level{1, 5}), std::pair(Metal::iron, Level{2, 3})));
    // Blank metal cells both read as none, so the second row repeats the key of the first.
    EXPECT_THROW(FileStream_csvReader("id,metal,level,cost\n1,,1,5\n,,2,3").ReadOrWrite(id, prices), DataError);
}

}  // namespace
}  // namespace redoubt
