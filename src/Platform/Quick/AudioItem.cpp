/*
 * Keeps a clip's playing time by adding up the seconds given to Advance, and runs an audio sink
 * alongside it. The sink never drives the time: whenever the state changes, RestartOutput drops
 * the old Output and, if sound is wanted, builds a new one from the current time.
 */
#include "Platform/Quick/AudioItem.h"

#include "Platform/Assets/ClipReader.h"
#include "Platform/Quick/Stage.h"

#include <QAudioSink>
#include <QMediaDevices>

#include <cmath>

namespace Fablekit {

/// Feeds the device with a clip from some moment on.
class AudioItem::Output final : public QIODevice {
public:
    Output(const AudioClip& clip, double time, bool loop, qreal volume) : _reader(clip), _loop(loop) {
        QAudioFormat format;
        format.setSampleRate(_reader.SampleRate());
        format.setChannelCount(_reader.Channels());
        format.setSampleFormat(QAudioFormat::Int16);
        _reader.Seek(time);
        open(ReadOnly);
        _sink = std::make_unique<QAudioSink>(format);
        _sink->setVolume(volume);
        _sink->start(this);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return std::numeric_limits<int>::max(); }

protected:
    qint64 writeData(const char*, qint64) override { return -1; }

    qint64 readData(char* to, qint64 room) override {
        const qint64 frameSize = _reader.Channels() * qint64{sizeof(short)};
        auto* const samples = reinterpret_cast<short*>(to);
        qint64 frames = _reader.Read(samples, room / frameSize);
        // No frames means the clip's end only if there was room for one. In 16-bit stereo a frame
        // takes 4 bytes, so a room of 3 also reads nothing and must not rewind the clip.
        if (frames == 0 && _loop && room >= frameSize) {
            _reader.Seek(0);
            frames = _reader.Read(samples, room / frameSize);
        }
        return frames * frameSize;
    }

private:
    ClipReader _reader;
    bool _loop;
    // Declared last so that it is destroyed first, while the reader it pulls from still exists.
    std::unique_ptr<QAudioSink> _sink;
};

AudioItem::AudioItem() { connect(this, &AudioItem::changed, this, &AudioItem::RestartOutput); }
AudioItem::~AudioItem() = default;

void AudioItem::SetClip(const AudioClip& clip) {
    Stop();
    _clip = clip;
    _length = clip.Length();
}

void AudioItem::Play() {
    // Playing again while playing starts over, as does playing from the end; after a pause the
    // time is kept.
    if (_playing || _time >= _length)
        _time = 0;
    _playing = _length > 0;
    emit changed();
}

void AudioItem::Pause() {
    _playing = false;
    emit changed();
}

void AudioItem::Stop() {
    _time = 0;
    Pause();
}

void AudioItem::Seek(double seconds) {
    // Negative and NaN values both fail the comparison and become 0.
    _time = seconds > 0 ? std::min(seconds, _length) : 0;
    RestartOutput();
}

void AudioItem::OnActivityChanged() {
    if (!State().ActiveInHierarchy())
        Stop();
}

void AudioItem::Advance(double seconds) {
    if (!_playing)
        return;
    _time += seconds;
    if (_time < _length)
        return;
    if (_loop)
        _time = std::fmod(_time, _length);
    else
        Stop();
}

void AudioItem::OnApplicationPause(bool paused) {
    _away = paused;
    RestartOutput();
}

void AudioItem::RestartOutput() {
    _output.reset();
    if (!_playing || _mute || _away || Stage::IsOffscreen())
        return;
    static const bool hasDevice = !QMediaDevices::defaultAudioOutput().isNull();
    if (hasDevice)
        _output = std::make_unique<Output>(_clip, _time, _loop, _volume);
}

} // namespace Fablekit
