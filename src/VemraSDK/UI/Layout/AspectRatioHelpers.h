#pragma once

#include "Platform/Runtime/Component.h"

namespace Fablekit {

/// Keeps the `AspectFitter` that carries it within the template's `limitX` and `limitY`, by turning its mode round.
class AspectRatioExtetended : public Component {
protected:
    void Bind(Binder& view) override;
    void Update() override;

private:
    float _x = 100;
    float _y = 100;
};

/// Decides once whether the `AspectFitter` that carries it is needed, by the side that the fitter derives, and
/// starts it over from its parent's size.
class AspectRatioHelper : public Component {
protected:
    void Bind(Binder& view) override;
    void Start() override;

private:
    bool _isForLow = true;
    float _referenceValue = 0;
};

} // namespace Fablekit
