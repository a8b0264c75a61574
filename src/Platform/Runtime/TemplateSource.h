/*
 * Holds a template's component by a pointer that turns null when Qt deletes it, which Instantiate
 * then reports as absent.
 */
#pragma once

#include "Platform/Runtime/Template.h"

#include <QPointer>
#include <QQmlComponent>

namespace Fablekit {

struct Template::Source {
    QPointer<QQmlComponent> component;
};

} // namespace Fablekit
