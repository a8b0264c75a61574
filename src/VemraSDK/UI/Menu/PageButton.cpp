/*
 * Selects a tab by moving the shared highlight, colouring its own text and passing its index and
 * page to the action given to Init. SelectButton does this with tweens, InstantSelect at once.
 * Neither touches the tab selected before, on which PagesSwitcher calls UnselectButton. Init has
 * to come first, as it supplies both the highlight and the action.
 */
#include "VemraSDK/UI/Menu/PageButton.h"

#include "VemraSDK/UI/Menu/MenuPage.h"
#include "VemraSDK/UI/Menu/PagesSwitcher.h"

namespace Fablekit {

void PageButton::Bind(Binder& view) {
    view.Field("page", _page);
    view.Field("backgroundPosition", _backgroundPosition);
    view.Field("backgroundSize", _backgroundSize);
    view.Field("buttonText", _buttonText);
    view.Field("disabledColor", _disabledColor);
    view.Field("activeColor", _activeColor);
    view.Action("GUIAction_OnClickButton", [this] { GUIAction_OnClickButton(); });
}

void PageButton::Init(int buttonIndex, SceneObject buttonBackground, ClickAction onButtonClick) {
    _buttonIndex = buttonIndex;
    _buttonBackground = std::move(buttonBackground);
    _onButtonPageClick = std::move(onButtonClick);
    _buttonText.SetColor(_disabledColor);
}

void PageButton::SelectButton() {
    // The highlight belongs to all tabs, so the tween stopped here may be one that another tab
    // started.
    Tweens::Kill(_buttonBackground);
    Tweens::Move(_buttonBackground, _backgroundPosition, PagesSwitcher::SwitchSeconds).SetEase(Ease::OutCubic);
    Tweens::Resize(_buttonBackground, _backgroundSize, PagesSwitcher::SwitchSeconds).SetEase(Ease::OutCubic);
    FadeText(_activeColor);
    Invoke(_onButtonPageClick, _buttonIndex, _page);
}

void PageButton::InstantSelect() {
    _buttonBackground.SetAnchoredPosition(_backgroundPosition);
    _buttonBackground.SetSize(_backgroundSize);
    _buttonText.SetColor(_activeColor);
    Invoke(_onButtonPageClick, _buttonIndex, _page);
}

void PageButton::FadeText(Color color) const {
    Tweens::Kill(_buttonText);
    Tweens::Tint(_buttonText, color, PagesSwitcher::SwitchSeconds);
}

} // namespace Fablekit
