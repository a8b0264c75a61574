#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Fablekit {

/// File access whose writers and reader log a failure and answer false or nothing. Files are replaced in one step.
class StorageHelper {
public:
    static bool CheckFileExist(const std::string& pathToFile);
    static bool CheckFolderExist(const std::string& pathToFolder);
    /// These two throw when they fail.
    static void DeleteFileIfExist(const std::string& pathToFile);
    static void CreateFolderSafety(const std::string& pathToFolder);

    static bool WriteFile(const std::string& pathToFile, std::string_view bytes);
    static bool WriteTextFile(const std::string& pathToFile, const std::string& content);
    static void WriteStream(const std::string& pathToFile, std::istream& stream);
    static std::optional<std::string> ReadTextFile(const std::string& pathToFile);
};

} // namespace Fablekit
