/*
 * Resolves names of sprites, texts and atlases into assets with the help of two in-memory indexes.
 * The Load...Info methods fill the indexes from JSON texts in the bundles, and the sprite loaders
 * consult them to learn which atlas holds a sprite. An icon or photo without an index entry is
 * still tried under the atlas name given, while a character item without one is refused. Text
 * loads throw when their asset is absent; sprite lookups log and return an empty sprite.
 */
#include "VemraSDK/DataLoading/ObjectLoader.h"

#include "Core/Base/CustomizeType.h"
#include "VemraSDK/Books/LibraryManager.h"

#include <algorithm>
#include <map>

namespace Fablekit {
namespace {

constexpr const char* ATLASES_ITEMS = "atlases_items";
constexpr const char* CHARACTER_ITEMS = "character_items";

enum class AtlasType { Basic, Photo };

struct AtlasInfo {
    std::string Id;
    AtlasType Type;
    std::vector<std::string> Items;
    /// Of a book's covers, which a large library spreads over several bundles, each with the index of its own.
    std::string Bundle = NameOf(BundleName::atlases);

    // Compares whole names with exact case, so the caller's spelling has to match the index even
    // though `SpriteOf` later asks the atlas for the lower-case name.
    bool Contains(const std::string& item) const { return std::ranges::find(Items, item) != Items.end(); }
};

struct CharacterItemInfo {
    std::string Id;
    std::string AtlasId;
};

// Shared by the whole loader and kept between books. Basic and photo atlases sit in one list and
// are told apart by `Type`.
std::vector<AtlasInfo> atlasesInfo;
std::map<CustomizeType, OrderedMap<CharacterItemInfo>> characterItemsInfo;

std::string PhotoBundle(const std::string& bookId) { return "photos/" + bookId; }

// An absent asset ends here with an exception, so the `IsNull` checks of the callers concern only
// what the parser returned.
JsonNode ParseText(const TextAsset& asset, const std::string& name) {
    if (!asset)
        throw NullReferenceError("The text asset \"" + name + "\" is absent");
    return JsonNode::Parse(asset.Text());
}

// The first entry in load order wins, and both tests must hold: with "items_1" and "items_2"
// indexed, the name "items" and a sprite listed only under "items_2" give "items_2". The pointer
// leads into `atlasesInfo`, so it must not be kept across a call that adds or erases entries.
const AtlasInfo* FindAtlas(const std::string& atlasName, const std::string& assetName, AtlasType type) {
    for (const AtlasInfo& info : atlasesInfo)
        if (info.Type == type && Strings::Contains(info.Id, atlasName) && info.Contains(assetName))
            return &info;
    return nullptr;
}

std::string GetAtlasId(const std::string& atlasName, const std::string& assetName, AtlasType type) {
    const AtlasInfo* info = FindAtlas(atlasName, assetName, type);
    // Falling back to the given name lets an atlas that no index mentions be loaded directly.
    return info ? info->Id : atlasName;
}

Sprite SpriteOf(const SpriteAtlas& atlas, const std::string& atlasTitle, const std::string& assetName) {
    if (atlas)
        return atlas.GetSprite(Strings::ToLower(assetName));
    Log::Error("[ObjectLoader] " + atlasTitle + " not found");
    return {};
}

/// Visits the members of an index that are arrays with something in them, and logs the others.
void ForEachGroup(const JsonNode& index, const std::string& kind,
                  const std::function<void(const std::string&, const JsonNode&)>& visit) {
    for (const auto& [key, group] : index.Members()) {
        if (group.Elements().empty())
            Log::Error("[ObjectLoader] Empty " + kind + " array in " + key);
        else
            visit(key, group);
    }
}

void ReadCharacterItems(CustomizeType type, const JsonNode& group) {
    OrderedMap<CharacterItemInfo> items;
    for (const JsonNode& item : group.Elements()) {
        // The first item with an id stays and a later duplicate is only logged.
        const std::string id = item["id"].Value();
        if (!items.TryAdd(id, {id, item["atlas_id"].Value()}))
            Log::Error(Format("{0} contains multiple info for {1}", NameOf(type), id));
    }
    // Replaces the whole table of this type, so items of a book read earlier do not mix with the
    // new ones.
    characterItemsInfo[type] = std::move(items);
}

} // namespace

JsonNode ObjectLoader::LoadFromTextAsset(const std::string& path) {
    return ParseText(LoadResource<TextAsset>(path), path);
}

JsonNode ObjectLoader::LoadFromTextAssetInBundle(const std::string& bundle, const std::string& path) {
    return ParseText(LoadResourceFromBundle<TextAsset>(bundle, path), path);
}

JsonNode ObjectLoader::LoadFromTextAssetInBundle(BundleName bundle, const std::string& path) {
    return LoadFromTextAssetInBundle(NameOf(bundle), path);
}

SpriteAtlas ObjectLoader::LoadAtlas(const std::string& atlasName, bool ignoreNullRef) {
    return LoadAtlas(NameOf(BundleName::atlases), atlasName, ignoreNullRef);
}

SpriteAtlas ObjectLoader::LoadAtlas(const std::string& bundleId, const std::string& atlasName, bool ignoreNullRef) {
    const auto atlas = LoadResourceFromBundle<SpriteAtlas>(bundleId, atlasName, ignoreNullRef);
    if (atlas)
        Log::Info("[ObjectLoader] Load new atlas: " + atlasName);
    return atlas;
}

// The index entry also names the bundle: if "items_2" came from the index of bundle "atlases_b",
// the atlas is loaded from there. Without an entry, the other overload looks in the bundle
// "atlases" under the plain name.
Sprite ObjectLoader::LoadIcon(const std::string& atlasName, const std::string& assetName) {
    const AtlasInfo* info = FindAtlas(atlasName, assetName, AtlasType::Basic);
    if (!info)
        return LoadIcon(NameOf(BundleName::atlases), atlasName, assetName);
    return SpriteOf(LoadAtlas(info->Bundle, info->Id, false), "Atlas " + info->Id, assetName);
}

// Here the caller's bundle is used whatever bundle the entry records; the index supplies only the
// atlas id.
Sprite ObjectLoader::LoadIcon(const std::string& bundleId, const std::string& atlasName, const std::string& assetName) {
    const std::string id = GetAtlasId(atlasName, assetName, AtlasType::Basic);
    return SpriteOf(LoadAtlas(bundleId, id, false), "Atlas " + id, assetName);
}

// For photos the book id doubles as the atlas name to search for. The built-in copy is tried when
// either the atlas or the sprite in it is absent; for the book "b1" that is "photos/b1/b1". A
// missing bundled atlas is logged even if the built-in one then delivers.
Sprite ObjectLoader::LoadPhoto(const std::string& bookId, const std::string& assetName) {
    const std::string id = GetAtlasId(bookId, assetName, AtlasType::Photo);
    if (Sprite photo = SpriteOf(LoadResourceFromBundle<SpriteAtlas>(PhotoBundle(bookId), id), "Atlas " + id, assetName))
        return photo;
    const std::string localPath = PhotoBundle(bookId) + "/" + bookId;
    return SpriteOf(LoadResourceFromResources<SpriteAtlas>(localPath), "Local Atlas \"" + localPath + "\"", assetName);
}

Sprite ObjectLoader::LoadCharacterItem(CustomizeType type, const std::string& itemId) {
    if (type == CustomizeType::head)
        return {};
    // Checked before the `operator[]` below, which would otherwise insert an empty table for an
    // unknown type.
    if (!characterItemsInfo.contains(type)) {
        Log::Error(Format("[ObjectLoader]: Failed to load {0}. Infos for {1} doesn't exist", itemId, NameOf(type)));
        return {};
    }
    const CharacterItemInfo* info = characterItemsInfo[type].Find(itemId);
    if (!info) {
        Log::Error(Format("[ObjectLoader]: Failed to load {0}. Info for {0} doesn't exist", itemId));
        return {};
    }
    // Passing the book id as the first of three strings selects the overload that loads from the
    // book's own bundle.
    return LoadIcon(LibraryManager::Instance()->CurrentBookId, info->AtlasId, itemId);
}

// The index in the bundle "atlases" is required, and its absence throws. Those of the other listed
// bundles are optional and skipped when absent.
void ObjectLoader::LoadAtlasesInfo() {
    const JsonNode index = LoadFromTextAssetInBundle(BundleName::atlases, ATLASES_ITEMS);
    if (index.IsNull())
        return Log::Error("[ObjectLoader] Failed to load atlases info");
    const auto read = [](const JsonNode& index, const std::string& bundle) {
        ForEachGroup(index, "atlas", [&](const std::string& id, const JsonNode& items) {
            atlasesInfo.push_back({id, AtlasType::Basic, items.AsStringList(), bundle});
        });
    };
    // Read first, so its entries precede those of the other bundles and win when both match.
    read(index, NameOf(BundleName::atlases));
    for (const BundleData& entry : _bundlesManager->BundlesList().Atlases)
        if (entry.Bundle != NameOf(BundleName::atlases))
            if (const auto more = LoadResourceFromBundle<TextAsset>(entry.Bundle, ATLASES_ITEMS, true))
                read(JsonNode::Parse(more.Text()), entry.Bundle);
}

void ObjectLoader::LoadPhotoAtlasesInfo(const std::string& bookId) {
    JsonNode index;
    // Unlike the other two index loads, a missing photo bundle is logged here and does not reach
    // the caller as an exception.
    try {
        index = LoadFromTextAssetInBundle(PhotoBundle(bookId), bookId);
    } catch (const std::exception& error) {
        return Log::Error("[ObjectLoader] Bundle not loaded - " + PhotoBundle(bookId) + "\n" + error.what());
    }
    if (index.IsNull())
        return Log::Error("[ObjectLoader] Failed to load photos info for " + bookId);
    ForEachGroup(index, "photos", [](const std::string& id, const JsonNode& items) {
        // Dropping the old entry first lets a book's photos be loaded repeatedly without piling up
        // duplicates. The type test spares a basic atlas with the same id.
        std::erase_if(atlasesInfo,
                      [&](const AtlasInfo& info) { return info.Type == AtlasType::Photo && info.Id == id; });
        // `Bundle` keeps its default, which does no harm because `LoadPhoto` derives the bundle
        // from the book id.
        atlasesInfo.push_back({id, AtlasType::Photo, items.AsStringList()});
    });
}

void ObjectLoader::LoadCharacterItemsInfo(const std::string& bookId) {
    const JsonNode index = LoadFromTextAssetInBundle(bookId, CHARACTER_ITEMS);
    if (index.IsNull())
        return Log::Error("[ObjectLoader] Failed to load characters items info for " + bookId);
    // "hair" is tested first, so a group name containing both words counts as hair. Since each
    // read replaces the table of its type, the last of several groups of one type remains.
    ForEachGroup(index, "character items", [](const std::string& name, const JsonNode& group) {
        if (Strings::Contains(name, "hair"))
            ReadCharacterItems(CustomizeType::head, group);
        else if (Strings::Contains(name, "clothes"))
            ReadCharacterItems(CustomizeType::outfit, group);
        else
            Log::Error("[ObjectLoader] Failed to load characters items info - failed to parse items type: " + name);
    });
}

} // namespace Fablekit
