/*
 * Folds and unfolds a text under its header, with `_isActive` deciding what a click does. Show and
 * Hide stop the running tweens, start their own, then set the height of `_mainView` and report
 * through SizeChange. SetHided puts the closed look in place without tweens or a report.
 */
#include "VemraSDK/UI/Menu/DropdownText.h"

#include "Platform/Ui/Tween.h"

namespace Fablekit {
namespace {

constexpr float FoldSeconds = 0.5f;
constexpr float FadeInSeconds = 0.8f;
constexpr float OpenArrowDegrees = -180;

} // namespace

void DropdownText::Bind(Binder& view) {
    view.Field("arrowIcon", _arrowIcon);
    view.Field("body", _text);
    view.Field("mainView", _mainView);
    view.Field("minClosedHeight", _minClosedHeight);
    view.Field("minOpenHeight", _minOpenHeight);
    view.Field("textViewHeight", _textViewHeight);
    view.Action("GUIAction_HeaderClick", [this] { GUIAction_HeaderClick(); });
}

void DropdownText::GUIAction_HeaderClick() {
    if (_isActive)
        Hide();
    else
        Show();
}

void DropdownText::Show() {
    _isActive = true;
    StopTweens();
    Tweens::Rotate(_arrowIcon, OpenArrowDegrees, FoldSeconds);
    Tweens::Height(_text, _textViewHeight, FoldSeconds);
    Tweens::Fade(_text, 1, FadeInSeconds);
    // Set in one step and before the report, so a listener that measures this view finds its final
    // height while the text is still unfolding.
    _mainView.SetHeight(_minOpenHeight);
    Invoke(SizeChange, PageSizeChangeReason::OpenLocalizationInfo);
}

void DropdownText::Hide() {
    _isActive = false;
    StopTweens();
    Tweens::Rotate(_arrowIcon, 0, FoldSeconds);
    Tweens::Height(_text, 0, FoldSeconds);
    Tweens::Fade(_text, 0, FoldSeconds);
    _mainView.SetHeight(_minClosedHeight);
    Invoke(SizeChange, PageSizeChangeReason::UpdateElements);
}

void DropdownText::SetHided() {
    StopTweens();
    _arrowIcon.SetRotation(0);
    _text.SetHeight(0);
    _text.SetAlpha(0);
    _mainView.SetHeight(_minClosedHeight);
}

// Without this, a quick second click would leave two tweens pulling the same property toward
// different ends.
void DropdownText::StopTweens() const {
    Tweens::Kill(_arrowIcon);
    Tweens::Kill(_text);
}

} // namespace Fablekit
