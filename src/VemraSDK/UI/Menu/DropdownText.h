#pragma once

#include "VemraSDK/UI/Menu/MenuPage.h"

namespace Fablekit {

/// A header that unfolds a text below itself.
class DropdownText : public Component {
public:
    std::function<void(PageSizeChangeReason)> SizeChange;

    void GUIAction_HeaderClick();
    void Show();
    void Hide();
    /// Only the closed look, at once: an open text still counts as open.
    void SetHided();

protected:
    void Bind(Binder& view) override;

private:
    void StopTweens() const;

    SceneObject _arrowIcon;
    SceneObject _text;
    SceneObject _mainView;
    float _minClosedHeight = 0;
    float _minOpenHeight = 0;
    float _textViewHeight = 0;
    bool _isActive = false;
};

} // namespace Fablekit
