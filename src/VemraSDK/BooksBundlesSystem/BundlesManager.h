#pragma once

#include "Platform/Assets/AssetBundle.h"
#include "VemraSDK/BooksBundlesSystem/BundleTypes.h"
#include "VemraSDK/BooksBundlesSystem/BundlesList.h"
#include "VemraSDK/Generic/Singletons.h"

#include <deque>

namespace Fablekit {

class ICoroutineRunner;
struct GameConfiguration;

/// The one downloader of content. A request checks the content version, fetches the bundle list when that has changed,
/// and loads its bundles one after another; they then stay loaded for the run. Requests wait their turn, and each
/// ends in exactly one call, of completion or of failure.
class BundlesManager : public GenericMBSingletone<BundlesManager> {
public:
    using ErrorAction = std::function<void(BundlesError)>;
    /// From 0 to 1.
    using ProgressAction = std::function<void(float)>;
    /// Picks a request's bundles from the list once the request has brought the list up to date.
    using Selection = std::function<std::vector<BundleData>(const Fablekit::BundlesList&)>;

    void Construct(std::shared_ptr<const GameConfiguration> gameConfiguration,
                   std::shared_ptr<ICoroutineRunner> coroutineRunner);

    /// Reads the bundle list into `BundlesList` and loads the catalogue and the game configuration.
    /// Both requests throw without an error callback.
    void ConfigRequest(Action bundlesLoaded, ErrorAction bundlesLoadingError, ProgressAction updateLoading = {});
    /// A retry made this way follows a list that the content server has corrected since the last try.
    void BundlesRequest(BundleType type, Selection select, Action bundlesLoaded, ErrorAction bundlesLoadingError,
                        ProgressAction updateLoading = {});
    void BundlesRequest(BundleType type, std::vector<BundleData> bundles, Action bundlesLoaded,
                        ErrorAction bundlesLoadingError, ProgressAction updateLoading = {});

    /// Empty until a `ConfigRequest` has read it. A later request that fetches a new list replaces it.
    const Fablekit::BundlesList& BundlesList() const { return _bundlesList; }
    std::vector<BundleData> GetNotLoadedBundles(const std::vector<BundleData>& bundles) const;
    /// For bundles whose content proved unreadable: the next request loads them anew.
    void Unload(const std::vector<BundleData>& bundles);

    int LoadedAssetsCounter() const { return _loadedAssetsCounter; }
    int RequestedAssetsCounter() const { return _requestedAssetsCounter; }
    bool IsLoadActive() const { return _isLoadActive; }
    /// Whether the request that failed last did so because the device's storage failed, which no better connection
    /// mends.
    bool StorageFailed() const { return _storageFailed; }

    /// The first `T` of a loaded bundle.
    template <class T> T GetAssetFromCache(const std::string& bundleName) const {
        const BundleInfo* info = _assetBundles.Find(bundleName);
        if (!info)
            return {};
        const std::vector<T> assets = info->Bundle.LoadAllAssets<T>();
        if (!assets.empty())
            return assets.front();
        Log::Error("[BundleManager] Failed to load bundle " + bundleName + "\nIt holds no " + TypeName<T>());
        return {};
    }

    template <class T>
    T GetAssetFromCache(const std::string& bundleName, const std::string& assetFullName, bool ignoreNullRef) const {
        const BundleInfo* info = _assetBundles.Find(bundleName);
        if (!info)
            return {};
        const T asset = info->Bundle.LoadAsset<T>(assetFullName);
        if (!asset && !ignoreNullRef && !info->Bundle.Contains(assetFullName))
            Log::Error(Format("[BundleManager] Bundle {0} doesn't contains asset {1} with type {2}", bundleName,
                              assetFullName, TypeName<T>()));
        return asset;
    }

protected:
    void OnAwakeAction() override { Object().KeepAcrossScenes(); }
    void Inject(const Container& container) override;

private:
    struct BundleInfo {
        BundleType Type;
        AssetBundle Bundle;
    };

    struct Request {
        BundleType Type;
        /// Absent for the start-up request, which reads the list anew and loads the catalogue and the configuration.
        std::optional<Selection> Select;
        Action Loaded;
        ErrorAction Failed;
        ProgressAction Progressed;
    };

    void Enqueue(Request request);
    Routine ServeRequests();
    Routine Serve(const Request& request);
    Routine CheckVersion();
    /// The start cannot go on with a list that does not read, which a later request leaves for the one before.
    Routine UpdateBundlesList(bool mustRead);
    Fablekit::BundlesList ReadDeviceCopy();
    static Fablekit::BundlesList ReadList(const std::string& text);
    void TakeList(Fablekit::BundlesList list);
    void StoreVersion(int version);
    void CheckDemand(const std::vector<BundleData>& bundles) const;
    Routine LoadBatch(const Request& request, std::vector<BundleData> bundles);
    Routine LoadBundle(const Request& request, BundleData entry);
    void CountLoaded(const Request& request);
    void ReportProgress(const Request& request, float ofCurrentBundle) const;
    std::string PlatformUrl(const std::string& path) const;

    std::shared_ptr<const GameConfiguration> _gameConfiguration;
    std::shared_ptr<ICoroutineRunner> _coroutineRunner;
    std::string _bundlesListDevicePath;
    int _currentBundlesListVersion = -1;
    int _actualVersion = -100;
    /// Set when the device copy is of no use, whatever version it is stored under.
    bool _isDeviceCopyBroken = false;
    bool _storageFailed = false;
    /// The first is the one being served.
    std::deque<Request> _requests;
    OrderedMap<BundleInfo> _assetBundles;
    Fablekit::BundlesList _bundlesList;
    int _loadedAssetsCounter = 0;
    int _requestedAssetsCounter = 0;
    bool _isLoadActive = false;
    /// What the batch being loaded may still fetch.
    int64_t _bytesLeft = 0;
    int _openedThisFrame = 0;
};

} // namespace Fablekit
