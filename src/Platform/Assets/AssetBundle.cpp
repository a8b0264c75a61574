#include "Platform/Assets/AssetBundle.h"

#include "Platform/Base/Errors.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Strings.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <list>
#include <map>
#include <mutex>
#include <set>

namespace Fablekit {
namespace {

constexpr zip_uint64_t MaxEntrySize = BundleBounds::LargestEntry;
constexpr zip_uint64_t MaxInflatedSize = BundleBounds::MostInflated;
constexpr zip_int64_t MaxEntries = BundleBounds::MostEntries;
constexpr zip_uint64_t MaxTextsSize = BundleBounds::MostTexts;
constexpr std::string_view AtlasFolder = ".atlas/";
/// Far below the 1,024 open files that older phones allow an app.
constexpr size_t MostOpenArchives = 16;

using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

/// A zip file ends with its end record: a signature, the central directory's place and the length of a comment that
/// follows it. No bundle needs a comment; a tool may add a short one.
constexpr std::string_view EndSignature = "PK\x05\x06";
constexpr size_t EndRecordSize = 22;
constexpr size_t LongestComment = 1024;
/// Where the reader of a zip looks for the end record: the record and the longest comment that it can give.
constexpr size_t TailSize = EndRecordSize + 0xFFFF;

/// Why the end of a zip file cannot be a bundle's; empty when it can. A reader of zip files tries each end record
/// that it finds in the tail, and reads the whole directory again for each: a file that holds thousands of them
/// takes minutes to open. Only the end record's own bytes are searched, so that the bytes of entries and the
/// directory, which can hold the signature by chance, refuse nothing.
std::string TailRefusalOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const auto size = static_cast<size_t>(std::max<std::streamoff>(file.tellg(), 0));
    std::string tail(std::min(size, TailSize), '\0');
    file.seekg(static_cast<std::streamoff>(size - tail.size()));
    if (!file.read(tail.data(), static_cast<std::streamsize>(tail.size())))
        return "cannot be read";
    const auto number = [&](size_t at, int bytes) {
        size_t value = 0;
        for (int byte = bytes - 1; byte >= 0; --byte)
            value = value << 8 | static_cast<unsigned char>(tail[at + static_cast<size_t>(byte)]);
        return value;
    };
    if (tail.size() < EndRecordSize)
        return "has no end record";
    // The record whose comment ends the file is the one that the bundle's maker wrote.
    for (size_t at = tail.rfind(EndSignature, tail.size() - EndRecordSize); at != std::string::npos;
         at = at == 0 ? std::string::npos : tail.rfind(EndSignature, at - 1)) {
        if (at + EndRecordSize + number(at + 20, 2) != tail.size())
            continue;
        const size_t comment = tail.size() - at - EndRecordSize;
        if (comment > LongestComment)
            return Format("has a comment of {0} bytes, longer than {1}", comment, LongestComment);
        // Between the directory and the record there is nothing; the place of a large directory is elsewhere.
        const size_t start = size - tail.size(), directory = number(at + 16, 4);
        const size_t after =
            directory == 0xFFFFFFFF ? at : std::clamp(directory + number(at + 12, 4), start, start + at) - start;
        if (tail.find(EndSignature, after) != at || tail.find(EndSignature, at + 1) != std::string::npos)
            return "holds more than one end record";
        return {};
    }
    return "has no end record at its end";
}

bool IsText(const zip_stat_t& info) {
    const std::string_view name = (info.valid & ZIP_STAT_NAME) && info.name ? info.name : "";
    return std::ranges::any_of(BundleBounds::TextEndings,
                               [&](std::string_view ending) { return name.ends_with(ending); });
}

Archive OpenArchive(const std::string& path) { return {zip_open(path.c_str(), ZIP_RDONLY, nullptr), zip_discard}; }

/// The files of the open bundles, and the few of them that are held open, the most recently read first.
class Archives {
public:
    /// Each bundle holds it, so that it outlives them all.
    static const std::shared_ptr<Archives>& Shared() {
        static const auto archives = std::make_shared<Archives>();
        return archives;
    }

    void Add(const std::string& path, Archive archive) {
        const std::scoped_lock lock(_mutex);
        ++_readers[path];
        Keep(path, std::move(archive));
    }

    void Remove(const std::string& path) {
        const std::scoped_lock lock(_mutex);
        if (--_readers[path] > 0)
            return;
        _readers.erase(path);
        std::erase_if(_open, [&](const auto& open) { return open.first == path; });
    }

    bool IsRead(const std::string& path) const {
        const std::scoped_lock lock(_mutex);
        return _readers.contains(path);
    }

