#pragma once

#include "Platform/Runtime/Driver.h"

class QQuickWindow;

namespace Fablekit {

/// What a reader could see and reach in the window now.
Driver::Screen Inspect(const QQuickWindow& window);

} // namespace Fablekit
