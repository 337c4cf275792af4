#include "framework/utils/files.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "engine/assets/catalogue.h"
#include "engine/core/text_tools.h"
#include "engine/core/utf16.h"
#include "engine/core/whole_file.h"
#include "engine/platform/application.h"

namespace redoubt::StaticUtils {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Throw(const char* what, const fs::path& path, std::error_code error) {
    throw fs::filesystem_error(what, path, error);
}

template <class Walk>
std::vector<fs::directory_entry> List(const fs::path& folder) {
    std::vector<fs::directory_entry> entries(Walk(folder), Walk{});
    std::ranges::sort(entries);
    return entries;
}

std::string DecodeText(ByteSpan bytes) {
    const bool littleEndian = AsText(bytes).starts_with("\xFF\xFE");
    if (!littleEndian && !AsText(bytes).starts_with("\xFE\xFF"))
        return std::string(WithoutByteOrderMark(AsText(bytes)));
    std::u16string units;
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        units += static_cast<char16_t>(littleEndian ? bytes[i] | bytes[i + 1] << 8 : bytes[i] << 8 | bytes[i + 1]);
    }
    return ToUtf8(units);
}

}  // namespace

std::string GetDataPath() {
    return Application::DataFolder();
}

std::string GetAbsolutePath(const std::string& path, bool isAbsolutePath) {
    return isAbsolutePath ? path : GetDataPath() + '/' + path;
}

std::string GetProjectPath() {
    return GetFolderParent(Application::PackagedFolder());
}

std::string GetFolderParent(const std::string& path) {
    return fs::path(ToFriendlyPath(path)).parent_path();
}

std::string GetFolderName(const std::string& path) {
    return fs::path(ToFriendlyPath(path)).filename();
}

