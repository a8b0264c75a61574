/*
 * Gives assets their bytes, names and sizes, and serves the resources built into the app through
 * the same store interface as other assets. An asset keeps its store and entry name and reads
 * through them on demand. Atlas requests try the built-in resources first and then one handler
 * shared by the whole process.
 */
#include "Platform/Assets/Assets.h"

#include "Platform/Assets/ClipReader.h"
#include "Platform/Base/Errors.h"
#include "Platform/Quick/Conversions.h"
#include "Platform/Quick/SpriteDecoder.h"
#include "Platform/Storage/Files.h"

#include <QDirIterator>

#include <algorithm>

namespace Fablekit {
namespace {

SpriteAtlas::RequestHandler atlasRequestHandler;

class BuiltInStore final : public AssetStore {
public:
    BuiltInStore() {
        // Cuts the root and its slash off: ":/assets/ui/a.json" becomes "ui/a.json".
        for (QDirIterator entry(ToQt(_root), QDirIterator::Subdirectories); entry.hasNext();)
            _entries.push_back(entry.next().toStdString().substr(_root.size() + 1));
        // `AssetStore::Has` searches by halves, which needs this order.
        std::ranges::sort(_entries);
    }

    const std::string& Id() const override { return _root; }
    const std::vector<std::string>& Entries() const override { return _entries; }

    std::string Read(const std::string& entry) const override {
        QFile file(ToQt(_root + "/" + entry));
        if (!file.open(QIODevice::ReadOnly))
            throw KeyNotFoundError("There is no built-in resource " + entry);
        return file.readAll().toStdString();
    }

private:
    const std::string _root = ":/assets";
    std::vector<std::string> _entries;
};

} // namespace

// Holds for a store only while its `Entries` are sorted.
bool AssetStore::Has(const std::string& entry) const { return std::ranges::binary_search(Entries(), entry); }

Asset::Asset(std::shared_ptr<const AssetStore> store, std::string entry)
    : _store(std::move(store)), _entry(std::move(entry)) {}

// Drops the folders and the last ending: "ui/a.b.png" gives "a.b". Without a slash, `npos + 1`
// wraps to 0 and the whole entry is kept.
std::string Asset::Name() const {
    const std::string file = _entry.substr(_entry.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

const std::shared_ptr<const AssetStore>& Asset::Store() const {
    if (!_store)
        throw NullReferenceError("The asset is absent");
    return _store;
}

std::string TextAsset::Text() const { return Files::DecodeText(Bytes()); }
std::string PresetAsset::Text() const { return Files::DecodeText(Bytes()); }

Vector2 Sprite::Size() const { return FromQt(QSizeF(SpriteDecoder::NativeSize(*this))); }

void SpriteAtlas::SetRequestHandler(RequestHandler handler) { atlasRequestHandler = std::move(handler); }

// Without a handler the reply comes at once, with an absent atlas if none is built in.
void SpriteAtlas::Request(const std::string& name, const Reply& reply) {
    const auto builtIn = BuiltInResources::Load<SpriteAtlas>(name);
    if (builtIn || !atlasRequestHandler)
        reply(builtIn);
    else
        atlasRequestHandler(name, reply);
}

float AudioClip::Length() const { return ClipReader(*this).Length(); }

const std::shared_ptr<const AssetStore>& BuiltInResources::Store() {
    // Built on the first call; the folder is listed once and later calls share the result.
    static const std::shared_ptr<const AssetStore> store = std::make_shared<BuiltInStore>();
    return store;
}

} // namespace Fablekit
