#pragma once

#include "VemraSDK/Slots/Views/SlotGauge.h"

namespace Fablekit {

/// The quest above the reels: the chip to collect, the progress and the prize.
class SlotQuestView : public Component {
public:
    void EmptyQuest();
    void SetQuest(int rewardCount, const Sprite& targetChip, const Sprite& rewardChip);
    void UpdateProgress(int currentValue, int targetValue);
    void UpdateAnimation(int currentValue, int targetValue);

protected:
    void Bind(Binder& view) override;
    void OnDisable() override { StopShining(); }

private:
    void ShowPictures(bool shown) const;
    void ShowProgressText(int currentValue, int targetValue) const;
    void StopShining() const;

    Image _targetChipImage;
    Image _rewardChipImage;
    Text _rewardCountText;
    Text _progressText;
    SlotGauge _gauge;
    SceneObject _rewardShineTransform;
};

} // namespace Fablekit
