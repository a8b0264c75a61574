#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace Fablekit::Pack {

using Path = std::filesystem::path;
/// Keeps the order of a file's keys, which is the order of books, chapters and parts.
using Json = nlohmann::ordered_json;

/// What the app would show with a stand-in, each told with its file and place. The packing goes on.
using Warnings = std::vector<std::string>;

/// A problem that is told together with the file to look at.
class FileError : public std::runtime_error {
public:
    FileError(const Path& file, const std::string& problem) : std::runtime_error(file.string() + ": " + problem) {}
};

std::string ReadFile(const Path& file);
void WriteFile(const Path& file, const std::string& bytes);
/// Throws unless the file holds a JSON object, each of whose objects names a member once.
Json ReadObject(const Path& file);
/// A folder's children in the order of their names, without the hidden ones. Empty when there is no such folder.
std::vector<Path> Children(const Path& folder);
/// In hexadecimal digits.
std::string Md5(const std::string& bytes);
std::string LowerCase(const std::string& name);

/// The member of this name, or a null, which iterates as empty.
const Json& Optional(const Json& object, const std::string& key);

/// Why a table's text of this key would show empty: "missing" or "empty"; null when it shows.
const char* TextLack(const Json& table, const std::string& key);

/// Runs `read`, and blames `file` when a key is missing or a value is of the wrong kind.
template <class Read> auto Reading(const Path& file, Read read) {
    try {
        return read();
    } catch (const Json::exception& error) {
        throw FileError(file, error.what());
    }
}

} // namespace Fablekit::Pack
