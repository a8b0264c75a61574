#pragma once

#include "Platform/Assets/BundleCache.h"
#include "Platform/Net/Http.h"

#include <algorithm>

/// What content from the content server may cost. The server is an outside party: a download that grows past its
/// ceiling, slows to a trickle or passes its deadline, and a request that asks for more than its share, end as the
/// error of their step, whose message offers a retry. A download may follow a redirect to another host; it carries
/// no header that names the player.
namespace Fablekit::ContentLimits {

constexpr int64_t Kilobyte = 1024;
constexpr int64_t Megabyte = 1024 * Kilobyte;
/// A bundle's name is a path on the content server, as "photos/" and a book's id or an asset's folders and name: a
/// real one takes a few dozen bytes, and a file system takes no more than 255 a folder.
constexpr size_t LongestBundleName = 1024;
/// For a bundle whose size the list does not give, and above any size that it gives.
constexpr int64_t LargestBundle = 512 * Megabyte;

/// The largest library that the app serves is a catalogue of some thousands of books with tens of thousands of
/// chapters, and a thousand girls. Its start loads the catalogue, each atlas of covers and the four or five pictures of
/// every girl, and then the photos of every book: some 5,000 bundles and then up to one for each book.
constexpr int MostBundlesOfARequest = 20'000;
/// The cache keeps what a reader has read of such a library besides, each asset a bundle.
constexpr int MostCachedBundles = 100'000;
/// What the disk keeps free for the device and its other apps.
constexpr int64_t DeviceReserve = 512 * Megabyte;

/// What the device can keep: the bundles kept, and the disk's free space but its reserve. A request may load up to
/// this many bytes, by the sizes that the list gives, and fetch no more.
inline int64_t CacheRoom() {
    return BundleCache::HeldBytes() + std::max<int64_t>(BundleCache::FreeBytes() - DeviceReserve, 0);
}
inline BundleCache::Bounds Cache() { return {.MostBundles = MostCachedBundles, .MostBytes = CacheRoom()}; }

/// The whole of a small file, as for a game request.
constexpr double SmallFileDeadline = 60;
/// The slowest that a bundle may come on the whole, besides the least rate in each window.
constexpr int64_t LeastBytesPerSecond = 8 * Kilobyte;

constexpr HttpLimits Download(int64_t largestReply, double deadline) {
    return {.LargestReply = largestReply,
            .Deadline = deadline,
            .LeastBytesPerWindow = 4 * Kilobyte,
            .RateWindow = 20,
            .MayLeaveServer = true};
}

constexpr HttpLimits VersionFile() { return Download(64 * Kilobyte, SmallFileDeadline); }
/// The list names each chapter's bundles, some 2 KB of them: tens of thousands of chapters take some tens of MB.
constexpr int64_t LargestList = 128 * Megabyte;
constexpr HttpLimits BundleList() { return Download(LargestList, SmallFileDeadline); }

/// The size that the list gives, held to the ceiling, as one request counts it.
constexpr int64_t ListedSize(int64_t size) { return std::clamp<int64_t>(size, 0, LargestBundle); }

/// The size that the list gives, with a margin for one that is stated a little short: the hash still decides. The
/// size is the server's number, so it is held to the ceiling before the margin is added. The deadline lets the whole
/// of it come at the least rate.
constexpr HttpLimits Bundle(int64_t listedSize) {
    const int64_t size = listedSize > 0 ? ListedSize(listedSize) : LargestBundle;
    const int64_t ceiling = std::min(size + size / 8 + 64 * Kilobyte, LargestBundle);
    return Download(ceiling, SmallFileDeadline + static_cast<double>(ceiling / LeastBytesPerSecond));
}

} // namespace Fablekit::ContentLimits
