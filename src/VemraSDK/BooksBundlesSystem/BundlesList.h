#pragma once

#include "Platform/Base/OrderedMap.h"

#include <cstdint>
#include <optional>

namespace Fablekit {

struct BundleData {
    /// In lower case. It is also the bundle's path below the platform's folder on the content server.
    std::string Bundle;
    /// A request skips an entry without one.
    std::optional<std::string> Hash;
    int64_t Size = 0;

    const std::string& ToString() const { return Bundle; }
};

struct ChapterBundleData {
    std::string ChapterId;
    std::vector<BundleData> Bundles;
};

struct BookBundleData {
    std::vector<ChapterBundleData> Chapters;
};

/// Every bundle on the content server, grouped by purpose.
struct BundlesList {
    OrderedMap<BookBundleData> Books;
    std::vector<BundleData> Photos;
    std::vector<BundleData> AudioMessages;
    std::vector<BundleData> Localization;
    BundleData BooksList;
    std::vector<BundleData> Atlases;
    BundleData GameConfig;

    /// What the library needs before it opens: the catalogue and the atlases.
    std::vector<BundleData> GetInitializationBundles() const;
    /// Empty, with an error in the log, for a chapter that is not listed.
    std::vector<BundleData> GetChapterBundles(const std::string& bookId, const std::string& chapterId) const;
    std::vector<BundleData> GetPhotoMediaBundles(const std::vector<std::string>& photoIds) const;
};

} // namespace Fablekit
