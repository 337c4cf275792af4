/*
 * Writes, reads, renames and copies real files in a temporary folder that serves as the
 * application's data folder, so relative paths in the calls resolve inside it. Failures are
 * provoked on purpose, by a throwing writer or a process-wide size limit, to see what is left on
 * disk.
 */
#include "framework/utils/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <sstream>

#include "engine/engine.h"
#include "engine/platform/application.h"
#include "support/temporary_folder.h"

namespace redoubt {
namespace {

using namespace StaticUtils;
using std::filesystem::filesystem_error;
using testing::ElementsAre;

class Files : public testing::Test {
protected:
    Files() { Application::Info().dataFolder = folder.Path(); }

    // Declared before the engine, so the folder outlives it when the fixture is destroyed.
    TemporaryFolder folder;
    Engine engine;
};

TEST_F(Files, AWriteMakesItsFoldersAndTakesTheWholeStream) {
    std::stringstream stream("one\r\ntwo\n");
    // The read position is at the end, so a write that began from there would store nothing.
    stream.seekg(0, std::ios::end);
    WriteBinaryFile("a/b/lines.txt", stream);
    std::string seen;
    ReadTextFileIntoLines(
        folder.Path() / "a/b/lines.txt",
        [&](const std::string& line, int number) { seen += std::to_string(number) + line; }, true);
    // Lines count from 1, either line ending is stripped, and the final newline adds no third
    // line.
    EXPECT_EQ(seen, "1one2two");
}

TEST_F(Files, AFailedWriteLeavesTheOldFileWholeAndNothingElse) {
    WriteTextFile("save", "old");
    EXPECT_THROW(WriteBinaryFile("save", [](BinaryWriter&) { throw DataError("halfway"); }), DataError);

    // A limit on file sizes stands in for a full disk.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Two bytes are too few for "newer". Only the soft limit drops; the hard one stays, so that
    // the limit can be raised again.
    const rlimit tight{2, usual.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_THROW(WriteTextFile("save", "newer"), filesystem_error);
    // Restored before anything else is checked, since the limit holds for the whole process.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(ReadTextFile("save"), "old");
    // One file means that no partial or temporary copy stayed behind.
    EXPECT_EQ(GetFilesUnderFolderAndSub("", "*").size(), 1U);
}

TEST_F(Files, AByteOrderMarkChoosesTheEncoding) {
    for (const Bytes& bytes : {Bytes{0xEF, 0xBB, 0xBF, 0xC3, 0xA9}, {0xFF, 0xFE, 0xE9, 0}, {0xFE, 0xFF, 0, 0xE9}}) {
        WriteBinaryFile("text", bytes);
        EXPECT_EQ(ReadTextFile("text"), "é");
    }
}

TEST_F(Files, RenamingNeverReplacesAndOnlyDeletingForgivesAMissingFile) {
    WriteTextFile("maps/a.csv", "a");
    WriteTextFile("maps/b.txt", "b");
    // The new name is taken within the file's own folder, where b.txt already exists.
    EXPECT_THROW(RenameFile("maps/a.csv", "b.txt"), filesystem_error);
    RenameFile("maps/a.csv", "c.csv");
    EXPECT_THAT(GetFilesUnderFolder("maps", "csv"), ElementsAre("c"));
    EXPECT_THROW(ReadBinaryFile("maps/a.csv"), filesystem_error);
    EXPECT_THROW(ReadBinaryFile("maps"), filesystem_error);
    EXPECT_NO_THROW(DeleteFile("maps/a.csv"));
}

TEST_F(Files, AFolderIsCopiedWholeEvenWhereItsPathRepeatsInside) {
    // The file lies at source's own absolute path repeated below source. Replacing each occurrence
    // of that path while copying would send it to the wrong place.
    const std::string inner = GetAbsolutePath("source") + "/file";
    WriteTextFile("source" + inner, "deep");
    CreateFolder("source/empty");
    CopyFolder("source", "target");
    EXPECT_EQ(ReadTextFile("target" + inner), "deep");
    EXPECT_EQ(GetSubFolder("target"), "empty");
}

}  // namespace
}  // namespace redoubt
