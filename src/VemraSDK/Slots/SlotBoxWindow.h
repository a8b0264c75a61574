#pragma once

#include "Platform/Runtime/Binder.h"

namespace Fablekit {

class RewardPopupController;
class SafeWindowAnimator;
class SlotBox;

/// The box bonus: the player opens a box for each of a move's values, which come in their order whichever is picked.
class SlotBoxWindow : public Component {
public:
    /// Without values it ends at once. When there are more than boxes, the last box holds the rest.
    void Show(const std::vector<int>& boxRewards, int multiplier, Action onEnd);
    void Hide();
    /// Breaks the bonus off, without its callback.
    void Dismiss();

protected:
    void Bind(Binder& view) override;

private:
    void ShowAttempts();
    void OnBoxClick(SlotBox& box);
    void OnBoxOpened();

    Ref<SafeWindowAnimator> _animator;
    SceneObject _canvasGroup;
    Template _attemptTemplate;
    SceneObject _attemptsHolder;
    std::vector<Ref<SlotBox>> _slotBoxes;
    Ref<RewardPopupController> _rewardPopup;
    std::vector<int> _rewards;
    int _multiplier = 0;
    int _rewardSum = 0;
    size_t _openedBoxCount = 0;
    /// Boxes whose animation has ended.
    size_t _closedBoxCount = 0;
    Action _onClose;
    std::vector<SceneObject> _attempsIconList;
};

} // namespace Fablekit
