#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

class MenuPage;

/// A tab of the library. All tabs share one highlight, which glides to the selected one.
class PageButton : public Component {
public:
    using ClickAction = std::function<void(int buttonIndex, Ref<MenuPage> page)>;

    void Init(int buttonIndex, SceneObject buttonBackground, ClickAction onButtonClick);
    void GUIAction_OnClickButton() { SelectButton(); }
    void SelectButton();
    void InstantSelect();
    void UnselectButton() { FadeText(_disabledColor); }

protected:
    void Bind(Binder& view) override;

private:
    void FadeText(Color color) const;

    Ref<MenuPage> _page;
    Vector2 _backgroundPosition;
    Vector2 _backgroundSize;
    Text _buttonText;
    Color _disabledColor;
    Color _activeColor;
    int _buttonIndex = 0;
    SceneObject _buttonBackground;
    ClickAction _onButtonPageClick;
};

} // namespace Fablekit
