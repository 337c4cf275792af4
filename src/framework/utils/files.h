#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bytes.h"
#include "framework/stream/binary_io.h"

/// Files and folders. A path is relative to the player's data folder unless `isAbsolutePath` says otherwise.
/// Failures throw `std::filesystem::filesystem_error`. A write creates the missing folders and replaces the file in one
/// step, so one that fails or is interrupted leaves the old file whole.
namespace redoubt::StaticUtils {

template <class T>
using FileCallback = std::function<void(T&)>;

std::string GetDataPath();
std::string GetAbsolutePath(const std::string& path, bool isAbsolutePath = false);
/// The folder that holds the packaged data folder.
std::string GetProjectPath();
std::string GetFolderParent(const std::string& path);
std::string GetFolderName(const std::string& path);
/// The full path, without "." and "..".
std::string ToFriendlyPath(const std::string& path);

/// The name of the first sub-folder, or the empty text. All listings are sorted by name.
std::string GetSubFolder(const std::string& path, bool isAbsolutePath = false);
/// The names, without the extension, of the files directly in the folder that have it ("csv").
std::vector<std::string> GetFilesUnderFolder(const std::string& path, const std::string& extension,
                                             bool isAbsolutePath = false);
/// The full paths of the files at any depth whose name matches a pattern with * and ?.
std::vector<std::string> GetFilesUnderFolderAndSub(const std::string& path, const std::string& filename,
                                                   bool isAbsolutePath = false);

bool CheckFileExist(const std::string& path, bool isAbsolutePath = false);
bool CheckFolderExist(const std::string& path, bool isAbsolutePath = false);
void CreateFolder(const std::string& path, bool isAbsolutePath = false);
/// Deleting what is not there is no error.
void DeleteFile(const std::string& path, bool isAbsolutePath = false);
void DeleteFolder(const std::string& path, bool isAbsolutePath = false);
/// Within its folder. Fails if that name is taken.
void RenameFile(const std::string& oldPath, const std::string& newName, bool isAbsolutePath = false);
/// Copies replace what is there.
void CopyFile(const std::string& sourceFile, const std::string& targetFolder, bool isAbsolutePath = false);
void CopyFolder(const std::string& sourcePath, const std::string& targetPath, bool isAbsolutePath = false);

/// As UTF-8. A byte-order mark is dropped, and converts a UTF-16 file.
std::string ReadTextFile(const std::string& path, bool isAbsolutePath = false);
void ReadTextFile(const std::string& path, const FileCallback<std::istream>& callback, bool isAbsolutePath = false);
/// Lines are numbered from 1.
void ReadTextFileIntoLines(const std::string& path, const std::function<void(const std::string&, int)>& lineCallback,
                           bool isAbsolutePath = false);
Bytes ReadBinaryFile(const std::string& path, bool isAbsolutePath = false);
void ReadBinaryFile(const std::string& path, const FileCallback<BinaryReader>& callback, bool isAbsolutePath = false);

void WriteTextFile(const std::string& path, std::string_view fileContent, bool isAbsolutePath = false);
void WriteTextFile(const std::string& path, const FileCallback<std::ostream>& callback, bool isAbsolutePath = false);
void WriteBinaryFile(const std::string& path, ByteSpan bytes, bool isAbsolutePath = false);
void WriteBinaryFile(const std::string& path, const FileCallback<BinaryWriter>& callback, bool isAbsolutePath = false);
/// Writes all of the stream, from its start if it can seek.
void WriteBinaryFile(const std::string& path, std::istream& inputStream, bool isAbsolutePath = false);

/// The data that ships with the game, by a path such as "GameConfig/all_config.bin".
std::string GetStreamingFullPath(const std::string& path);
std::string GetStreamingFileText(const std::string& path);
Bytes GetStreamingFileBinary(const std::string& path);
/// A packaged text by its path, which may leave out the extension.
std::string GetResourceFileText(const std::string& path);

void ReadFromBinaryMemory(ByteSpan bytes, const FileCallback<BinaryReader>& callback);
void ReadFromTextMemory(std::string_view txt, const FileCallback<std::istream>& callback);

}  // namespace redoubt::StaticUtils
