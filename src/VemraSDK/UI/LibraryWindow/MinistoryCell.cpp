/*
 * Adds lock masks to the story row. Both cells let the base class update first, then set the mask
 * with the help of OwnsFirstChapter; MinistoryCell also keeps the result in _isLocked, which
 * decides what a later tap does.
 */
#include "VemraSDK/UI/LibraryWindow/MinistoryCell.h"

#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {

void MinistoryCell::Bind(Binder& view) {
    HistoryStoreItemBehaviour::Bind(view);
    view.Field("lockedMask", _lockedMask);
    view.Field("lockedTextAnimator", _lockedTextAnimator);
    view.Field("lockedText", _lockedText);
}

void MinistoryCell::UpdateView() {
    HistoryStoreItemBehaviour::UpdateView();
    _isLocked = !OwnsFirstChapter();
    _lockedMask.SetActive(_isLocked);
    // Each open cell jumps to the front, so updating open A, locked B and open C in turn gives C,
    // A, B.
    if (_isLocked)
        Object().SetAsLastSibling();
    else
        Object().SetAsFirstSibling();
    // Undoes the badge that the base update may have just shown.
    _saleIcon.SetActive(false);
    _lockedText.SetText(UiText("locked"));
}

void MinistoryCell::ShowInfo_GUIAction() {
    if (_isLocked)
        _lockedTextAnimator.PlayFromStart("show_text");
    else
        Invoke(onCellClick, std::string(_historyId));
}

void MinistoryLibraryCell::Bind(Binder& view) {
    HistoryStoreItemBehaviour::Bind(view);
    view.Field("lockedMask", _lockedMask);
}

void MinistoryLibraryCell::UpdateView() {
    HistoryStoreItemBehaviour::UpdateView();
    _lockedMask.SetActive(!OwnsFirstChapter() && PlayerManager::Instance()->Player()->RouletteType > 0);
}

} // namespace Fablekit
