/*
 * Declares an item whose playback state lives in a few plain fields, with the device stream
 * derived from them. The properties share one change signal, which the constructor ties to
 * RestartOutput, so setting any of them rebuilds the stream at the current time.
 */
#pragma once

#include "Platform/Assets/Assets.h"
#include "Platform/Quick/TickingItem.h"

namespace Fablekit {

/// `AudioSource`: plays a clip. Its time follows the game's clock, and a device, when there is one, follows it.
class AudioItem : public Fablekit::TickingItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(AudioSource)
    Q_PROPERTY(bool loop MEMBER _loop NOTIFY changed)
    Q_PROPERTY(bool mute MEMBER _mute NOTIFY changed)
    Q_PROPERTY(bool playing MEMBER _playing NOTIFY changed)
    Q_PROPERTY(qreal volume MEMBER _volume NOTIFY changed)

public:
    AudioItem();
    // Defined in the source file, because destroying the unique_ptr needs the complete Output
    // type.
    ~AudioItem() override;

    const AudioClip& CurrentClip() const { return _clip; }
    void SetClip(const AudioClip& clip);
    void Play();
    void Pause();
    void Stop();
    double Time() const { return _time; }
    void Seek(double seconds);

    void OnActivityChanged() override;

signals:
    void changed();

protected:
    void Advance(double seconds) override;
    void OnApplicationPause(bool paused) override;

private:
    class Output;

    void RestartOutput();

    AudioClip _clip;
    double _length = 0;
    double _time = 0;
    bool _loop = false;
    bool _mute = false;
    bool _playing = false;
    bool _away = false;
    qreal _volume = 1;
    // Null while paused, muted, away, offscreen or without a device; the time can still advance
    // then.
    std::unique_ptr<Output> _output;
};

} // namespace Fablekit
