/*
 * Shows one girl's window and runs her upgrades. Show(girlId) fetches her record, fills the
 * portrait, the bar and the reward cells from it, and fades the panels in. UpgradeGirl sends the
 * request; its answer comes to OnUpgradeAnswer, which starts the animations, and the end of the
 * bar's animation calls ShowLevelReward. The upgrade button is disabled from the request until
 * that end or a failure. The drawing methods read _relationshipData, so it must be set before
 * them.
 */
#include "VemraSDK/UI/GirlWindow/GirlWindow.h"

#include "Core/Helpers/SystemExtensions.h"
#include "VemraSDK/BookAnalytics/AnalyticsHelper.h"
#include "VemraSDK/Books/LibraryManager.h"
#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/GirlWindow/GirlAvatar.h"
#include "VemraSDK/UI/GirlWindow/GirlProgressBar.h"
#include "VemraSDK/UI/GirlWindow/GirlRewardCell.h"
#include "VemraSDK/UI/Groups/GroupView.h"
#include "VemraSDK/UI/MediaMessages/PhotoWindow.h"
#include "VemraSDK/UI/Widgets/ParticleSystemCallback.h"
#include "VemraSDK/Windows/GUIController.h"

namespace Fablekit {
namespace {

/// The level indexes of locked rewards whose taps, in this order, set off the hidden effect.
constexpr std::string_view _highlightedCellMask = "47300";
constexpr float PanelFadeTime = 0.15f;

} // namespace

void GirlWindow::Bind(Binder& view) {
    BaseWindow::Bind(view);
    view.OptionalField("additionalCanvases", _adittionalCanvases);
    view.Field("views", _viewsCanvases);
    view.Field("avatar", _girlAvatar);
    view.Field("progressBar", _progressBar);
    view.Field("upgradeCost", _upgradeCostText);
    view.Field("rewards", _rewardsView);
    view.Field("upgradeButton", _upgradeButton);
    view.Field("specialEffect", _specialEffect);
    view.Action("GUIAction_UpgradeGirl", [this] { GUIAction_UpgradeGirl(); });
    view.Action("GUIAction_Close", [this] { GUIAction_Close(); });
}

void GirlWindow::Show(const std::string& girlId, Action onClose) {
    // Read anew even for the same girl: her level may have changed, and a profile read replaces her record.
    const auto girl = PlayerManager::Instance()->GetGirlRelationshipData(girlId);
    // An unknown girl leaves the window and the stored onClose as they were.
    if (!girl)
        return;
    _onClose = std::move(onClose);
    _girlId = girlId;
    _relationshipData = girl;
    SetGirlView();
    ShowAnimation();
    // The hidden effect may still be showing from an earlier visit.
    DisableParticle();
    AnalyticsHelper::OpenGirlWindow(girlId);
}

void GirlWindow::Show() {
    BaseWindow::Show();
    for (const Canvas& canvas : _adittionalCanvases)
        canvas.SetEnabled(true);
}

void GirlWindow::Hide() {
    for (const Canvas& canvas : _adittionalCanvases)
        canvas.SetEnabled(false);
    BaseWindow::Hide();
}

void GirlWindow::SetGirlView() {
    const GirlRelationshipData& girl = *_relationshipData;
    // The number of levels serves as the top level, at which the avatar shows its last emotion.
    _girlAvatar->Init(girl.BookId, girl.Id, girl.CurrentLevel, static_cast<int>(girl.Levels.size()));
    _progressBar->Init(girl.CurrentLevel, girl.Levels);
    InitRewards();
    UpdatePriceText();
    _upgradeButton.SetInteractable(true);
}

void GirlWindow::InitRewards() {
    std::vector<std::string> photoIds;
    for (const GirlLevelData& level : _relationshipData->Levels)
        if (level.RewardType == GirlUpgradeRewardType::photo)
            photoIds.push_back(level.RewardId);

    // The lambda borrows photoIds by reference, so it may run only while InitRewards does. Its
    // index counts photos, not levels: with photos at levels 2 and 5, index 1 is the one from
    // level 5.
    const auto initPhotoCell = [&](int index, Ref<GroupCell> made) {
        const auto cell = made.As<GirlRewardCell>();
        cell->Init(photoIds[index], _relationshipData->BookId);
        cell->cellClicked = std::bind_front(&GirlWindow::OnClickPhotoCell, this);
    };
    const auto initBookCell = [this](Ref<GroupCell> made) {
        const LibraryManager& library = *LibraryManager::Instance();
        const BookEntity* ministory = library.GetBook(library.GetMinistoryIdByGirlId(_girlId));
        // Without a mini-story the cell is switched off and gets no tap handler.
        if (!ministory)
            return made->Object().SetActive(false);
        const auto cell = made.As<GirlRewardCell>();
        cell->Init(ministory->Id, ministory->Icon());
        cell->cellClicked = std::bind_front(&GirlWindow::OnMinistoryCellClick, this);
    };
    _rewardsView->Init(Format(UiText("girl_window_rewards_title"), UiText(_girlId)), static_cast<int>(photoIds.size()),
                       initPhotoCell, initBookCell);
}

void GirlWindow::UpdatePriceText() {
    const bool hasNextLevel = _relationshipData->NextLevel() != nullptr;
    _upgradeButton.SetActive(hasNextLevel);
    if (hasNextLevel)
        _upgradeCostText.SetText(
            SystemExtensions::ToDecimalDisplay(PlayerManager::Instance()->GetGirlUpgradePrice(_girlId)));
}

void GirlWindow::UpgradeGirl() {
    PlayerManager& players = *PlayerManager::Instance();
    if (!players.GirlUpgradeAvailable(_girlId))
        return;
    // Disabled until the answer is handled, so that a second tap can't ask for another level
    // meanwhile.
    _upgradeButton.SetInteractable(false);
    // A profile read may have replaced her record since the window opened.
    _relationshipData = players.GetGirlRelationshipData(_girlId);
    players.UpgradeGirlRelationship(_relationshipData, Guard([this](UnlockStatus status) { OnUpgradeAnswer(status); }));
}

void GirlWindow::OnUpgradeAnswer(UnlockStatus status) {
    if (status != UnlockStatus::Success && status != UnlockStatus::SuccessFree) {
        // After a reply that was lost the server's profile is read, and her level there may have risen.
        const auto current = PlayerManager::Instance()->GetGirlRelationshipData(_girlId);
        // A different record means that her data was read anew, so the whole view is rebuilt,
        // which also enables the button. With the same record only the price and the button are
        // restored.
        if (current && current != _relationshipData) {
            _relationshipData = current;
            return SetGirlView();
        }
        UpdatePriceText();
        return _upgradeButton.SetInteractable(true);
    }
    // The record already holds the new level here. For level 4 the bar goes from 3 to 4, and the
    // reward is Levels[3].
    const int level = _relationshipData->CurrentLevel;
    // The avatar takes the level before the gift animation, because the smile is chosen from it.
    _girlAvatar->UpgradeLevel(level);
    _progressBar->UpgradeLevel(level - 1, level, [this] { ShowLevelReward(); });
    _girlAvatar->ShowGiftAnimation(
        GameManager::Instance()->GetGirlGiftRewardIcon(_relationshipData->Levels.at(level - 1).RewardId));
    UpdatePriceText();
}

void GirlWindow::ShowLevelReward() {
    _upgradeButton.SetInteractable(true);
    const GirlLevelData& level = _relationshipData->Levels.at(_relationshipData->CurrentLevel - 1);
    // A story reward is stored as a chapter: the cell with id "m" matches the reward "m_ch1". If
    // no cell matches, only the button changes.
    for (const auto& made : _rewardsView->GetCells()) {
        const auto cell = made.As<GirlRewardCell>();
        if ((level.RewardType == GirlUpgradeRewardType::photo && cell->RewardId() == level.RewardId) ||
            (level.RewardType == GirlUpgradeRewardType::story && FirstChapterOf(cell->RewardId()) == level.RewardId))
            return cell->SetActive();
    }
}

void GirlWindow::OnClickPhotoCell(const Ref<GirlRewardCell>& cell, const std::string& photoId) {
    if (PlayerManager::Instance()->GetPhotoStatus(photoId) < MediaStatus::discovered) {
        HighlightItem(photoId);
        return cell->ShowLockedText();
    }
    // The cell is refreshed right after this call and again on the window's callback, since the
    // photo's status may change by either moment.
    GUIController::Instance()->PhotoWindow()->Show(_relationshipData->BookId, photoId, "girl_window",
                                                   [cell] { cell->UpdateView(); });
    cell->UpdateView();
}

void GirlWindow::OnMinistoryCellClick(const Ref<GirlRewardCell>& cell, const std::string& ministoryId) {
    if (!PlayerManager::Instance()->ChapterIsAvailable(FirstChapterOf(ministoryId))) {
        // Levels name the chapter, not the mini-story, so the search needs the chapter's id.
        HighlightItem(FirstChapterOf(ministoryId));
        return cell->ShowLockedText();
    }
    GUIController::Instance()->ShowBookInfo(ministoryId);
    cell->UpdateView();
}

void GirlWindow::HighlightItem(const std::string& rewardId) {
    const auto& levels = _relationshipData->Levels;
    // With a repeated id the first level wins. An id in no level highlights nothing and doesn't
    // count as a tap for the hidden effect.
    const auto level = std::ranges::find(levels, rewardId, &GirlLevelData::RewardId);
    if (level == levels.end())
        return;
    const int index = static_cast<int>(level - levels.begin());
    _progressBar->HighlightItem(index);
    CheckEffect(index);
}

void GirlWindow::CheckEffect(int index) {
    // Taps are compared in blocks, not as a sliding window: after 1, 4, 7, 3, 0 the text is full,
    // and the next 0 starts a new one.
    if (_highlightedCells.size() >= _highlightedCellMask.size())
        _highlightedCells.clear();
    _highlightedCells += Strings::From(index);
    if (_highlightedCells != _highlightedCellMask)
        return;
    _specialEffect->onParticleEnds = [this] { DisableParticle(); };
    _specialEffect->Object().SetActive(true);
    _specialEffect->Play();
}

void GirlWindow::DisableParticle() { _specialEffect->Object().SetActive(false); }

void GirlWindow::ShowAnimation() {
    // Kill, because completing a fade-out under way would run its Hide().
    _transition.Kill();
    const Sequence sequence(Object());
    for (const SceneObject& panel : _viewsCanvases) {
        panel.SetAlpha(0);
        sequence.Append(Tweens::Fade(panel, 1, PanelFadeTime));
    }
    _transition = sequence;
    // Shown only once the panels are transparent, so they don't flash before fading in.
    Show();
}

void GirlWindow::HideAnimation() {
    _transition.Kill();
    const Sequence sequence(Object());
    for (const SceneObject& panel : _viewsCanvases)
        sequence.Join(Tweens::Fade(panel, 0, PanelFadeTime));
    _transition = sequence.OnComplete([this] {
        _highlightedCells.clear();
        Hide();
    });
    // Runs as the fade-out starts, without waiting for Hide(), and once only for each stored
    // action.
    InvokeOnce(_onClose);
}

} // namespace Fablekit
