#pragma once

#include "Platform/Base/EnumNames.h"

namespace Fablekit {

/// A kind of media item, and the media window's tab for that kind.
enum class MediaMessageType { Photo, Audio };

constexpr auto NameTable(MediaMessageType) {
    using enum MediaMessageType;
    return std::to_array<EnumName<MediaMessageType>>({{Photo, "Photo"}, {Audio, "Audio"}});
}

} // namespace Fablekit
