/*
 * Selects from the bundle list what a start, a chapter or a set of photos needs. The results are
 * copies, so they stay valid when `BundlesManager` replaces its list. Photos are looked up through
 * the `LibraryManager` catalogue, which therefore has to be filled first.
 */
#include "VemraSDK/BooksBundlesSystem/BundlesList.h"

#include "Platform/Base/Log.h"
#include "Platform/Base/Strings.h"
#include "VemraSDK/Books/LibraryManager.h"

#include <algorithm>

namespace Fablekit {

std::vector<BundleData> BundlesList::GetInitializationBundles() const {
    std::vector<BundleData> bundles{BooksList};
    bundles.insert(bundles.end(), Atlases.begin(), Atlases.end());
    return bundles;
}

std::vector<BundleData> BundlesList::GetChapterBundles(const std::string& bookId, const std::string& chapterId) const {
    // An unknown book and an unknown chapter both end at the log line below. If a chapter id is
    // listed twice, the first entry wins.
    if (const BookBundleData* book = Books.Find(bookId))
        for (const ChapterBundleData& chapter : book->Chapters)
            if (chapter.ChapterId == chapterId)
                return chapter.Bundles;
    Log::Error("[BookStarter] Can't load chapter " + chapterId + " - Bundles not found");
    return {};
}

std::vector<BundleData> BundlesList::GetPhotoMediaBundles(const std::vector<std::string>& photoIds) const {
    std::vector<std::string> folders;
    for (const std::string& id : photoIds) {
        const std::string path = LibraryManager::Instance()->PhotosPaths.ValueOr(id);
        // The path "photos/summer/01.png" becomes "summer/01.png" and gives the folder "summer".
        const std::string folder = Strings::Split(Strings::ReplaceAll(path, "photos/", ""), '/').front();
        // An empty folder name would match every photo bundle, and a repeated one would add its
        // bundles twice.
        if (!folder.empty() && std::ranges::count(folders, folder) == 0)
            folders.push_back(folder);
    }

    std::vector<BundleData> bundles;
    for (const std::string& folder : folders)
        for (const BundleData& entry : Photos)
            if (Strings::Contains(entry.Bundle, folder))
                bundles.push_back(entry);
    return bundles;
}

} // namespace Fablekit
