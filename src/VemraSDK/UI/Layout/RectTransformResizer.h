#pragma once

#include "Platform/Runtime/Component.h"

namespace Fablekit {

/// On a broad screen, makes its object exactly as large as its parent.
class RectTransformResizer : public Component {
protected:
    void Start() override;
};

} // namespace Fablekit
