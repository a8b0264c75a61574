/*
 * Answers a request for an atlas by trying the bundle "atlases" and then, if a book is running,
 * that book's bundle. The callback is invoked either way, with an absent atlas after two misses.
 */
#include "VemraSDK/DataLoading/SpriteAtlasProvider.h"

#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"

namespace Fablekit {

void SpriteAtlasProvider::OnAtlasRequested(const std::string& atlas, const SpriteAtlas::Reply& callback) {
    Log::Info("[SpriteAtlasProvider] Atlas requested: " + atlas);
    SpriteAtlas found = ObjectLoader::LoadAtlas(atlas, true);
    const std::string& bookId = LibraryManager::Instance()->CurrentBookId;
    if (!found && !bookId.empty())
        found = ObjectLoader::LoadAtlas(bookId, atlas, true);
    Invoke(callback, found);
}

} // namespace Fablekit
