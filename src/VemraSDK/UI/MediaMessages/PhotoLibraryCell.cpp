/*
 * Draws one gallery cell from the player's status for its photo and reorders it among its
 * siblings.
 */
#include "VemraSDK/UI/MediaMessages/PhotoLibraryCell.h"

#include "VemraSDK/DataLoading/ObjectLoader.h"
#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {

void PhotoLibraryCell::Bind(Binder& view) {
    view.Field("lockedPhoto", _lockedPhoto);
    view.Field("activePhoto", _activePhoto);
    view.Field("photoMask", _photoMask);
    view.Field("photoImage", _photoImage);
    view.Action("OnClick_GUIAction", [this] { OnClick_GUIAction(); });
}

void PhotoLibraryCell::Init(const std::string& photoId, const std::string& bookId) {
    _photoId = photoId;
    _bookId = bookId;
    Object().SetName(photoId);
    UpdateView();
}

// Without both ids the status stays `none`, so the cell looks locked and loads no picture. The
// comparisons need `MediaStatus` to rank `open` above `discovered`.
void PhotoLibraryCell::UpdateView() {
    MediaStatus status = MediaStatus::none;
    if (!_bookId.empty() && !_photoId.empty()) {
        status = PlayerManager::Instance()->GetPhotoStatus(_photoId);
        _photoImage.SetSprite(ObjectLoader::LoadPhoto(_bookId, _photoId));
    }
    _lockedPhoto.SetActive(status < MediaStatus::discovered);
    _activePhoto.SetActive(status == MediaStatus::discovered);
    _photoMask.SetActive(status == MediaStatus::open);
    _photoImage.SetActive(status == MediaStatus::open);
    // Each such cell goes in front of those moved before it: A and then B, both discovered, end up
    // as B, A.
    if (status >= MediaStatus::discovered)
        Object().SetAsFirstSibling();
}

} // namespace Fablekit
