#pragma once

#include "Platform/Assets/Assets.h"

#include <QBuffer>
#include <sndfile.h>

namespace Fablekit {

/// Decodes a clip piece by piece into 16-bit samples. A clip that cannot be decoded is silent and has no length.
class ClipReader {
public:
    explicit ClipReader(const AudioClip& clip);

    int SampleRate() const { return _info.samplerate; }
    int Channels() const { return _info.channels; }
    float Length() const;

    void Seek(double seconds);
    /// Answers how many frames, of one sample a channel, it has read.
    int64_t Read(short* samples, int64_t frames);

private:
    /// Read by `_bytes` in place.
    std::string _encoded;
    QBuffer _bytes;
    SF_INFO _info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> _file{nullptr, sf_close};
};

} // namespace Fablekit