std::string ToFriendlyPath(const std::string& path) {
    const fs::path normal = fs::absolute(path).lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

std::string GetSubFolder(const std::string& path, bool isAbsolutePath) {
    for (const auto& entry : List<fs::directory_iterator>(GetAbsolutePath(path, isAbsolutePath))) {
        if (entry.is_directory()) return entry.path().filename();
    }
    return {};
}

std::vector<std::string> GetFilesUnderFolder(const std::string& path, const std::string& extension,
                                             bool isAbsolutePath) {
    std::vector<std::string> names;
    for (const auto& entry : List<fs::directory_iterator>(GetAbsolutePath(path, isAbsolutePath))) {
        const bool matches = entry.path().string().ends_with('.' + extension);
        if (matches && entry.is_regular_file()) names.push_back(entry.path().stem());
    }
    return names;
}

std::vector<std::string> GetFilesUnderFolderAndSub(const std::string& path, const std::string& filename,
                                                   bool isAbsolutePath) {
    std::vector<std::string> paths;
    for (const auto& entry : List<fs::recursive_directory_iterator>(GetAbsolutePath(path, isAbsolutePath))) {
        const bool matches = fnmatch(filename.c_str(), entry.path().filename().c_str(), 0) == 0;
        if (matches && entry.is_regular_file()) paths.push_back(entry.path());
    }
    return paths;
}

bool CheckFileExist(const std::string& path, bool isAbsolutePath) {
    return fs::is_regular_file(GetAbsolutePath(path, isAbsolutePath));
}

bool CheckFolderExist(const std::string& path, bool isAbsolutePath) {
    return fs::is_directory(GetAbsolutePath(path, isAbsolutePath));
}

void CreateFolder(const std::string& path, bool isAbsolutePath) {
    fs::create_directories(GetAbsolutePath(path, isAbsolutePath));
}

void DeleteFile(const std::string& path, bool isAbsolutePath) {
    if (CheckFileExist(path, isAbsolutePath)) fs::remove(GetAbsolutePath(path, isAbsolutePath));
}

void DeleteFolder(const std::string& path, bool isAbsolutePath) {
    if (CheckFolderExist(path, isAbsolutePath)) fs::remove_all(GetAbsolutePath(path, isAbsolutePath));
}

void RenameFile(const std::string& oldPath, const std::string& newName, bool isAbsolutePath) {
    const fs::path source = GetAbsolutePath(oldPath, isAbsolutePath);
    const fs::path target = GetFolderParent(source) + '/' + newName;
    if (fs::exists(target)) Throw("cannot rename", target, std::make_error_code(std::errc::file_exists));
    fs::rename(source, target);
}

void CopyFile(const std::string& sourceFile, const std::string& targetFolder, bool isAbsolutePath) {
    const std::string target = targetFolder + '/' + fs::path(sourceFile).filename().string();
    WriteBinaryFile(target, ReadBinaryFile(sourceFile, isAbsolutePath), isAbsolutePath);
}

void CopyFolder(const std::string& sourcePath, const std::string& targetPath, bool isAbsolutePath) {
    const fs::path source = GetAbsolutePath(sourcePath, isAbsolutePath);
    const fs::path target = GetAbsolutePath(targetPath, isAbsolutePath);
    const std::vector<fs::directory_entry> entries = List<fs::recursive_directory_iterator>(source);
    fs::create_directories(target);
    for (const fs::directory_entry& entry : entries) {
        const fs::path copy = target / entry.path().lexically_relative(source);
        if (entry.is_directory()) {
            fs::create_directories(copy);
        } else {
            fs::copy_file(entry, copy, fs::copy_options::overwrite_existing);
        }
    }
}

std::string ReadTextFile(const std::string& path, bool isAbsolutePath) {
    return DecodeText(ReadBinaryFile(path, isAbsolutePath));
}

void ReadTextFile(const std::string& path, const FileCallback<std::istream>& callback, bool isAbsolutePath) {
    ReadFromTextMemory(ReadTextFile(path, isAbsolutePath), callback);
}

void ReadTextFileIntoLines(const std::string& path, const std::function<void(const std::string&, int)>& lineCallback,
                           bool isAbsolutePath) {
    const std::vector<std::string> lines = SplitLines(ReadTextFile(path, isAbsolutePath));
    for (int i = 0; lineCallback && i < std::ssize(lines); ++i) lineCallback(lines[i], i + 1);
}

Bytes ReadBinaryFile(const std::string& path, bool isAbsolutePath) {
    return ReadWholeFile(GetAbsolutePath(path, isAbsolutePath));
}

void ReadBinaryFile(const std::string& path, const FileCallback<BinaryReader>& callback, bool isAbsolutePath) {
    ReadFromBinaryMemory(ReadBinaryFile(path, isAbsolutePath), callback);
}

void WriteTextFile(const std::string& path, std::string_view fileContent, bool isAbsolutePath) {
    WriteBinaryFile(path, AsBytes(fileContent), isAbsolutePath);
}

void WriteTextFile(const std::string& path, const FileCallback<std::ostream>& callback, bool isAbsolutePath) {
    std::ostringstream text;
    if (callback) callback(text);
    WriteTextFile(path, text.view(), isAbsolutePath);
}

void WriteBinaryFile(const std::string& path, ByteSpan bytes, bool isAbsolutePath) {
    WriteWholeFile(GetAbsolutePath(path, isAbsolutePath), bytes);
}

void WriteBinaryFile(const std::string& path, const FileCallback<BinaryWriter>& callback, bool isAbsolutePath) {
    BinaryWriter writer;
    if (callback) callback(writer);
    WriteBinaryFile(path, writer.bytes, isAbsolutePath);
}

void WriteBinaryFile(const std::string& path, std::istream& inputStream, bool isAbsolutePath) {
    inputStream.rdbuf()->pubseekpos(0, std::ios::in);
    WriteTextFile(path, std::string(std::istreambuf_iterator(inputStream), {}), isAbsolutePath);
}

std::string GetStreamingFullPath(const std::string& path) {
    return Application::PackagedFolder().string() + '/' + path;
}

std::string GetStreamingFileText(const std::string& path) {
    return ReadTextFile(GetStreamingFullPath(path), true);
}

Bytes GetStreamingFileBinary(const std::string& path) {
    return ReadBinaryFile(GetStreamingFullPath(path), true);
}

std::string GetResourceFileText(const std::string& path) {
    for (const std::string& key : Catalogue::TextKeys(path)) {
        if (key == path || fs::path(key).replace_extension() == path) return GetStreamingFileText(key);
    }
    Throw("there is no packaged text", path, std::make_error_code(std::errc::no_such_file_or_directory));
}

void ReadFromBinaryMemory(ByteSpan bytes, const FileCallback<BinaryReader>& callback) {
    BinaryReader reader(bytes);
    if (callback) callback(reader);
}

void ReadFromTextMemory(std::string_view txt, const FileCallback<std::istream>& callback) {
    std::istringstream text{std::string(txt)};
    if (callback) callback(text);
}

}  // namespace redoubt::StaticUtils
