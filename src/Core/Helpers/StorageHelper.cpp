/*
 * Wraps file access so that a failed read or write becomes a log line and not an exception. The
 * writers and ReadTextFile share one helper, which prepares the folder, runs the operation and
 * reports success. The checks, deletion and folder creation go straight to Files, so their
 * exceptions reach the caller.
 */
#include "Core/Helpers/StorageHelper.h"

#include "Core/Tools/VemraLogger.h"
#include "Platform/Storage/Files.h"

#include <istream>
#include <iterator>

namespace Fablekit {
namespace {

/// Creates the file's folder and runs the operation; a failure is logged after the prefix.
template <class Operation> bool TryInFolder(const std::string& pathToFile, const char* prefix, Operation operation) {
    try {
        // A path without a folder part skips this step. Folder creation lies inside the try, so
        // when it fails the operation does not run and the result is false.
        if (const std::string folder = Files::FolderOf(pathToFile); !folder.empty())
            StorageHelper::CreateFolderSafety(folder);
        operation();
        return true;
    } catch (const std::exception& error) {
        VemraLogger::Log(std::string(prefix) + error.what());
        return false;
    }
}

} // namespace

bool StorageHelper::CheckFileExist(const std::string& pathToFile) { return Files::FileExists(pathToFile); }
bool StorageHelper::CheckFolderExist(const std::string& pathToFolder) { return Files::FolderExists(pathToFolder); }
void StorageHelper::CreateFolderSafety(const std::string& pathToFolder) { Files::CreateFolder(pathToFolder); }

void StorageHelper::DeleteFileIfExist(const std::string& pathToFile) {
    // Checking first makes deletion of an absent file do nothing.
    if (CheckFileExist(pathToFile))
        Files::Delete(pathToFile);
}

bool StorageHelper::WriteFile(const std::string& pathToFile, std::string_view bytes) {
    return TryInFolder(pathToFile, "StorageHelper.WriteFile: error=", [&] { Files::Write(pathToFile, bytes); });
}

bool StorageHelper::WriteTextFile(const std::string& pathToFile, const std::string& content) {
    return TryInFolder(pathToFile, "StorageHelper.WriteTextFile: error=", [&] { Files::Write(pathToFile, content); });
}

void StorageHelper::WriteStream(const std::string& pathToFile, std::istream& stream) {
    // The rest of the stream is gathered in memory before the file is written. The result is
    // dropped, so a failure shows only in the log, there without a prefix.
    TryInFolder(pathToFile, "", [&] { Files::Write(pathToFile, std::string(std::istreambuf_iterator(stream), {})); });
}

std::optional<std::string> StorageHelper::ReadTextFile(const std::string& pathToFile) {
    std::optional<std::string> text;
    // Reading goes through the same helper, so asking for an absent file can create its folder.
    // The text is assigned only after reading and decoding both succeed; otherwise the caller gets
    // nothing.
    TryInFolder(pathToFile,
                "StorageHelper.ReadTextFile: error=", [&] { text = Files::DecodeText(Files::Read(pathToFile)); });
    return text;
}

} // namespace Fablekit
