#pragma once

#include "Platform/Net/Http.h"

#include <algorithm>

/// What a download from the content server may cost. The server is an outside party: a download that grows past its
/// ceiling, slows to a trickle or passes its deadline ends as the network error of its step, whose message offers a
/// retry. A download may follow a redirect to another host; it carries no header that names the player.
namespace Fablekit::ContentLimits {

constexpr int64_t Kilobyte = 1024;
constexpr int64_t Megabyte = 1024 * Kilobyte;
/// For a bundle whose size the list does not give, and above any size that it gives.
constexpr int64_t LargestBundle = 512 * Megabyte;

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
constexpr HttpLimits BundleList() { return Download(16 * Megabyte, SmallFileDeadline); }

/// The size that the list gives, with a margin for one that is stated a little short: the hash still decides. The
/// size is the server's number, so it is held to the ceiling before the margin is added. The deadline lets the whole
/// of it come at the least rate.
constexpr HttpLimits Bundle(int64_t listedSize) {
    const int64_t size = listedSize > 0 ? std::min(listedSize, LargestBundle) : LargestBundle;
    const int64_t ceiling = std::min(size + size / 8 + 64 * Kilobyte, LargestBundle);
    return Download(ceiling, SmallFileDeadline + static_cast<double>(ceiling / LeastBytesPerSecond));
}

} // namespace Fablekit::ContentLimits
