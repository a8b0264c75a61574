/*
 * Finds the book in the catalogue, picks the getter for the wanted picture from a table and loads
 * the sprite that it names.
 */
#include "VemraSDK/UI/LibraryWindow/BookArt.h"

#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"

#include <array>

namespace Fablekit {

Sprite LoadBookArt(const std::string& bookId, BookArt art) {
    // In the order of `BookArt`.
    static constexpr std::array AssetNames{&BookEntity::Icon, &BookEntity::ChapterBookIcon, &BookEntity::Banner,
                                           &BookEntity::ChapterBanner};
    const BookEntity* book = LibraryManager::Instance()->GetBook(bookId);
    // The enum's value is the index: `Banner` is 2 and picks the third getter. A new value needs
    // an entry at the same place in the table.
    return book ? ObjectLoader::LoadIcon(bookId, (book->*AssetNames[static_cast<size_t>(art)])()) : Sprite();
}

} // namespace Fablekit
