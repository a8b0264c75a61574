/*
 * Draws a girl's levels as a row of icons with a fill that reaches the last one gained. Init
 * matches the icons to the levels and computes the step of the fill, so it has to run before the
 * other calls. UpdateSlider then shows a level at once, while ChangeLevel moves the fill there
 * gradually and reports its end.
 */
#include "VemraSDK/UI/BookGirlsWindow/ProgressSlider.h"

#include "VemraSDK/Initialization/GameManager.h"

namespace Fablekit {
namespace {

constexpr float ChangeTime = 1;

} // namespace

void ProgressSliderItem::Bind(Binder& view) {
    view.Field("rewardIcon", _rewardIcon);
    view.Field("maxLevelIcon", _maxLevelIcon);
    view.Field("canvasGroup", _canvasGroup);
    view.Field("animator", _animator);
}

void ProgressSliderItem::Init(const Sprite& rewardIcon) {
    _rewardIcon.SetSprite(rewardIcon);
    _maxLevelIcon.SetActive(false);
}

void ProgressSlider::Bind(Binder& view) {
    view.Field("items", _layoutGroup);
    view.Field("itemTemplate", _itemTemplate);
    view.Field("filler", _fillerImage);
    view.Field("fillerMinPosition", _fillerMinPosition);
    view.Field("fillerMaxPosition", _fillerMaxPosition);
}

void ProgressSlider::Init(int currentProgress, const std::vector<GirlLevelData>& girlLevels) {
    // Items are reused between calls: only the surplus is destroyed, and only the shortfall is
    // created.
    for (; _sliderItems.size() > girlLevels.size(); _sliderItems.pop_back())
        _sliderItems.back()->Object().Destroy();
    while (_sliderItems.size() < girlLevels.size())
        _sliderItems.push_back(_itemTemplate.Instantiate<ProgressSliderItem>(_layoutGroup));
    const int count = static_cast<int>(girlLevels.size());
    const auto game = GameManager::Instance();
    for (int index = 0; index < count; ++index)
        _sliderItems[index]->Init(game->GetGirlProgressRewardIcon(girlLevels[index].RewardType));

    _layoutGroup.SetNumber("count", static_cast<float>(count));
    _layoutGroup.SetNumber("sidePadding", static_cast<float>(game->GetGirlProgressSliderPadding(count)));
    _layoutGroup.RebuildLayout();
    // Whole-number step between neighbouring icons; a remainder is dropped. From 20 to 220 with 5
    // levels it is 200 / 4 = 50. max() avoids a division by zero for a single level.
    _sliderTransitionAmount = (_fillerMaxPosition - _fillerMinPosition) / std::max(count - 1, 1);
    UpdateSlider(currentProgress);
}

void ProgressSlider::UpdateSlider(int currentProgress) {
    const int count = static_cast<int>(_sliderItems.size());
    _fillerImage.SetActive(currentProgress > 0);
    // A level beyond the last icon fills only as far as that icon.
    _fillerImage.SetWidth(FillerWidth(std::min(currentProgress, count)));
    for (int index = 0; index < count; ++index)
        index < currentProgress ? _sliderItems[index]->SetActive() : _sliderItems[index]->SetDisabled();
    // Init hides this icon again; a later call with a lower level does not.
    if (count > 0 && currentProgress == count)
        _sliderItems.back()->EnableMaxLevel();
}

// Moves the fill only; the icons change at the next UpdateSlider. `currentLevel` serves just for
// the range check.
void ProgressSlider::ChangeLevel(int currentLevel, int resultLevel) {
    if (std::max(currentLevel, resultLevel) > std::ssize(_sliderItems))
        throw std::out_of_range("The level is beyond the slider's last item");
    _fillerImage.SetActive(true);
    Tweens::Width(_fillerImage, FillerWidth(resultLevel), ChangeTime).OnComplete([this] {
        Invoke(onLevelChangingEnd);
    });
}

float ProgressSlider::FillerWidth(int level) const {
    // The first level ends at the minimum position, hence level - 1: with a minimum of 20 and a
    // step of 50, level 3 gives 120.
    return level > 0 ? static_cast<float>(_fillerMinPosition + _sliderTransitionAmount * (level - 1)) : 0;
}

} // namespace Fablekit
