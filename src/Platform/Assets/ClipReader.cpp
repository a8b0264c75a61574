#include "Platform/Assets/ClipReader.h"

#include "Platform/Base/Log.h"

namespace Fablekit {
namespace {

QBuffer& Buffer(void* user) { return *static_cast<QBuffer*>(user); }

sf_count_t SeekBuffer(sf_count_t offset, int whence, void* user) {
    QBuffer& buffer = Buffer(user);
    const qint64 origin = whence == SEEK_SET ? 0 : (whence == SEEK_CUR ? buffer.pos() : buffer.size());
    buffer.seek(std::clamp<qint64>(origin + offset, 0, buffer.size()));
    return buffer.pos();
}

SF_VIRTUAL_IO bufferAccess{
    [](void* user) -> sf_count_t { return Buffer(user).size(); },
    SeekBuffer,
    [](void* to, sf_count_t count, void* user) -> sf_count_t {
        return Buffer(user).read(static_cast<char*>(to), count);
    },
    nullptr,
    [](void* user) -> sf_count_t { return Buffer(user).pos(); },
};

} // namespace

ClipReader::ClipReader(const AudioClip& clip) {
    if (!clip)
        return;
    try {
        _encoded = clip.Bytes();
        _bytes.setData(QByteArray::fromRawData(_encoded.data(), std::ssize(_encoded)));
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    _bytes.open(QIODevice::ReadOnly);
    _file.reset(sf_open_virtual(&bufferAccess, SFM_READ, &_info, &_bytes));
    if (!_file)
        Log::Error("The clip " + clip.Entry() + " cannot be decoded");
}

float ClipReader::Length() const {
    return _file ? static_cast<float>(_info.frames) / static_cast<float>(_info.samplerate) : 0;
}

void ClipReader::Seek(double seconds) {
    if (_file)
        sf_seek(_file.get(), static_cast<sf_count_t>(seconds * _info.samplerate), SEEK_SET);
}

int64_t ClipReader::Read(short* samples, int64_t frames) {
    return _file ? sf_readf_short(_file.get(), samples, frames) : 0;
}

} // namespace Fablekit
