#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Files and folders. A failure throws, except in the tests for existence.
namespace Fablekit::Files {

std::string Combine(const std::string& folder, const std::string& name);
/// Empty for a bare file name.
std::string FolderOf(const std::string& path);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
uint64_t Size(const std::string& path);
/// The names of what a folder holds; none for a missing folder.
std::vector<std::string> List(const std::string& folder);

std::string Read(const std::string& path);
/// Replaces the file in one step: a kill at any moment leaves the old content or the new.
void Write(const std::string& path, std::string_view bytes);
/// Creates a missing file, but not its folder.
void Append(const std::string& path, std::string_view bytes);
void Move(const std::string& from, const std::string& to);
void Delete(const std::string& path);
/// Creates the missing parents too.
void CreateFolder(const std::string& path);

/// The bytes of a text file as UTF-8. A byte-order mark chooses the encoding and is dropped.
std::string DecodeText(std::string_view bytes);
/// The same, without a copy of a text that is UTF-8 already.
std::string DecodeText(std::string&& bytes);

} // namespace Fablekit::Files
