/*
 * Passes the end of the carrying effect on to `onParticleEnds`, which is read when the effect
 * ends.
 */
#include "VemraSDK/UI/Widgets/ParticleSystemCallback.h"

#include "Platform/Ui/Widgets.h"

namespace Fablekit {

void ParticleSystemCallback::Awake() {
    Object().As<Effect>().SetOnEnd([this] { Invoke(onParticleEnds); });
}

void ParticleSystemCallback::Play() { Object().As<Effect>().Play(); }

} // namespace Fablekit
