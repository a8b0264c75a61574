#include "Platform/Assets/BundleCache.h"

#include "Platform/Assets/AssetBundle.h"
#include "Platform/Base/Crypto.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Strings.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Storage/Files.h"

#include <filesystem>
#include <limits>
#include <map>

namespace Fablekit::BundleCache {
namespace {

namespace fs = std::filesystem;

constexpr size_t DigestLength = 32;

struct Entry {
    int64_t Size = 0;
    fs::file_time_type LastUse;
};

/// What the cache holds, read from the disk once a run and then kept up to date.
struct Index {
    std::string Root;
    std::map<std::string, Entry> Files;
    int64_t Bytes = 0;

    void Add(const std::string& path, Entry entry) {
        Remove(path);
        Bytes += entry.Size;
        Files.emplace(path, entry);
    }

    void Remove(const std::string& path) {
        if (const auto found = Files.find(path); found != Files.end()) {
            Bytes -= found->second.Size;
            Files.erase(found);
        }
    }
};

std::string Root() { return Files::Combine(Application::DataFolder(), "bundles"); }

Entry Read(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    const auto lastUse = fs::last_write_time(path, error);
    return {.Size = error ? 0 : static_cast<int64_t>(size), .LastUse = lastUse};
}

bool IsDigest(const std::string& name) {
    return name.size() == DigestLength && name.find_first_not_of("0123456789abcdef") == std::string::npos;
}

/// Only what the cache itself names: a folder named by the digest of a bundle's name, holding files named by hashes,
/// finished or not. The reader may have made the cache a link to a folder of their own, and a link inside it is
/// never followed: anything else there is theirs, and stays.
bool IsOwn(const fs::directory_entry& entry, bool isFolder) {
    std::error_code error;
    const fs::file_status status = entry.symlink_status(error);
    std::string name = entry.path().filename();
    if (!isFolder && name.ends_with(PartialEnding))
        name.resize(name.size() - PartialEnding.size());
    return !error && (isFolder ? fs::is_directory(status) : fs::is_regular_file(status)) && IsDigest(name);
}

Index& TheIndex() {
    static Index index;
    if (index.Root == Root())
        return index;
    index = {.Root = Root()};
    std::error_code error;
    for (const auto& folder : fs::directory_iterator(index.Root, error))
        if (IsOwn(folder, true))
            for (const auto& file : fs::directory_iterator(folder.path(), error))
                if (IsOwn(file, false))
                    index.Add(file.path(), Read(file.path()));
    return index;
}

/// A file that cannot be removed now stays counted, and goes at a later try.
bool Remove(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error) {
        Log::Warning("Cannot remove the cached bundle " + path + ": " + error.message());
        return false;
    }
    TheIndex().Remove(path);
    fs::remove(fs::path(path).parent_path(), error); // once it is empty
    return true;
}

} // namespace

std::string PathOf(const std::string& name, const std::string& hash) {
    return Files::Combine(Root(), Crypto::Md5Hex(name) + "/" + Strings::ToLower(hash));
}

void KeepOnly(const std::set<std::string>& paths) {
    std::vector<std::string> others;
    for (const auto& [path, entry] : TheIndex().Files)
        if (!paths.contains(path) && !AssetBundle::IsOpen(path))
            others.push_back(path);
    for (const std::string& path : others)
        Remove(path);
}

void KeepOnlyVersion(const std::string& name, const std::string& hash) {
    const std::string kept = PathOf(name, hash);
    const std::string folder = Files::FolderOf(kept) + "/";
    const auto& files = TheIndex().Files;
    std::vector<std::string> others;
    for (auto file = files.lower_bound(folder); file != files.end() && file->first.starts_with(folder); ++file)
        if (file->first != kept && !AssetBundle::IsOpen(file->first))
            others.push_back(file->first);
    for (const std::string& path : others)
        Remove(path);
}

bool MakeRoom(const Bounds& bounds, int64_t bytes) {
    Index& index = TheIndex();
    while (std::ssize(index.Files) >= bounds.MostBundles || index.Bytes + bytes > bounds.MostBytes) {
        const std::string* oldest = nullptr;
        fs::file_time_type oldestUse = fs::file_time_type::max();
        for (const auto& [path, entry] : index.Files)
            if (entry.LastUse < oldestUse && !AssetBundle::IsOpen(path)) {
                oldest = &path;
                oldestUse = entry.LastUse;
            }
        if (!oldest || !Remove(std::string(*oldest)))
            return false;
    }
    return true;
}

int64_t HeldBytes() { return TheIndex().Bytes; }

int64_t FreeBytes() {
    std::error_code error;
    const fs::space_info space = fs::space(Application::DataFolder(), error);
    return error ? std::numeric_limits<int64_t>::max() / 4 : static_cast<int64_t>(space.available);
}

void Note(const std::string& path) {
    std::error_code error;
    fs::last_write_time(path, fs::file_time_type::clock::now(), error);
    TheIndex().Add(path, Read(path));
}

void Forget(const std::string& path) { TheIndex().Remove(path); }

std::string FindSameBytes(const std::string& hash) {
    const std::string ending = "/" + Strings::ToLower(hash);
    for (const auto& [path, entry] : TheIndex().Files)
        if (path.ends_with(ending))
            return path;
    return {};
}

} // namespace Fablekit::BundleCache
