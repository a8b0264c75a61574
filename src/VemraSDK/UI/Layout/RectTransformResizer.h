#pragma once

#include "Platform/Runtime/Component.h"

namespace Fablekit {

/// Collapses its object on a broad screen.
class RectTransformResizer : public Component {
protected:
    void Start() override;
};

} // namespace Fablekit
