/*
 * Shows a price on the button when it is above zero; otherwise hides the price block and leaves
 * its old text untouched.
 */
#include "VemraSDK/UI/LibraryWindow/ChapterPlayButton.h"

#include "Platform/Base/Strings.h"
#include "Platform/Runtime/Binder.h"

namespace Fablekit {

void ChapterPlayButton::Bind(Binder& view) {
    view.Field("priceBlock", _priceGO);
    view.Field("price", _price);
}

void ChapterPlayButton::UpdatePrice(int price) {
    _priceGO.SetActive(price > 0);
    if (price > 0)
        _price.SetText(Strings::From(price));
}

} // namespace Fablekit
