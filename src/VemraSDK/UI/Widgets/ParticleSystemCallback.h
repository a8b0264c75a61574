#pragma once

#include "Platform/Runtime/Component.h"

namespace Fablekit {

/// Plays the `Effect` that carries it, and reports its end.
class ParticleSystemCallback : public Component {
public:
    Action onParticleEnds;

    void Play();

protected:
    void Awake() override;
};

} // namespace Fablekit
