#pragma once

#include "VemraSDK/Player/Entities/GirlRelationshipData.h"
#include "VemraSDK/UI/GirlWindow/ProgressBarItem.h"

namespace Fablekit {

class AnimatedSlicedSlider;

/// The girl window's row of levels, over a fill that grows with the level reached.
class GirlProgressBar : public Component {
public:
    void Init(int currentLevel, const std::vector<GirlLevelData>& girlLevels);
    void UpdateItems(int currentLevel);
    /// `onUpgradeEnd` runs when the last item has opened.
    void UpgradeLevel(int currentLevel, int upgradedLevel, const Action& onUpgradeEnd);
    /// Does nothing for an index outside the row.
    void HighlightItem(int index);

    /// The side padding with which a row of so many levels fills the bar.
    static int GetGroupOffset(int levels);

protected:
    void Bind(Binder& view) override;

private:
    const Template& TemplateFor(GirlUpgradeRewardType rewardType) const;
    float FillAt(int level) const;

    Ref<AnimatedSlicedSlider> _animatedSlider;
    SceneObject _itemsContainer;
    Template _emptyItem;
    Template _photoItem;
    Template _ministoryItem;
    std::vector<Ref<ProgressBarItem>> _barItems;
    std::vector<GirlLevelData> _girlLevels;
    Tween _levelupAnimation;
};

} // namespace Fablekit
