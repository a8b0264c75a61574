#pragma once

#include "Platform/Net/Http.h"

#include <algorithm>

/// What a download from the content server may cost. The server is an outside party: a download that grows past its
/// ceiling, or slows to a trickle, ends as the network error of its step, whose message offers a retry. A download
/// may follow a redirect to another host; it carries no header that names the player.
namespace Fablekit::ContentLimits {

constexpr int64_t Kilobyte = 1024;
constexpr int64_t Megabyte = 1024 * Kilobyte;
/// For a bundle whose size the list does not give, and above any size that it gives.
constexpr int64_t LargestBundle = 512 * Megabyte;

constexpr HttpLimits Download(int64_t largestReply) {
    return {
        .LargestReply = largestReply, .LeastBytesPerWindow = 4 * Kilobyte, .RateWindow = 20, .MayLeaveServer = true};
}

constexpr HttpLimits VersionFile() { return Download(64 * Kilobyte); }
constexpr HttpLimits BundleList() { return Download(16 * Megabyte); }

/// The size that the list gives, with a margin for one that is stated a little short: the hash still decides. The
/// size is the server's number, so it is held to the ceiling before the margin is added.
constexpr HttpLimits Bundle(int64_t listedSize) {
    const int64_t size = listedSize > 0 ? std::min(listedSize, LargestBundle) : LargestBundle;
    return Download(std::min(size + size / 8 + 64 * Kilobyte, LargestBundle));
}

} // namespace Fablekit::ContentLimits
