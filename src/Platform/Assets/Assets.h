#pragma once

#include "Platform/Base/Math.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Fablekit {

/// Where assets are kept: a bundle, or the app's built-in resources. An entry is an asset's name and an ending.
class AssetStore {
public:
    virtual ~AssetStore() = default;
    /// Tells this store's content from any other's.
    virtual const std::string& Id() const = 0;
    /// Sorted. An atlas is listed as "NAME.atlas", besides its sprites.
    virtual const std::vector<std::string>& Entries() const = 0;
    virtual std::string Read(const std::string& entry) const = 0;

    bool Has(const std::string& entry) const;
};

/// A handle on one asset; a default one is absent. Nothing is read or decoded until it is used.
class Asset {
public:
    Asset() = default;
    Asset(std::shared_ptr<const AssetStore> store, std::string entry);

    explicit operator bool() const { return _store != nullptr; }
    bool operator==(const Asset&) const = default;

    /// The name without its folder and ending.
    std::string Name() const;
    const std::string& Entry() const { return _entry; }
    /// Both throw for an absent asset.
    const std::shared_ptr<const AssetStore>& Store() const;
    std::string Bytes() const { return Store()->Read(_entry); }

private:
    std::shared_ptr<const AssetStore> _store;
    std::string _entry;
};

/// The asset of this name and type, or an absent one.
template <class T> T FindAsset(const std::shared_ptr<const AssetStore>& store, const std::string& name) {
    for (const char* ending : T::Endings)
        if (store->Has(name + ending))
            return T(store, name + ending);
    return {};
}

class TextAsset : public Asset {
public:
    static constexpr std::array Endings{".json"};
    using Asset::Asset;

    std::string Text() const;
};

class Sprite : public Asset {
public:
    /// Only the built-in resources hold SVG; a bundle's is never read.
    static constexpr std::array Endings{".png", ".jpg", ".svg"};
    using Asset::Asset;

    /// The picture's own size, a pixel counting as one design unit.
    Vector2 Size() const;
};

class SpriteAtlas : public Asset {
public:
    static constexpr std::array Endings{".atlas"};
    using Asset::Asset;

    /// Absent when the atlas lacks it.
    Sprite GetSprite(const std::string& name) const { return FindAsset<Sprite>(Store(), Entry() + "/" + name); }

    /// Late binding: the handler is asked for an atlas that a template names and the app does not have built in.
    using Reply = std::function<void(const SpriteAtlas&)>;
    using RequestHandler = std::function<void(const std::string& name, const Reply&)>;
    static void SetRequestHandler(RequestHandler handler);
    static void Request(const std::string& name, const Reply& reply);
};

class AudioClip : public Asset {
public:
    static constexpr std::array Endings{".ogg", ".wav"};
    using Asset::Asset;

    /// In seconds; 0 for an absent clip or one that cannot be decoded.
    float Length() const;
};

/// A JSON record that names sprites kept beside it, as a character preset does.
class PresetAsset : public Asset {
public:
    static constexpr std::array Endings{".preset"};
    using Asset::Asset;

    std::string Text() const;
    Sprite GetSprite(const std::string& name) const { return FindAsset<Sprite>(Store(), name); }
};

/// What is built into the app from "resources/assets".
namespace BuiltInResources {

const std::shared_ptr<const AssetStore>& Store();

/// The path has no ending: "icons/crystal".
template <class T> T Load(const std::string& path) { return FindAsset<T>(Store(), path); }

} // namespace BuiltInResources

} // namespace Fablekit
