#pragma once

#include "Platform/Runtime/Component.h"

namespace Fablekit {

/// Marks a button whose animator and event are wired up wholly in its template.
class AnimatedButton : public Component {};

/// Marks a scroll view for the web build, which at present needs nothing done.
class WebScrollFix : public Component {};

} // namespace Fablekit
