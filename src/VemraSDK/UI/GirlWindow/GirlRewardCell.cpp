/*
 * Shows a reward in one of three looks and reports taps through cellClicked. Init stores the ids
 * and calls the virtual UpdateView, which asks the player's data and picks the look, so one Init
 * serves photos and mini-stories. The picture is loaded only when the cell opens.
 */
#include "VemraSDK/UI/GirlWindow/GirlRewardCell.h"

#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/DataLoading/ObjectLoader.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Player/PlayerManager.h"

namespace Fablekit {
namespace {

constexpr Vector2 HintStart{0, 100};
constexpr Vector2 HintEnd{0, 200};
constexpr float HintFadeInTime = 0.25f;
constexpr float HintFadeOutTime = 1;

} // namespace

void GirlRewardCell::Bind(Binder& view) {
    view.Field("cellBackground", _cellBackground);
    view.Field("lockedMark", _lockedGO);
    view.Field("activeMark", _activeGO);
    view.Field("iconMask", _iconMask);
    view.Field("icon", _icon);
    view.Field("lockedText", _lockedText);
    view.Action("GUIAction_OnClick", [this] { GUIAction_OnClick(); });
}

void GirlRewardCell::Init(const std::string& photoId, const std::string& bookId) {
    _photoId = photoId;
    _bookId = bookId;
    Object().SetName("reward_" + photoId);
    _lockedText.SetAlpha(0);
    UpdateView();
}

void GirlRewardCell::UpdateView() {
    const MediaStatus status = PlayerManager::Instance()->GetPhotoStatus(_photoId);
    if (status == MediaStatus::open)
        SetOpen();
    else
        SetLook(status == MediaStatus::discovered ? Look::Active : Look::Locked);
}

void GirlRewardCell::SetOpen() {
    SetLook(Look::Open);
    _icon.SetSprite(ObjectLoader::LoadPhoto(_bookId, _photoId));
}

// The locked mark, the active mark and the icon exclude each other, so the look is changed only
// here.
void GirlRewardCell::SetLook(Look look) {
    _cellBackground.SetAlpha(look == Look::Open ? 0 : 1);
    _lockedGO.SetActive(look == Look::Locked);
    _activeGO.SetActive(look == Look::Active);
    _iconMask.SetActive(look == Look::Open);
}

void GirlRewardCell::ShowLockedText() {
    // The old hint is finished before the text is reset, or it would go on moving the new one.
    _lockedTextAnimation.Complete();
    _lockedText.SetAlpha(0);
    _lockedText.SetAnchoredPosition(HintStart);
    _lockedText.SetText(UiText("girl_window_locked_cell_text"));
    // The fades last 0.25 + 1 = 1.25 seconds, and the move from height 100 to 200 is inserted at 0
    // to run beside them.
    _lockedTextAnimation = Sequence(Object())
                               .Append(Tweens::Fade(_lockedText, 1, HintFadeInTime))
                               .Append(Tweens::Fade(_lockedText, 0, HintFadeOutTime))
                               .Insert(0, Tweens::Move(_lockedText, HintEnd, HintFadeInTime + HintFadeOutTime));
}

void GirlMinistoryCell::Bind(Binder& view) {
    GirlRewardCell::Bind(view);
    view.Field("title", _title);
    view.Field("description", _description);
}

// This never picks the active look, since a chapter is either available or not.
// GirlWindow::ShowLevelReward sets that look, and the next UpdateView replaces it.
void GirlMinistoryCell::UpdateView() {
    PlayerManager::Instance()->ChapterIsAvailable(FirstChapterOf(_photoId)) ? SetOpen() : SetLocked();
}

void GirlMinistoryCell::SetOpen() {
    SetLook(Look::Open);
    // The arguments are the other way round from a photo cell's: here _photoId holds the
    // mini-story's id and _bookId the name of its picture.
    _icon.SetSprite(ObjectLoader::LoadPhoto(_photoId, _bookId));
    _title.SetText(LibraryManager::Instance()->GetStoriesListLocaledText(_photoId));
    _description.SetText(LibraryManager::Instance()->GetStoriesListLocaledText(FirstChapterOf(_photoId) + "_title"));
}

} // namespace Fablekit
