#pragma once

#include "Platform/Runtime/Component.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// A row of stars, of which the first so many are lit.
class StarsProgressbar : public Component {
public:
    void SetProgress(int progress);

protected:
    void Bind(Binder& view) override;

private:
    std::vector<Image> _stars;
};

} // namespace Fablekit
