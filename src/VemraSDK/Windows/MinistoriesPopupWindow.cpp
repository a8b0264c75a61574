/*
 * Fills a sale popup with its price, the old price and the sale's size, then hands over to
 * OfferWindow to bring it in.
 */
#include "VemraSDK/Windows/MinistoriesPopupWindow.h"

#include "Platform/Base/Strings.h"
#include "VemraSDK/Localization/LibraryUILocalization.h"

namespace Fablekit {

void MinistoriesPopupWindow::Bind(Binder& view) {
    OfferWindow::Bind(view);
    view.Field("saleText", _saleText);
    view.Field("saleSizeText", _saleSizeText);
    view.Field("priceText", _priceText);
    view.Field("oldPriceText", _oldPriceText);
    view.Action("GUIAction_AcceptButtonClick", [this] { GUIAction_AcceptButtonClick(); });
}

void MinistoriesPopupWindow::Show(Action onAccept, int price, float saleAmount, Action onClose) {
    _onAcceptOffer = std::move(onAccept);
    // A sale of zero or less cannot serve as the divisor, so the old price then equals the price.
    const int oldPrice = saleAmount > 0 ? static_cast<int>(static_cast<float>(price) / (saleAmount / 100)) : price;
    const std::string sale = Format(UiText("ministories_popup_sale"), static_cast<int>(saleAmount));
    _priceText.SetText(Strings::From(price));
    _oldPriceText.SetText(Strings::From(oldPrice));
    _saleText.SetText(sale);
    _saleSizeText.SetText(sale);
    // Comes last, so the window appears with the new texts already set.
    Appear(std::move(onClose));
}

} // namespace Fablekit
