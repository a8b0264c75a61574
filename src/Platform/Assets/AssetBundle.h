#pragma once

#include "Platform/Assets/Assets.h"

namespace Fablekit {

/// What a bundle may hold. A bundle past any of them is refused as unreadable, and the packer makes none.
namespace BundleBounds {

constexpr uint64_t LargestEntry = 128 << 20;
/// A small file can stand for gigabytes: what a bundle may inflate to in all, and how many entries it may hold.
constexpr uint64_t MostInflated = 256 << 20;
constexpr int64_t MostEntries = 10'000;
/// What the texts of a bundle may take in all. The largest are the library's titles and descriptions of each chapter
/// in every language, some 750 bytes a chapter and language: tens of thousands of chapters in two languages. A text's
/// JSON tree takes from about as much as the text, for one of long strings, to forty times, for one of empty objects.
constexpr uint64_t MostTexts = 64 << 20;
/// The endings of a bundle's texts.
constexpr std::string_view TextEndings[] = {".json", ".preset"};

} // namespace BundleBounds

/// An opened bundle: a zip file of assets. A default one is absent. A few of the files of open bundles are held open
/// at a time, since a phone lets an app hold few; the others are opened again when an asset is read.
class AssetBundle {
public:
    /// Absent when the file is not a zip file.
    static AssetBundle Open(const std::string& path);
    /// Whether a bundle, or an asset taken from one, still reads this file.
    static bool IsOpen(const std::string& path);

    explicit operator bool() const { return _store != nullptr; }
    void Unload() { _store.reset(); }

    /// Whether it holds an asset of this name, of whatever type.
    bool Contains(const std::string& name) const;

    /// Absent when the bundle holds no `T` of this name.
    template <class T> T LoadAsset(const std::string& name) const { return FindAsset<T>(Store(), name); }

    /// In the order of their names. The sprites of atlases are not among them.
    template <class T> std::vector<T> LoadAllAssets() const {
        std::vector<T> assets;
        for (const std::string& entry : Store()->Entries())
            for (const char* ending : T::Endings)
                if (entry.ends_with(ending) && entry.find(".atlas/") == std::string::npos)
                    assets.emplace_back(_store, entry);
        return assets;
    }

private:
    const std::shared_ptr<const AssetStore>& Store() const;

    std::shared_ptr<const AssetStore> _store;
};

} // namespace Fablekit
