#pragma once

#include "Platform/Runtime/Binder.h"
#include "Platform/Ui/Widgets.h"

namespace Fablekit {

/// The base of every cell that a `GroupView` holds.
class GroupCell : public Component {
public:
    /// Refreshes texts and images from the data the cell was last given.
    virtual void UpdateView() = 0;
};

} // namespace Fablekit
