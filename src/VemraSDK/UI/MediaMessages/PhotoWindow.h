#pragma once

#include "Platform/Ui/Tween.h"
#include "Platform/Ui/Widgets.h"
#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

/// The full-screen photo viewer, in which a photo that is not open yet can be bought.
class PhotoWindow : public BaseWindow {
public:
    using BoughtAction = std::function<void(const std::string& photoId)>;

    using BaseWindow::Show;
    /// `showIn` names the place for analytics. The callbacks replace those of the last opening.
    void Show(const std::string& bookId, const std::string& photoId, const std::string& showIn, Action onClose = {},
              BoughtAction onBought = {});
    void Hide() override;
    /// Closes at once, and runs no callback.
    void Dismiss();
    /// Adds the window's own art, which a photo shown in it would bring.
    void Foresee(ComingPictures& coming) const { coming.AddBuiltIn(Object()); }
    void Buy_GUIAction();
    void Hide_GUIAction() { Hide(); }

protected:
    void Bind(Binder& view) override;

private:
    void UpdateView();
    void ShowAnimation();
    void SwapAnimation();

    SceneObject _mainCanvas;
    SceneObject _photoView;
    SceneObject _buttonsView;
    SceneObject _lipsView;
    SceneObject _photoObject;
    SceneObject _closedImage;
    Image _photoImage;
    Text _photoCost;
    Button _buyButton;
    std::string _bookId;
    std::string _photoId;
    Action _onClose;
    BoughtAction _onBought;
    std::string _showIn;
    Tween _transition;
    bool _isClosing = false;
};

} // namespace Fablekit
