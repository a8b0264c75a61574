#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

/// The bundles kept on the device, a file for each name and hash, under the data folder. It is held to bounds by
/// removing the versions used longest ago, never one that an open bundle reads. Only downloads write to it.
namespace Fablekit::BundleCache {

struct Bounds {
    int MostBundles = 0;
    int64_t MostBytes = 0;
};

/// Ends the name of the file that a download fills.
constexpr std::string_view PartialEnding = ".part";

/// The folder is named by a digest, so that no name from a server can lead out of the cache.
std::string PathOf(const std::string& name, const std::string& hash);

/// Removes every other file, unfinished downloads among them, but those that open bundles read. Call it only while
/// nothing downloads.
void KeepOnly(const std::set<std::string>& paths);
/// Removes the versions of a name that have another hash, and what a download of it left unfinished.
void KeepOnlyVersion(const std::string& name, const std::string& hash);
/// Removes versions, the least recently used first, until one more of this many bytes fits. False when the versions
/// that open bundles read leave no room.
bool MakeRoom(const Bounds& bounds, int64_t bytes);

/// The bytes of the versions kept, and the bytes that the disk under them has free besides; an unknown share of the
/// disk counts as free.
int64_t HeldBytes();
int64_t FreeBytes();

/// Counts a file that has just been stored, and marks one as used, so that it goes last.
void Note(const std::string& path);
void Forget(const std::string& path);
/// A version of another name that has this hash, and so the same bytes; empty when there is none.
std::string FindSameBytes(const std::string& hash);

} // namespace Fablekit::BundleCache
