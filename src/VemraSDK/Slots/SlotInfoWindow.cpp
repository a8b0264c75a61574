/*
 * Fills the prize table for the player's roulette type and fades the window in and out. Opening
 * and closing are sequences tied to the same object, and RestartAnimation kills the old one before
 * a new one starts, so the two never compete for the same alpha values. The window is hidden only
 * when the closing sequence completes.
 */
#include "VemraSDK/Slots/SlotInfoWindow.h"

#include "VemraSDK/Initialization/GameManager.h"
#include "VemraSDK/Player/PlayerManager.h"
#include "VemraSDK/Slots/SlotMachineController.h"
#include "VemraSDK/Slots/Views/SlotCombinationCell.h"

namespace Fablekit {
namespace {

constexpr float WindowFadeSeconds = 0.5f;
constexpr float ItemFadeSeconds = 0.15f;

} // namespace

void SlotInfoWindow::Bind(Binder& view) {
    BaseWindow::Bind(view);
    view.Field("canvasGroup", _canvasGroup);
    view.Field("windowItems", _windowItems);
    view.Field("combinationsContainer", _combinationsContainer);
    view.Field("cellTemplate", _cellTemplate);
    view.Field("jackpotCell", _jackpotCell);
    view.Action("Show", [this] { Show(); });
    view.Action("GUIAction_Close", [this] { GUIAction_Close(); });
}

void SlotInfoWindow::Show() {
    BaseWindow::Show();
    // Lets the close button work again after an earlier closing.
    _isClosing = false;
    UpdateCells(PlayerManager::Instance()->Player()->RouletteType);

    _canvasGroup.SetAlpha(0);
    _combinationsContainer.SetActive(false);
    const Sequence opening = RestartAnimation();
    opening.Append(Tweens::Fade(_canvasGroup, 1, WindowFadeSeconds)).AppendCallback([this] {
        _combinationsContainer.SetActive(true);
    });
    for (const SceneObject& item : _windowItems) {
        // Takes effect at once, while the fades wait their turn, so no item shows early. Items
        // follow the window one by one: with four of them, opening takes 0.5 + 4 × 0.15 = 1.1
        // seconds.
        item.SetAlpha(0);
        opening.Append(Tweens::Fade(item, 1, ItemFadeSeconds));
    }
}

void SlotInfoWindow::GUIAction_Close() {
    // Further taps during the fade-out are ignored, as they would restart it.
    if (std::exchange(_isClosing, true))
        return;
    const Sequence closing = RestartAnimation();
    // Undoes the opening in reverse: last item first, the window itself at the end.
    for (auto item = _windowItems.rbegin(); item != _windowItems.rend(); ++item)
        closing.Append(Tweens::Fade(*item, 0, ItemFadeSeconds));
    closing.Append(Tweens::Fade(_canvasGroup, 0, WindowFadeSeconds)).OnComplete([this] { Hide(); });
}

void SlotInfoWindow::UpdateCells(int rouletteType) {
    // Cells are reused, so all are hidden first. If five exist and the new type needs three, the
    // last two stay hidden.
    for (const auto& cell : _combinationCells)
        cell->Object().SetActive(false);
    _jackpotCell->Init();
    size_t shown = 0;
    for (const RouletteResultInfo& info : GameManager::Instance()->GetRouletteResultInfo(rouletteType)) {
        const SlotAnimationPreset* preset = SlotMachineController::Instance()->Data().GetAnimation(info.ResultType);
        // A result without an animation preset has no chips to show, and is passed over without
        // using up a cell.
        if (!preset)
            continue;
        if (shown == _combinationCells.size())
            _combinationCells.push_back(_cellTemplate.Instantiate<SlotCombinationCell>(_combinationsContainer));
        const auto& cell = _combinationCells[shown++];
        cell->Object().SetActive(true);
        cell->Init(*preset, info.Reward);
    }
}

Sequence SlotInfoWindow::RestartAnimation() {
    Tweens::Kill(Object());
    return Sequence(Object());
}

} // namespace Fablekit
