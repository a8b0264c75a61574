#pragma once

#include "Platform/Assets/Assets.h"
#include "VemraSDK/UI/MediaMessages/AudioMessageSubtitles.h"

namespace Fablekit {

/// All that is needed to play one audio message, in the current language.
struct AudioMessageData {
    AudioClip Clip;
    AudioMessageSubtitles Subtitles;
    std::string MessageText;
    std::string CharacterName;

    /// Reads the built-in resources under the path; absent, with a report, when they are missing.
    static std::optional<AudioMessageData> TryGetAudioMessageData(const std::string& path);
};

} // namespace Fablekit
