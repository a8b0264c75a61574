/*
 * Sets the preloader's picture and switches its inner object on. Hiding switches that object off,
 * so a later showing needs `SetupImage` again.
 */
#include "VemraSDK/Windows/BookPreloader.h"

namespace Fablekit {

void BookPreloader::Bind(Binder& view) {
    BaseWindow::Bind(view);
    view.Field("image", _image);
    view.Field("inner", _inner);
}

void BookPreloader::SetupImage(const Sprite& sprite) {
    _image.SetSprite(sprite);
    _inner.SetActive(true);
}

void BookPreloader::Hide() {
    BaseWindow::Hide();
    _inner.SetActive(false);
}

} // namespace Fablekit
