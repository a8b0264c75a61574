/*
 * Steps a progress value by elapsed time, writing through the named properties so that bindings
 * hear each change.
 */
#include "Platform/Quick/EffectItem.h"

#include <cmath>

namespace Fablekit {

void EffectItem::play() {
    setProperty("progress", 0.0);
    setProperty("playing", true);
}

void EffectItem::Advance(double seconds) {
    if (!_playing)
        return;
    const qreal progress = _progress + seconds / _duration;
    // A loop at 0.9 stepped by 0.25 goes on from 0.15.
    setProperty("progress", _loop ? std::fmod(progress, 1) : std::min(progress, 1.0));
    if (_loop || progress < 1)
        return;
    setProperty("playing", false);
    Queue([this] { emit ended(); });
}

} // namespace Fablekit
