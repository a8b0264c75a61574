#pragma once

#include "Core/Base/IDialogElement.h"
#include "Platform/Runtime/Binder.h"
#include "Platform/Ui/Widgets.h"
#include "VemraSDK/BookAnalytics/AnalyticsTypes.h"
#include "VemraSDK/Player/PlayerTypes.h"

namespace Fablekit {

/// A photo as an element of the story scene, where it can be bought or skipped.
class PhotoUIDialogBehaviour : public Component, public IDialogElement {
public:
    using BoughtAction = std::function<void(const std::string& photoId)>;

    void Setup(const std::string& bookId, const std::string& photoId, const std::string& showIn, Action closeAction,
               BoughtAction onBought);
    void Open() override;
    void Close() override;
    bool InDialog() const;

    void Buy_GUIAction();
    void Hide_GUIAction();
    void Skip_GUIAction();
    void SwapAnimationMiddle() { UpdateView(); }
    void OnEndHideAnimation() { Invoke(_action); }
    void SendDialogAnalytics(MediaShowResult result) const;
    void SendPurchaseAnalytics() const;
    /// Buying or skipping while the photo is still to be had, closing once it is open; nothing without a status.
    void UpdateButtonState(MediaStatus status);
    void UpdatePhoto(MediaStatus status);

protected:
    void Bind(Binder& view) override;

private:
    void UpdateView();

    SceneObject _closedImage;
    SceneObject _photoMask;
    Image _photoImage;
    Text _photoCost;
    Button _buyButton;
    Button _closeButton;
    Button _continueButton;
    SceneObject _inner;
    Animator _animator;
    Action _action;
    std::string _bookId;
    std::string _photoId;
    std::string _showIn;
    BoughtAction _bought;
};

} // namespace Fablekit
