#pragma once

#include "Platform/Ui/Widgets.h"
#include "VemraSDK/Windows/BaseWindow.h"

namespace Fablekit {

/// Covers the screen with a book's own picture while the book opens.
class BookPreloader : public BaseWindow {
public:
    void SetupImage(const Sprite& sprite);
    void Hide() override;

protected:
    void Bind(Binder& view) override;

private:
    Image _image;
    SceneObject _inner;
};

} // namespace Fablekit
