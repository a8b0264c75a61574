#include "Platform/Assets/BundleDownload.h"

#include "Platform/Base/Crypto.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Strings.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Storage/Files.h"

#include <QFile>

namespace Fablekit {
namespace {

constexpr size_t HashLength = 32;

/// Named by a digest, so that no name from a server can lead out of the cache.
std::string CacheFolder(const std::string& name) {
    return Files::Combine(Application::DataFolder(), "bundles/" + Crypto::Md5Hex(name));
}

/// Empty when the file cannot be read. It is mapped, since copying a large bundle takes longer than hashing it.
std::string HashOfFile(const std::string& path) {
    QFile file(QString::fromStdString(path));
    const uchar* bytes = file.open(QIODevice::ReadOnly) ? file.map(0, file.size()) : nullptr;
    return bytes ? Crypto::Md5Hex({reinterpret_cast<const char*>(bytes), static_cast<size_t>(file.size())}) : "";
}

} // namespace

BundleDownload::BundleDownload(const std::string& url, const std::string& name, const std::string& hash)
    : _hash(Strings::ToLower(hash)) {
    if (_hash.size() != HashLength || _hash.find_first_not_of("0123456789abcdef") != std::string::npos) {
        _error = "The bundle's hash is malformed";
        return;
    }
    _path = Files::Combine(CacheFolder(name), _hash);
    if (!OpenCached())
        _request = HttpRequest::Get(url);
}

void BundleDownload::ClearOtherCachedVersions(const std::string& name, const std::string& hash) {
    const std::string folder = CacheFolder(name);
    try {
        for (const std::string& file : Files::List(folder))
            if (file != Strings::ToLower(hash))
                Files::Delete(Files::Combine(folder, file));
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
}

bool BundleDownload::IsDone() {
    if (_request && _request->IsDone()) {
        _error = _request->Error();
        if (_error.empty())
            Store(_request->Body());
        _request.reset();
    }
    return !_request;
}

bool BundleDownload::OpenCached() {
    try {
        if (HashOfFile(_path) == _hash)
            _bundle = AssetBundle::Open(_path);
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
    return static_cast<bool>(_bundle);
}

void BundleDownload::Store(const std::string& bytes) {
    if (Crypto::Md5Hex(bytes) != _hash) {
        _error = "The bundle does not match its hash";
        return;
    }
    try {
        Files::CreateFolder(Files::FolderOf(_path));
        Files::Write(_path, bytes);
        _bundle = AssetBundle::Open(_path);
        if (!_bundle)
            Files::Delete(_path);
    } catch (const std::exception& error) {
        _error = error.what();
    }
}

} // namespace Fablekit
