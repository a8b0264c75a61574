#pragma once

#include "Core/Tasks/ChoseOption.h"
#include "Platform/Base/OrderedMap.h"

namespace Fablekit {

struct StorySaveDataEntity;

/// A character other than the hero.
struct StoryConfigurationActorEntity {
    /// A key of the book's texts.
    std::string Name;
    /// A resource path.
    std::string CharacterPreset;
};

/// Named lists of outfit or hairstyle ids.
using ItemSets = OrderedMap<std::vector<std::string>>;

/// The cast, art, prices and wardrobe of the running chapter, from its own and its book's configuration file.
struct ChapterConfig {
    /// A key of the book's texts.
    std::string NarratorName;
    std::string WardrobeBackground;
    OrderedMap<std::string> WardrobeBackgroundsForParts;
    /// The save that a new reader starts from. Its hero name is a key of the book's texts.
    std::shared_ptr<StorySaveDataEntity> Default;
    OrderedMap<int> Rewards;
    OrderedMap<std::string> Sounds;
    OrderedMap<std::string> Backgrounds;
    OrderedMap<StoryConfigurationActorEntity> Actors;
    OrderedMap<int> OptionsCosts;
    OrderedMap<ChoseOption::Type> OptionsTypes;
    /// Prices by item id.
    OrderedMap<int> Clothes;
    OrderedMap<int> Heads;
    ItemSets CustomizeTaskHairStyles;
    ItemSets CustomizeTaskOutfitStyles;
    ItemSets HairStyles;
    ItemSets OutfitStyles;
    /// The hero's presets in the book's bundle, by character id.
    OrderedMap<std::string> Characters;
    OrderedMap<std::string> Images;
    /// By item id, the "CHAPTER_PART" after which the wardrobe offers the item.
    OrderedMap<std::string> MinLevelAvailabilityHairsMapping;
    OrderedMap<std::string> MinLevelAvailabilityOutfitsMapping;
    /// The chapter numbers that count as another one when availability is decided.
    OrderedMap<int> RealChapterIndex;

    /// The items on offer in a part. Both throw unless its id ends in a chapter and a part number.
    std::vector<std::string> GetHairsForPart(const std::string& fullPartId) const;
    std::vector<std::string> GetOutfitsForPart(const std::string& fullPartId) const;
    /// Whether an entry of an availability mapping lies strictly before the given part.
    bool PartComparer(const OrderedMap<std::string>::Entry& item, int chapterId, int partId) const;
};

} // namespace Fablekit
