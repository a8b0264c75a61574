#pragma once

#include "VemraSDK/Windows/OfferWindow.h"

namespace Fablekit {

/// Offers mini-stories at a reduced price.
class MinistoriesPopupWindow : public OfferWindow {
public:
    using OfferWindow::Show;
    /// `saleAmount` is in per cent.
    void Show(Action onAccept, int price, float saleAmount, Action onClose);
    void GUIAction_AcceptButtonClick() { Invoke(_onAcceptOffer); }

protected:
    void Bind(Binder& view) override;
    void ClearOffer() override { _onAcceptOffer = nullptr; }

private:
    Text _saleText;
    Text _saleSizeText;
    Text _priceText;
    Text _oldPriceText;
    Action _onAcceptOffer;
};

} // namespace Fablekit
