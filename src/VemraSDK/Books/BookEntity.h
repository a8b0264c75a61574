#pragma once

#include "Core/Configuration/Entities/InfoChapter.h"
#include "Platform/Base/OrderedMap.h"

namespace Fablekit {

/// A girl of a book.
struct GirlData {
    std::string AvatarPath;
    std::string BackgroundPath;
    /// The book id of her mini-story.
    std::string MinistoryId;
};

/// A book of the catalogue.
struct BookEntity {
    BookEntity() = default;
    /// Throws when the entry is not an object. A malformed part of it is logged and left incomplete.
    BookEntity(std::string bookId, const JsonNode& json);

    std::string Id;
    /// False for a book that is only announced.
    bool IsActive = false;
    bool IsMiniStory = false;
    /// In reading order.
    OrderedMap<InfoChapter> Chapters;
    std::string LocalizationPath;
    std::vector<std::string> LockedCountries;
    bool IsFinished = false;
    /// Prices in crystals, by id; so are `AudioMessages`.
    OrderedMap<int> Photos;
    OrderedMap<std::string> PhotosPaths;
    OrderedMap<int> AudioMessages;
    OrderedMap<std::string> AudioMessagesPaths;
    std::vector<std::string> Ministories;
    OrderedMap<std::string> GirlsIconsPath;
    OrderedMap<GirlData> Girls;

    /// Names of sprites in the book's atlas.
    std::string Banner() const { return Id + "_banner"; }
    std::string ChapterBanner() const { return Id + "_banner_chapter"; }
    std::string Icon() const { return Id + "_info_icon"; }
    std::string ChapterBookIcon() const { return Id + "_info_icon_chapter"; }
    std::string Preloader() const { return Id + "_preloader"; }
};

} // namespace Fablekit
