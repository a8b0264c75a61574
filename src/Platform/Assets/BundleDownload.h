#pragma once

#include "Platform/Assets/AssetBundle.h"
#include "Platform/Assets/BundleCache.h"
#include "Platform/Net/Http.h"

#include <optional>

namespace Fablekit {

/// Gets a bundle through the disk cache, which keeps bundles by name and hash. A bundle whose bytes on the disk do
/// not have that hash is neither cached nor served from the cache. What arrives goes to the disk as it comes.
class BundleDownload {
public:
    /// Is done at once when the cache holds the bundle, under this name or another, when the hash is not 32
    /// hexadecimal digits, and when the cache has no room for the most that the limits let arrive.
    BundleDownload(const std::string& url, const std::string& name, const std::string& hash, const HttpLimits& limits,
                   const BundleCache::Bounds& cacheBounds);

    bool IsDone();
    float Progress() const { return _request ? _request->Progress() : 1; }
    /// What came from the server.
    int64_t BytesReceived() const;
    /// Empty unless the download failed.
    const std::string& Error() const { return _error; }
    /// The device's storage failed it, not the server or the connection.
    bool StorageFailed() const;
    /// Absent after an error, and when what arrived is not a bundle.
    const AssetBundle& Bundle() const { return _bundle; }

private:
    struct Arrival;

    bool OpenCached();
    bool ShareSameBytes();
    void Store();

    std::string _hash;
    std::string _path;
    std::shared_ptr<Arrival> _arrival;
    std::optional<HttpRequest> _request;
    std::string _error;
    bool _storageFailed = false;
    AssetBundle _bundle;
};

} // namespace Fablekit
