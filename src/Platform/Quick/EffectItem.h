#pragma once

#include "Platform/Quick/TickingItem.h"

namespace Fablekit {

/// `Effect`: runs `progress` from 0 to 1, once or in a loop. Its children bind their look to it.
class EffectItem : public Fablekit::TickingItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Effect)
    Q_PROPERTY(qreal progress MEMBER _progress NOTIFY progressChanged)
    Q_PROPERTY(bool playing MEMBER _playing NOTIFY playingChanged)
    Q_PROPERTY(qreal duration MEMBER _duration)
    Q_PROPERTY(bool loop MEMBER _loop)

public:
    Q_INVOKABLE void play();

signals:
    void progressChanged();
    void playingChanged();
    void ended();

protected:
    void Advance(double seconds) override;

private:
    qreal _progress = 0;
    bool _playing = false;
    qreal _duration = 1;
    bool _loop = false;
};

} // namespace Fablekit
