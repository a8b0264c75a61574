#include "VemraSDK/BooksBundlesSystem/BundlesManager.h"

#include "Core/Helpers/StorageHelper.h"
#include "Platform/Assets/BundleCache.h"
#include "Platform/Assets/BundleDownload.h"
#include "Platform/Base/JsonNode.h"
#include "Platform/Outside/OutsideServices.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Container.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/Preferences.h"
#include "VemraSDK/BooksBundlesSystem/BundlesListJsonWorker.h"
#include "VemraSDK/BooksBundlesSystem/ContentLimits.h"
#include "VemraSDK/Configuration/GameConfiguration.h"
#include "VemraSDK/Generic/CoroutineRunner.h"

#include <set>

namespace Fablekit {
namespace {

constexpr const char* INFO_VERSION = "info_version.json";
constexpr const char* BUNDLES_LIST = "bundles_list.json";
constexpr const char* BUNDLES_LIST_VERSION = "bundles_list_version";
constexpr double LoadingUpdateWait = 0.1;
/// Bundles that the disk holds open within a frame: each costs its hash and its directory, about a millisecond on a
/// phone, and a start of thousands of them would otherwise take a frame each.
constexpr int OpenedInAFrame = 8;

/// Ends the request being served. It never leaves this file.
struct RequestFailure {
    BundlesError Code;
};

/// Gives whatever goes wrong unexpectedly in a step that step's error code.
template <class Step> void FailingWith(BundlesError code, Step step) {
    try {
        step();
    } catch (const std::exception& error) {
        Log::Error(Format("[BundlesManager] {0}", error.what()));
        throw RequestFailure{code};
    }
}

std::string PlatformFolder() {
    switch (Application::Platform()) {
    case RuntimePlatform::IPhone:
        return "ios";
    case RuntimePlatform::WebGL:
        return "webgl";
    default:
        return "android";
    }
}

/// The hash that a bundle list gives for a bundle, in whichever section.
std::optional<std::string> ListedHash(const JsonNode& list, const std::string& bundle) {
    if (list["bundle"].IsString() && Strings::ToLower(list["bundle"].Value()) == bundle)
        return list["hash"].AsOptionalString();
    for (const JsonNode& child : list.Children())
        if (const auto hash = ListedHash(child, bundle))
            return hash;
    return std::nullopt;
}

/// The entry's hash in the device copy, when an update has changed it since the list in memory was read.
std::optional<std::string> UpdatedHash(const std::string& deviceCopyPath, const BundleData& entry) {
    try {
        const JsonNode list = JsonNode::Parse(StorageHelper::ReadTextFile(deviceCopyPath).value_or(""));
        const auto hash = ListedHash(list, entry.Bundle);
        return hash == entry.Hash ? std::nullopt : hash;
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

void LogStart(BundleType type, const std::vector<BundleData>& bundles) {
    std::vector<std::string> names;
    for (const BundleData& entry : bundles)
        names.push_back(entry.ToString());
    Log::Info(Format("[BundlesManager] Type {0} - start loading: {1}", NameOf(type), Strings::Join(names, ", ")));
}

[[noreturn]] void FailDownload(const std::string& name, const std::string& error) {
    const std::string line = "Bundle " + name + ". Error " + error;
    Outside::CrashReporter().LogException(BundlesException(error.empty() ? "Bundle " + name + " is null" : line));
    Log::Error("[BundleManager] " + line);
    throw RequestFailure{error.empty() ? BundlesError::MakeBundlesList_BundleIsNull
                                       : BundlesError::MakeBundlesList_BundleDownloadingError};
}

} // namespace

void BundlesManager::Inject(const Container& container) {
    Construct(container.Resolve<GameConfiguration>(), container.Resolve<ICoroutineRunner>());
}

void BundlesManager::Construct(std::shared_ptr<const GameConfiguration> gameConfiguration,
                               std::shared_ptr<ICoroutineRunner> coroutineRunner) {
    _gameConfiguration = std::move(gameConfiguration);
    _coroutineRunner = std::move(coroutineRunner);
    _currentBundlesListVersion = Preferences::GetInt(BUNDLES_LIST_VERSION, -1);
    _bundlesListDevicePath = Files::Combine(Application::DataFolder(), BUNDLES_LIST);
}

void BundlesManager::ConfigRequest(Action bundlesLoaded, ErrorAction bundlesLoadingError,
                                   ProgressAction updateLoading) {
    Enqueue({BundleType::Base, std::nullopt, std::move(bundlesLoaded), std::move(bundlesLoadingError),
             std::move(updateLoading)});
}

void BundlesManager::BundlesRequest(BundleType type, Selection select, Action bundlesLoaded,
                                    ErrorAction bundlesLoadingError, ProgressAction updateLoading) {
    Enqueue(
        {type, std::move(select), std::move(bundlesLoaded), std::move(bundlesLoadingError), std::move(updateLoading)});
}

void BundlesManager::BundlesRequest(BundleType type, std::vector<BundleData> bundles, Action bundlesLoaded,
                                    ErrorAction bundlesLoadingError, ProgressAction updateLoading) {
    BundlesRequest(
        type, [bundles = std::move(bundles)](const Fablekit::BundlesList&) { return bundles; },
        std::move(bundlesLoaded), std::move(bundlesLoadingError), std::move(updateLoading));
}

std::vector<BundleData> BundlesManager::GetNotLoadedBundles(const std::vector<BundleData>& bundles) const {
    std::vector<BundleData> notLoaded = bundles;
    std::erase_if(notLoaded, [this](const BundleData& entry) { return _assetBundles.Contains(entry.Bundle); });
    return notLoaded;
}

void BundlesManager::Unload(const std::vector<BundleData>& bundles) {
    for (const BundleData& entry : bundles)
        _assetBundles.Remove(entry.Bundle);
}

void BundlesManager::Enqueue(Request request) {
    if (!request.Failed)
        throw std::invalid_argument("bundlesLoadingError");
    _requests.push_back(std::move(request));
    if (_requests.size() == 1)
        _coroutineRunner->StartCoroutine(ServeRequests());
}

// A request stays in the queue during its last callback, so one made from there waits for this loop.
Routine BundlesManager::ServeRequests() {
    for (; !_requests.empty(); _requests.pop_front()) {
        const Request& request = _requests.front();
        std::optional<BundlesError> error;
        _storageFailed = false;
        try {
            co_await Serve(request);
        } catch (const RequestFailure& failure) {
            error = failure.Code;
        } catch (const std::exception& unexpected) {
            Log::Error(Format("[BundlesManager] {0}", unexpected.what()));
            error = BundlesError::LoadBundles_UnexpectedError;
        }
        _isLoadActive = false;
        if (error)
            Log::Info(Format("[BundlesManager] InvokeFailCallback: {0}", NameOf(*error)));
        Log::CatchFaults([&] { error ? request.Failed(*error) : Invoke(request.Loaded); });
    }
}

Routine BundlesManager::Serve(const Request& request) {
    co_await CheckVersion();
    const bool isStart = !request.Select;
    if (isStart)
        _bundlesList = {}; // until a list has been read
    if (_currentBundlesListVersion != _actualVersion || _isDeviceCopyBroken)
        co_await UpdateBundlesList(isStart);
    else if (isStart)
        TakeList(ReadDeviceCopy());

    std::vector<BundleData> bundles;
    if (isStart) {
        bundles = {_bundlesList.BooksList, _bundlesList.GameConfig};
        co_return co_await LoadBatch(request, bundles);
    }
    if (!*request.Select)
        throw std::invalid_argument("No bundles were given");
    bundles = (*request.Select)(_bundlesList);
    LogStart(request.Type, bundles);
    if (!bundles.empty())
        co_await LoadBatch(request, bundles);
}

Routine BundlesManager::CheckVersion() {
    HttpRequest http =
        HttpRequest::Get(_gameConfiguration->CdnBundlesUrl() + "/" + INFO_VERSION, {}, ContentLimits::VersionFile());
    co_await http;
    if (!http.Succeeded()) {
        Log::Warning("[BundleManager] Info version update error: " + http.Error());
        throw RequestFailure{BundlesError::GetInfoVersion_NetworkError};
    }
    FailingWith(BundlesError::GetInfoVersion_UnexpectedError, [&] {
        _actualVersion = JsonNode::Parse(Files::DecodeText(http.Body()))["current_version_" + PlatformFolder()].AsInt();
    });
    Log::Info(Format("[BundlesManager] Bundle version: {0} vs local version: {1}", _actualVersion,
                     _currentBundlesListVersion));
}

// The content server mends a wrong entry by publishing a new list: a retry has to find it at once, not at the next
// launch. A new list is stored only once it reads, so that one that does not leaves the last good one in place; a
// request other than the start's goes on with that one, and the next request fetches the new list again.
Routine BundlesManager::UpdateBundlesList(bool mustRead) {
    HttpRequest http = HttpRequest::Get(PlatformUrl(BUNDLES_LIST), {}, ContentLimits::BundleList());
    co_await http;
    if (!http.Succeeded()) {
        Log::Warning("[BundleManager] Bundle list update error: " + http.Error());
        throw RequestFailure{BundlesError::UpdateBundlesList_NetworkError};
    }
    Fablekit::BundlesList list;
    try {
        list = ReadList(http.Body());
    } catch (const std::exception& error) {
        Log::Error(Format("[BundlesManager] {0}", error.what()));
        // The start fails as it does on a device copy that does not read.
        if (mustRead)
            throw RequestFailure{BundlesError::LoadBundles_UnexpectedError};
        co_return;
    }
    if (!StorageHelper::WriteTextFile(_bundlesListDevicePath, http.Body())) {
        _storageFailed = true;
        throw RequestFailure{BundlesError::UpdateBundlesList_WriteBundlesListError};
    }
    FailingWith(BundlesError::UpdateBundlesList_UnexpectedError, [this] { StoreVersion(_actualVersion); });
    _isDeviceCopyBroken = false;
    TakeList(std::move(list));
}

BundlesList BundlesManager::ReadDeviceCopy() {
    _isDeviceCopyBroken = true;
    const std::optional<std::string> read = StorageHelper::ReadTextFile(_bundlesListDevicePath);
    const std::string text = read.value_or("");
    if (text.empty()) {
        // Not there is no fault of the device, but there and unreadable is.
        _storageFailed =
            !read && (Files::FileExists(_bundlesListDevicePath) || Files::FolderExists(_bundlesListDevicePath));
        StoreVersion(0);
        throw RequestFailure{BundlesError::LoadBundles_BundleListJsonNullOrEmpty};
    }
    Fablekit::BundlesList list;
    FailingWith(BundlesError::LoadBundles_UnexpectedError, [&] { list = ReadList(text); });
    _isDeviceCopyBroken = false;
    return list;
}

BundlesList BundlesManager::ReadList(const std::string& text) {
    Fablekit::BundlesList list;
    BundlesListJsonWorker::Deserialize(list, JsonNode::Parse(Files::DecodeText(text)));
    // Some other JSON, such as a proxy's notice, would otherwise pass for the list until the next content version.
    if (list.BooksList.Bundle.empty() && list.GameConfig.Bundle.empty())
        throw FormatError("The bundle list names neither the catalogue nor the configuration");
    return list;
}

// The bundles that no list names any longer, and what a download that was cut short left, go from the cache.
void BundlesManager::TakeList(Fablekit::BundlesList list) {
    _bundlesList = std::move(list);
    std::set<std::string> listed;
    const auto keep = [&](const std::vector<BundleData>& bundles) {
        for (const BundleData& entry : bundles)
            if (entry.Hash)
                listed.insert(BundleCache::PathOf(entry.Bundle, *entry.Hash));
    };
    for (const auto& [bookId, book] : _bundlesList.Books)
        for (const ChapterBundleData& chapter : book.Chapters)
            keep(chapter.Bundles);
    for (const auto* section :
         {&_bundlesList.Photos, &_bundlesList.AudioMessages, &_bundlesList.Localization, &_bundlesList.Atlases})
        keep(*section);
    keep({_bundlesList.BooksList, _bundlesList.GameConfig});
    BundleCache::KeepOnly(listed);
}

void BundlesManager::StoreVersion(int version) {
    _currentBundlesListVersion = version;
    Preferences::SetInt(BUNDLES_LIST_VERSION, version);
}

Routine BundlesManager::LoadBatch(const Request& request, std::vector<BundleData> bundles) {
    CheckDemand(bundles);
    _bytesLeft = ContentLimits::CacheRoom();
    _loadedAssetsCounter = 0;
    _requestedAssetsCounter = static_cast<int>(bundles.size());
    ReportProgress(request, 0);
    _isLoadActive = true;
    for (const BundleData& entry : bundles) {
        if (!entry.Hash)
            Log::Error("[BundleManager] Bundle " + (entry.Bundle.empty() ? "bundleData" : entry.Bundle) + " is null!");
        else if (_assetBundles.Contains(entry.Bundle))
            CountLoaded(request);
        else
            co_await LoadBundle(request, entry);
    }
}

Routine BundlesManager::LoadBundle(const Request& request, BundleData entry) {
    BundleCache::KeepOnlyVersion(entry.Bundle, *entry.Hash);
    HttpLimits limits = ContentLimits::Bundle(entry.Size);
    limits.LargestReply = std::min(limits.LargestReply, _bytesLeft);
    BundleDownload download(PlatformUrl(entry.Bundle), entry.Bundle, *entry.Hash, limits, ContentLimits::Cache());
    const bool isOnDisk = download.IsDone();
    while (!download.IsDone()) {
        co_await Seconds(LoadingUpdateWait);
        ReportProgress(request, download.Progress());
    }
    _bytesLeft -= download.BytesReceived();
    if (!download.Bundle()) {
        // The server has only the newest bytes, so after an update no retry under the old hash could succeed.
        entry.Hash = UpdatedHash(_bundlesListDevicePath, entry);
        if (!entry.Hash) {
            _storageFailed = download.StorageFailed();
            FailDownload(entry.Bundle, download.Error());
        }
        co_return co_await LoadBundle(request, entry);
    }
    _assetBundles.Add(entry.Bundle, {request.Type, download.Bundle()});
    CountLoaded(request);
    if (!isOnDisk || ++_openedThisFrame == OpenedInAFrame) {
        _openedThisFrame = 0;
        co_await NextFrame();
    }
}

// Before any of it is fetched, so that a list that asks for thousands of bundles costs the reader no wait.
void BundlesManager::CheckDemand(const std::vector<BundleData>& bundles) const {
    std::set<std::string> names;
    int64_t bytes = 0;
    for (const BundleData& entry : bundles)
        if (entry.Hash && !_assetBundles.Contains(entry.Bundle) && names.insert(entry.Bundle).second)
            bytes += ContentLimits::ListedSize(entry.Size);
    const int64_t room = ContentLimits::CacheRoom();
    if (std::ssize(names) <= ContentLimits::MostBundlesOfARequest && bytes <= room)
        return;
    Log::Error(
        Format("[BundlesManager] The request asks for {0} bundles of {1} MB, more than {2} bundles or the {3} MB "
               "that the device has room for",
               names.size(), bytes / ContentLimits::Megabyte, ContentLimits::MostBundlesOfARequest,
               room / ContentLimits::Megabyte));
    throw RequestFailure{BundlesError::LoadBundles_TooLarge};
}

void BundlesManager::CountLoaded(const Request& request) {
    ++_loadedAssetsCounter;
    ReportProgress(request, 0);
}

void BundlesManager::ReportProgress(const Request& request, float ofCurrentBundle) const {
    Invoke(request.Progressed, (ofCurrentBundle + _loadedAssetsCounter) / _requestedAssetsCounter);
}

std::string BundlesManager::PlatformUrl(const std::string& path) const {
    return _gameConfiguration->CdnBundlesUrl() + "/" + PlatformFolder() + "/" + path;
}

} // namespace Fablekit
