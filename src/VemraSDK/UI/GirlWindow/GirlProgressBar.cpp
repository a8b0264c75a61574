/*
 * Builds a row with one item per level and keeps a slider's fill in step with it. _barItems and
 * _girlLevels share their indexes, and reaching level n opens the items 0 to n - 1. Init builds
 * the row and sets it without animation; UpgradeLevel then animates the steps between two levels
 * on that row.
 */
#include "VemraSDK/UI/GirlWindow/GirlProgressBar.h"

#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/UI/Widgets/SlicedSlider.h"

#include <limits>

namespace Fablekit {
namespace {

bool IsRewardOwned(const GirlLevelData& level) {
    const PlayerManager& players = *PlayerManager::Instance();
    if (level.RewardType == GirlUpgradeRewardType::photo)
        return players.GetPhotoStatus(level.RewardId) >= MediaStatus::discovered;
    // Rewards of other kinds never count as owned, so their items open by level alone.
    return level.RewardType == GirlUpgradeRewardType::story && players.ChapterIsAvailable(level.RewardId);
}

} // namespace

void GirlProgressBar::Bind(Binder& view) {
    view.Field("slider", _animatedSlider);
    view.Field("itemsContainer", _itemsContainer);
    view.Field("emptyItem", _emptyItem);
    view.Field("photoItem", _photoItem);
    view.Field("ministoryItem", _ministoryItem);
}

void GirlProgressBar::Init(int currentLevel, const std::vector<GirlLevelData>& girlLevels) {
    // Its callbacks hold the old items, so it is stopped before they are destroyed.
    _levelupAnimation.Kill();
    for (const auto& item : std::exchange(_barItems, {})) {
        item->Object().SetActive(false);
        item->Object().Destroy();
    }
    _girlLevels = girlLevels;
    for (const GirlLevelData& level : _girlLevels)
        _barItems.push_back(TemplateFor(level.RewardType).Instantiate<ProgressBarItem>(_itemsContainer));
    const int count = static_cast<int>(_girlLevels.size());
    _itemsContainer.SetNumber("count", static_cast<float>(count));
    _itemsContainer.SetNumber("sidePadding", static_cast<float>(GetGroupOffset(count)));
    UpdateItems(currentLevel);
}

void GirlProgressBar::UpdateItems(int currentLevel) {
    // At level 3 the items 0, 1 and 2 open, and a later one too if the player already owns its
    // reward.
    for (int index = 0; index < std::ssize(_barItems); ++index)
        index < currentLevel || IsRewardOwned(_girlLevels[index]) ? _barItems[index]->SetOpened()
                                                                  : _barItems[index]->SetDisabled();
    _animatedSlider->SetFill(FillAt(currentLevel));
}

void GirlProgressBar::UpgradeLevel(int currentLevel, int upgradedLevel, const Action& onUpgradeEnd) {
    _levelupAnimation.Complete();
    const Sequence sequence(Object());
    // From 3 to 5 of 10 levels: fill to 0.4, open item 3, fill to 0.5, open item 4. Only the last
    // item carries onUpgradeEnd, so with no step to take it never runs.
    for (int index = currentLevel; index < upgradedLevel; ++index) {
        const Action onOpened = index + 1 == upgradedLevel ? onUpgradeEnd : nullptr;
        sequence.Append(_animatedSlider->UpdateFill(FillAt(index + 1)))
            .AppendCallback([item = _barItems.at(index), onOpened] { item->Open(onOpened); });
    }
    _levelupAnimation = sequence;
}

void GirlProgressBar::HighlightItem(int index) {
    if (index >= 0 && index < std::ssize(_barItems))
        _barItems[index]->Highlight();
}

int GirlProgressBar::GetGroupOffset(int levels) {
    const double n = levels;
    const double offset = 1009.59 * n - 1596.43 - 252.557 * n * n + 28.447 * n * n * n - 1.19318 * n * n * n * n;
    // For 5 levels the offset is about -52.27, cut to -52. The limit keeps the value for a very
    // long row, which falls with the fourth power, within the range of int.
    return static_cast<int>(std::max<double>(offset, std::numeric_limits<int>::min()));
}

const Template& GirlProgressBar::TemplateFor(GirlUpgradeRewardType rewardType) const {
    if (rewardType == GirlUpgradeRewardType::photo)
        return _photoItem;
    return rewardType == GirlUpgradeRewardType::story ? _ministoryItem : _emptyItem;
}

// An empty row gives 0 instead of dividing by zero.
float GirlProgressBar::FillAt(int level) const {
    return _girlLevels.empty() ? 0 : static_cast<float>(level) / static_cast<float>(_girlLevels.size());
}

} // namespace Fablekit
