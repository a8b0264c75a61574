#pragma once

#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

/// Lists the prizes of a full jackpot and offers to claim them.
class SlotJackpotWindow : public BaseWindow {
public:
    Action onClickGetJackpot;

    using BaseWindow::Show;
    void Show(Action onWindowHide);
    void Hide() override;
    void GUIAction_GetJackpot() { Invoke(onClickGetJackpot); }
    void AnimationEvent_OnWindowHide();

protected:
    void Bind(Binder& view) override;
    void OnDisable() override { BaseWindow::Hide(); }

private:
    struct PrizeRow {
        SceneObject Cell;
        Text Reward;
    };

    Animator _animator;
    std::array<PrizeRow, 4> _rows;
    Action _onWindowHide;
};

} // namespace Fablekit
