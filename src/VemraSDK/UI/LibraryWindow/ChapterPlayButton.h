#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// A read button that may carry a price.
class ChapterPlayButton : public Component {
public:
    void UpdatePrice(int price);

protected:
    void Bind(Binder& view) override;

private:
    SceneObject _priceGO;
    Text _price;
};

} // namespace Fablekit