    /// Runs `read` on the archive, opened again when it is not held open.
    template <class Read> auto With(const std::string& path, Read read) {
        const std::scoped_lock lock(_mutex);
        auto found = std::ranges::find(_open, path, &std::pair<std::string, Archive>::first);
        if (found != _open.end())
            _open.splice(_open.begin(), _open, found);
        else if (Archive archive = OpenArchive(path))
            Keep(path, std::move(archive));
        else
            throw FormatError("The bundle " + path + " cannot be opened again");
        return read(_open.front().second.get());
    }

private:
    void Keep(const std::string& path, Archive archive) {
        _open.emplace_front(path, std::move(archive));
        if (_open.size() > MostOpenArchives)
            _open.pop_back();
    }

    mutable std::mutex _mutex;
    std::map<std::string, int> _readers;
    std::list<std::pair<std::string, Archive>> _open;
};

/// Why a zip file cannot be a bundle; empty when it can. The sizes are the ones the file states, and an entry is
/// never inflated past its own.
std::string RefusalOf(zip_t* archive) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count > MaxEntries)
        return Format("holds {0} entries, more than {1}", count, MaxEntries);
    zip_uint64_t inflated = 0, texts = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t info;
        if (zip_stat_index(archive, index, 0, &info) != 0 || (info.valid & ZIP_STAT_SIZE) == 0)
            continue;
        if (info.size > MaxInflatedSize - inflated)
            return Format("inflates to more than {0} MB", MaxInflatedSize >> 20);
        inflated += info.size;
        if (IsText(info))
            texts += info.size;
    }
    if (texts > MaxTextsSize)
        return Format("holds more than {0} MB of texts", MaxTextsSize >> 20);
    return {};
}

class ZipStore final : public AssetStore {
public:
    ZipStore(std::string path, Archive archive) : _path(std::move(path)) {
        std::set<std::string> entries;
        for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
            const char* name = zip_get_name(archive.get(), index, 0);
            const std::string_view entry = name ? name : "";
            if (entry.ends_with(".svg"))
                continue;
            entries.emplace(entry);
            if (const size_t atlas = entry.find(AtlasFolder); atlas != std::string_view::npos)
                entries.emplace(entry.substr(0, atlas + AtlasFolder.size() - 1));
        }
        _entries.assign(entries.begin(), entries.end());
        _archives->Add(_path, std::move(archive));
    }

    ~ZipStore() override { _archives->Remove(_path); }
    ZipStore(const ZipStore&) = delete;
    ZipStore& operator=(const ZipStore&) = delete;

    const std::string& Id() const override { return _path; }
    const std::vector<std::string>& Entries() const override { return _entries; }

    std::string Read(const std::string& entry) const override {
        return _archives->With(_path, [&](zip_t* archive) {
            zip_stat_t info;
            const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive, entry.c_str(), 0),
                                                                         zip_fclose);
            if (file && zip_stat(archive, entry.c_str(), 0, &info) == 0 && info.size <= MaxEntrySize) {
                std::string bytes(info.size, '\0');
                if (zip_fread(file.get(), bytes.data(), bytes.size()) == std::ssize(bytes))
                    return bytes;
            }
            throw FormatError("The bundle entry " + entry + " cannot be read");
        });
    }

private:
    std::shared_ptr<Archives> _archives = Archives::Shared();
    std::string _path;
    std::vector<std::string> _entries;
};

} // namespace

AssetBundle AssetBundle::Open(const std::string& path) {
    AssetBundle bundle;
    if (const std::string refusal = TailRefusalOf(path); !refusal.empty()) {
        Log::Warning("The bundle " + path + " " + refusal);
        return bundle;
    }
    Archive archive = OpenArchive(path);
    if (!archive)
        return bundle;
    if (const std::string refusal = RefusalOf(archive.get()); !refusal.empty())
        Log::Warning("The bundle " + path + " " + refusal);
    else
        bundle._store = std::make_shared<ZipStore>(path, std::move(archive));
    return bundle;
}

bool AssetBundle::IsOpen(const std::string& path) { return Archives::Shared()->IsRead(path); }

bool AssetBundle::Contains(const std::string& name) const {
    return LoadAsset<TextAsset>(name) || LoadAsset<Sprite>(name) || LoadAsset<SpriteAtlas>(name) ||
           LoadAsset<AudioClip>(name) || LoadAsset<PresetAsset>(name);
}

const std::shared_ptr<const AssetStore>& AssetBundle::Store() const {
    if (!_store)
        throw NullReferenceError("The bundle is not loaded");
    return _store;
}

} // namespace Fablekit
