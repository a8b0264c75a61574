#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Files and folders. A failure throws, except in the tests for existence. Whatever writes or moves a file to a path
/// first removes a link that stands there, so that nothing is ever written through one to a file elsewhere, and sets
/// aside a folder that stands there.
namespace Fablekit::Files {

std::string Combine(const std::string& folder, const std::string& name);
/// Empty for a bare file name.
std::string FolderOf(const std::string& path);

bool FileExists(const std::string& path);
/// A file at the path itself, not a link that leads to one.
bool FileStandsAt(const std::string& path);
bool FolderExists(const std::string& path);
uint64_t Size(const std::string& path);
/// The names of what a folder holds; none for a missing folder.
std::vector<std::string> List(const std::string& folder);

std::string Read(const std::string& path);
/// Replaces the file in one step: a kill at any moment leaves the old content or the new.
void Write(const std::string& path, std::string_view bytes);
/// Creates a missing file, but not its folder.
void Append(const std::string& path, std::string_view bytes);
/// An empty file, in place of any there.
void Create(const std::string& path);
void Move(const std::string& from, const std::string& to);
/// Removes a file, or a link itself, never what it leads to.
void Delete(const std::string& path);
/// Renames what is at the path to the first free name of the form "PATH.unreadable-1", and answers that name.
std::string SetAside(const std::string& path);
/// Creates the missing parents too.
void CreateFolder(const std::string& path);

/// The bytes of a text file as UTF-8. A byte-order mark chooses the encoding and is dropped.
std::string DecodeText(std::string_view bytes);
/// The same, without a copy of a text that is UTF-8 already.
std::string DecodeText(std::string&& bytes);

} // namespace Fablekit::Files
