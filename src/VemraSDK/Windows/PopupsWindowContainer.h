#pragma once

#include "Platform/Ui/Widgets.h"
#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

class AnimatedViewBehaviour;
class BookCompleteBehaviour;
class ChapterCompleteBehaviour;
class NotEnoughPopup;
class RateAppController;
class RestartChapterController;
class RewardPopupController;
class SocialUsedMessage;
enum class SocialType;

/// The slot machine's variant whose players are shown their rewards as energy.
constexpr int EnergyRewardsRouletteType = 2;

/// The window that holds most popups. It is always on; each popup shows and hides itself.
class PopupsWindowContainer : public BaseWindow {
public:
    void PopupNotEnoughGems(bool show);
    void PopupNotEnoughGems(bool show, Action onClose);
    void PopupNotEnoughKeys(bool show);

    void RewardPopupOpen(const std::string& title, const std::string& text, int count, bool isRewardIconActive,
                         Action action);
    void EnergyRewardPopupOpen(const std::string& title, const std::string& text, int count, bool isRewardIconActive,
                               Action action);
    void SubscriptionCrystalsPopupOpen(int count, Action action);
    void AdsRewardPopupOpen(int count, Action action);
    void RewardPopupClose();

    /// Opens the chapter-complete view, or the book-complete view when there is nothing more to read.
    void CompleteChapter(const std::string& bookId);
    /// The art of the view that `CompleteChapter` would open.
    void ForeseeCompletion(const std::string& bookId, ComingPictures& coming) const;
    void ShowBookComplete(const std::string& bookId);
    void ShowChapterComplete(const std::string& bookId);
    void CloseChapterComplete();
    bool IsChapterCompletionPopupActive() const;

    void ShowRestartChapterView(const std::string& bookId);
    void ShowConfirmRestartBookWindow(Action onSuccess, Action onCancel);

    void ShowSocialUsedWindow(SocialType socialType, Action onAcceptCallback);
    void HideSocialUsedWindow();
    void ShowRateAppIfCan();

protected:
    void Bind(Binder& view) override;

private:
    Ref<RestartChapterController> _restartChapterController;
    Ref<RateAppController> _rateAppController;
    Ref<ChapterCompleteBehaviour> _chapterCompleteBehaviour;
    Ref<BookCompleteBehaviour> _bookCompleteBehaviour;
    Ref<SocialUsedMessage> _socialUsedMessage;
    Ref<AnimatedViewBehaviour> _confirmBookRestart;
    Ref<NotEnoughPopup> _popupNotEnoughKeys;
    Text _popupNotEnoughKeysCountText;
    Ref<NotEnoughPopup> _popupNotEnoughGems;
    Text _popupNotEnoughGemsCountText;
    Ref<RewardPopupController> _rewardPopupController;
    Ref<RewardPopupController> _energyRewardPopupController;
};

} // namespace Fablekit
