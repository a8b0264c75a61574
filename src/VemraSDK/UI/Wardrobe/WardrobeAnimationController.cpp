/*
 * Plays animator states by name and turns animation events into calls on the wardrobe window, its
 * background and the preview. The animators' current state is the only record of which panel is
 * open, folded or moving, so no flags have to be kept in step with them.
 */
#include "VemraSDK/UI/Wardrobe/WardrobeAnimationController.h"

#include "VemraSDK/UI/Wardrobe/WardrobeUIController.h"
#include "VemraSDK/UI/Wardrobe/WardrobeWindow.h"
#include "VemraSDK/Windows/GUIController.h"

namespace Fablekit {

void WardrobeAnimationController::Bind(Binder& view) {
    view.Field("wardrobeAnimator", _wardrobeAnimator);
    view.Field("previewAnimator", _previewAnimator);
    view.Action("AppearPreview_AnimationEvent", [this] { AppearPreview_AnimationEvent(); });
    view.Action("AppearActivateBackground_AnimationEvent",
                [] { WardrobeUIController::Instance()->BackgroundShowHide(true); });
    view.Action("CloseBackground_AnimationEvent", [this] { CloseBackground_AnimationEvent(); });
    view.Action("HideWindow_Event", [] { GUIController::Instance()->WardrobeWindow()->Hide(); });
    view.Action("HideWindowParted_Event", [] { GUIController::Instance()->WardrobeWindow()->HideParted(); });
}

void WardrobeAnimationController::Play(const std::string& previewState, const std::string& wardrobeState) {
    _previewAnimator.Play(previewState);
    _wardrobeAnimator.Play(wardrobeState);
}

// For "full_item" the tested states are "idle_full_item" and "hidden_full_item". In either one the
// panel is already out or folded away, so picking another item does not replay its entry.
void WardrobeAnimationController::AppearItem(const std::string& panel, const std::string& state) {
    if (!_wardrobeAnimator.IsInState("idle_" + panel) && !_wardrobeAnimator.IsInState("hidden_" + panel))
        _wardrobeAnimator.Play(state);
}

// For "main", "idle_main" leads to "hide_main" and "hidden_main" to "show_main". While either of
// those is still playing neither test holds, so a quick second press is ignored.
void WardrobeAnimationController::ChangeState(const std::string& panel) {
    if (_wardrobeAnimator.IsInState("idle_" + panel))
        _wardrobeAnimator.Play("hide_" + panel);
    else if (_wardrobeAnimator.IsInState("hidden_" + panel))
        _wardrobeAnimator.Play("show_" + panel);
}

void WardrobeAnimationController::AppearPreview_AnimationEvent() {
    // A preview already standing idle is left alone, so it does not appear twice.
    if (!_previewAnimator.IsInState("wardrobe_idle"))
        _previewAnimator.Play("appear");
}

void WardrobeAnimationController::CloseBackground_AnimationEvent() {
    WardrobeUIController::Instance()->BackgroundShowHide(false);
    PreviewHide();
}

} // namespace Fablekit
