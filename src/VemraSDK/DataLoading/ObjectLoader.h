#pragma once

#include "Platform/Base/JsonNode.h"
#include "VemraSDK/BooksBundlesSystem/BundlesManager.h"

namespace Fablekit {

enum class CustomizeType;

/// The bundles whose names are fixed.
enum class BundleName { atlases, localization };

constexpr auto NameTable(BundleName) {
    return std::to_array<EnumName<BundleName>>(
        {{BundleName::atlases, "atlases"}, {BundleName::localization, "localization"}});
}

/// Turns names into assets, from the loaded bundles first and the built-in resources second. What is not found comes
/// back absent; only the text loads, and the indexes of atlases and character items that rest on them, throw.
class ObjectLoader {
public:
    static void Construct(Ref<BundlesManager> bundlesManager) { _bundlesManager = std::move(bundlesManager); }

    /// The first `T` of the bundle of this name, or else the built-in resource at this path.
    template <class T> static T LoadResource(const std::string& assetPath) {
        const std::string path = Strings::ToLower(assetPath);
        const T asset = _bundlesManager ? _bundlesManager->GetAssetFromCache<T>(path) : T();
        return asset ? asset : LoadResourceFromResources<T>(path);
    }

    template <class T>
    static T LoadResourceFromBundle(const std::string& bundleName, const std::string& fullAssetName,
                                    bool ignoreNullRef = false) {
        if (!_bundlesManager)
            return {};
        return _bundlesManager->GetAssetFromCache<T>(bundleName, Strings::ToLower(fullAssetName), ignoreNullRef);
    }

    template <class T> static T LoadResourceFromBundle(BundleName bundleName, const std::string& fullAssetName) {
        return LoadResourceFromBundle<T>(NameOf(bundleName), fullAssetName);
    }

    template <class T> static T LoadResourceFromResources(const std::string& path) {
        return BuiltInResources::Load<T>(path);
    }

    static JsonNode LoadFromTextAsset(const std::string& path);
    static JsonNode LoadFromTextAssetInBundle(const std::string& bundle, const std::string& path);
    static JsonNode LoadFromTextAssetInBundle(BundleName bundle, const std::string& path);

    /// From the bundle "atlases".
    static SpriteAtlas LoadAtlas(const std::string& atlasName, bool ignoreNullRef);
    static SpriteAtlas LoadAtlas(const std::string& bundleId, const std::string& atlasName, bool ignoreNullRef);

    /// `atlasName` may be the common part of several atlases' names: the index tells which one holds the sprite.
    static Sprite LoadIcon(const std::string& atlasName, const std::string& assetName);
    static Sprite LoadIcon(const std::string& bundleId, const std::string& atlasName, const std::string& assetName);
    static Sprite LoadPhoto(const std::string& bookId, const std::string& assetName);
    /// An outfit of the running book. Hair never comes from here.
    static Sprite LoadCharacterItem(CustomizeType type, const std::string& itemId);

    static void LoadAtlasesInfo();
    static void LoadPhotoAtlasesInfo(const std::string& bookId);
    static void LoadCharacterItemsInfo(const std::string& bookId);

private:
    static inline Ref<BundlesManager> _bundlesManager;
};

} // namespace Fablekit
