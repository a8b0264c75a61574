/*
 * Gives the wardrobe one method for each animation it can start, so that callers need not know
 * state names. Most methods just play a state on the panels' animator, while closing the main or
 * the parted item panel drives the preview too. The methods for item panels and for folding check
 * the current state first, and the others play at once.
 */
#pragma once

#include "Platform/Ui/Widgets.h"
#include "VemraSDK/Generic/Singletons.h"

namespace Fablekit {

/// Plays the named states of the wardrobe's two animators, the panels' and the preview's, and takes their events.
class WardrobeAnimationController : public GenericMBSingletone<WardrobeAnimationController> {
public:
    void AppearMain() { _wardrobeAnimator.Play("appear_wardrobe_full"); }
    void AppearStyles() { _wardrobeAnimator.Play("appear_styles"); }
    // Both item methods pass the panel's name for the state check and then the state to play,
    // which need not contain that name.
    void AppearFullItem() { AppearItem("full_item", "appear_full_item"); }
    void AppearPartedItem() { AppearItem("parted_item", "appear_wardrobe_parted"); }

    /// Each folds its panel away or brings it back, and does nothing unless that panel is at rest.
    void ChangeStateMain() { ChangeState("main"); }
    void ChangeStateStyles() { ChangeState("styles"); }
    void ChangeStateFullItem() { ChangeState("full_item"); }
    void ChangeStatePartedItem() { ChangeState("parted_item"); }

    void ChangeMainToStyles() { _wardrobeAnimator.Play("change_main_to_styles"); }
    void ChangeStylesToFullItem() { _wardrobeAnimator.Play("change_styles_to_full_item"); }
    void ChangeStylesPage() { _wardrobeAnimator.Play("change_styles_page"); }

    void ApplyFreeFullItem() { _wardrobeAnimator.Play("apply_free_full_item"); }
    void ApplyPremiumFullItem() { _wardrobeAnimator.Play("apply_premium_full_item"); }
    void ApplyFreePartedItem() { _wardrobeAnimator.Play("apply_free_parted_item"); }
    void ApplyPremiumPartedItem() { _wardrobeAnimator.Play("apply_premium_parted_item"); }

    void CloseStyles() { _wardrobeAnimator.Play("close_styles"); }
    void CloseFullItem() { _wardrobeAnimator.Play("close_full_item"); }
    // The next three also change the preview, unlike CloseStyles and CloseFullItem, which leave it
    // on screen.
    void CloseMain() { Play("hide", "close_main"); }
    void ClosePartedItem() { Play("hide", "close_parted_item"); }
    // Jumps to the closed states of both animators instead of playing the closing ones.
    void ClosedAll() { Play("hidden", "idle_closed_all"); }

    void PreviewHide() { _previewAnimator.Play("hide"); }
    // Played from the start, so that quick repeated clicks each show the movement again.
    void LeftClick() { _previewAnimator.PlayFromStart("wardrobe_change_left_click"); }
    void RightClick() { _previewAnimator.PlayFromStart("wardrobe_change_right_click"); }

protected:
    void Bind(Binder& view) override;

private:
    // The preview's state comes first. Both are strings, so swapped arguments would still compile.
    void Play(const std::string& previewState, const std::string& wardrobeState);
    void AppearItem(const std::string& panel, const std::string& state);
    // The panel name is appended to "idle_", "hidden_", "hide_" and "show_", so the animator must
    // have all four states for it.
    void ChangeState(const std::string& panel);
    void AppearPreview_AnimationEvent();
    void CloseBackground_AnimationEvent();

    Animator _wardrobeAnimator;
    Animator _previewAnimator;
};

} // namespace Fablekit
