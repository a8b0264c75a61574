#pragma once

#include "Platform/Runtime/Binder.h"
#include "Platform/Ui/Tween.h"
#include "VemraSDK/Player/Entities/GirlRelationshipData.h"

namespace Fablekit {

/// One level on a row's slider, with the icon of its kind of reward.
class ProgressSliderItem : public Component {
public:
    void Init(const Sprite& rewardIcon);
    void SetActive() { _canvasGroup.SetAlpha(1); }
    void SetDisabled() { _canvasGroup.SetAlpha(0.5f); }
    void EnableMaxLevel() { _maxLevelIcon.SetActive(true); }
    void ShowGetAnimation() { _animator.PlayFromStart("get"); }

protected:
    void Bind(Binder& view) override;

private:
    Image _rewardIcon;
    SceneObject _maxLevelIcon;
    SceneObject _canvasGroup;
    Animator _animator;
};

/// The levels of a girl's row, over a fill that reaches to the last one gained.
class ProgressSlider : public Component {
public:
    Action onLevelChangingEnd;

    void Init(int currentProgress, const std::vector<GirlLevelData>& girlLevels);
    void UpdateSlider(int currentProgress);
    /// Throws for a level beyond the last.
    void ChangeLevel(int currentLevel, int resultLevel);
    void ShowItemAnimation(int level) { _sliderItems.at(level - 1)->ShowGetAnimation(); }

protected:
    void Bind(Binder& view) override;

private:
    float FillerWidth(int level) const;

    SceneObject _layoutGroup;
    Template _itemTemplate;
    SceneObject _fillerImage;
    int _fillerMinPosition = 0;
    int _fillerMaxPosition = 0;
    std::vector<Ref<ProgressSliderItem>> _sliderItems;
    int _sliderTransitionAmount = 0;
};

} // namespace Fablekit
