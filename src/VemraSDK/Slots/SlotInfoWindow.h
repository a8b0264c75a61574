/*
 * Declares the window that lists winning combinations, with a pool of cells refilled on each Show.
 */
#pragma once

#include "Platform/Ui/Tween.h"
#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

class SlotCombinationCell;
class SlotCombinationJackpotCell;

/// The table of combinations and their prizes.
class SlotInfoWindow : public BaseWindow {
public:
    void Show() override;
    void GUIAction_Close();

protected:
    void Bind(Binder& view) override;
    void OnDisable() override { Hide(); }

private:
    void UpdateCells(int rouletteType);
    Sequence RestartAnimation();

    SceneObject _canvasGroup;
    std::vector<SceneObject> _windowItems;
    SceneObject _combinationsContainer;
    Template _cellTemplate;
    Ref<SlotCombinationJackpotCell> _jackpotCell;
    // Grows to the longest table shown so far and never shrinks; cells in excess are inactive.
    std::vector<Ref<SlotCombinationCell>> _combinationCells;
    // True from the first tap on close until the next Show.
    bool _isClosing = false;
};

} // namespace Fablekit
