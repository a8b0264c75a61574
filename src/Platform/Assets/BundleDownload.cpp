#include "Platform/Assets/BundleDownload.h"

#include "Platform/Base/Crypto.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Strings.h"
#include "Platform/Storage/Files.h"

#include <QFile>

#include <filesystem>

namespace Fablekit {
namespace {

constexpr size_t HashLength = 32;
using BundleCache::PartialEnding;

/// Empty when the file cannot be read. It is read a piece at a time, so that a large bundle is never held whole.
std::string HashOfFile(const std::string& path) {
    constexpr qint64 Piece = 1 << 20;
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return "";
    Crypto::Md5 digest;
    std::string piece(Piece, '\0');
    for (qint64 count; (count = file.read(piece.data(), Piece)) != 0;) {
        if (count < 0)
            return "";
        digest.Add(std::string_view(piece.data(), static_cast<size_t>(count)));
    }
    return digest.Hex();
}

void DeleteQuietly(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

} // namespace

/// The file that a download fills as its bytes come.
struct BundleDownload::Arrival {
    explicit Arrival(const std::string& path) : file(QString::fromStdString(path)) {
        Files::CreateFolder(Files::FolderOf(path));
        Files::Create(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error("Cannot write " + path);
    }

    void Add(std::string_view bytes) {
        failed = file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size());
        if (failed)
            throw std::runtime_error("Cannot write the bundle: " + file.errorString().toStdString());
        received += static_cast<int64_t>(bytes.size());
    }

    /// What stays in the file's buffer is written only here, so a full disk may show itself only here.
    void Close() {
        file.close();
        if (file.error() != QFileDevice::NoError)
            throw std::runtime_error("Cannot write the bundle: " + file.errorString().toStdString());
    }

    QFile file;
    int64_t received = 0;
    bool failed = false;
};

BundleDownload::BundleDownload(const std::string& url, const std::string& name, const std::string& hash,
                               const HttpLimits& limits, const BundleCache::Bounds& cacheBounds)
    : _hash(Strings::ToLower(hash)) {
    if (_hash.size() != HashLength || _hash.find_first_not_of("0123456789abcdef") != std::string::npos) {
        _error = "The bundle's hash is malformed";
        return;
    }
    _path = BundleCache::PathOf(name, _hash);
    if (OpenCached())
        return;
    if (!BundleCache::MakeRoom(cacheBounds, limits.LargestReply)) {
        _error = "The bundle cache is full of bundles in use";
        return;
    }
    if (ShareSameBytes())
        return;
    try {
        _arrival = std::make_shared<Arrival>(_path + std::string(PartialEnding));
    } catch (const std::exception& error) {
        _error = error.what();
        _storageFailed = true;
        return;
    }
    _request =
        HttpRequest::Download(url, limits, [arrival = _arrival](std::string_view bytes) { arrival->Add(bytes); });
}

bool BundleDownload::IsDone() {
    if (_request && _request->IsDone()) {
        _error = _request->Error();
        Store();
        _request.reset();
    }
    return !_request;
}

int64_t BundleDownload::BytesReceived() const { return _arrival ? _arrival->received : 0; }

bool BundleDownload::StorageFailed() const { return _storageFailed || (_arrival && _arrival->failed); }

bool BundleDownload::OpenCached() {
    try {
        if (HashOfFile(_path) == _hash)
            _bundle = AssetBundle::Open(_path);
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
    if (_bundle)
        BundleCache::Note(_path);
    return static_cast<bool>(_bundle);
}

// Another name's file of the same hash holds the same bytes: a second link to it costs no download and no space.
bool BundleDownload::ShareSameBytes() {
    const std::string same = BundleCache::FindSameBytes(_hash);
    if (same.empty() || same == _path)
        return false;
    std::error_code error;
    std::filesystem::create_directories(Files::FolderOf(_path), error);
    std::filesystem::create_hard_link(same, _path, error);
    return !error && OpenCached();
}

void BundleDownload::Store() {
    const std::string partial = _path + std::string(PartialEnding);
    try {
        _arrival->Close();
        // The hash is of what the disk holds, which a full disk may have cut.
        if (_error.empty() && HashOfFile(partial) != _hash)
            _error = "The bundle does not match its hash";
        if (!_error.empty())
            return Files::Delete(partial);
        Files::Move(partial, _path);
        BundleCache::Note(_path);
        _bundle = AssetBundle::Open(_path);
        if (!_bundle) {
            Files::Delete(_path);
            BundleCache::Forget(_path);
        }
    } catch (const std::exception& error) {
        if (_error.empty())
            _error = error.what();
        _storageFailed = true;
        DeleteQuietly(partial);
    }
}

} // namespace Fablekit
