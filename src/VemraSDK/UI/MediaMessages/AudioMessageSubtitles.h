#pragma once

#include "Platform/Base/JsonNode.h"

namespace Fablekit {

/// The timed lines of an audio message, each of which is written out letter by letter.
class AudioMessageSubtitles {
public:
    struct TimeTextPair {
        float Seconds = 0;
        std::string Text;
    };

    /// From an object of start times to texts. A key that is no number is left out.
    static AudioMessageSubtitles CreateFromJson(const JsonNode& node);

    /// A line is whole once `durationRatio` of its time has passed.
    std::string GetPartedSubtitlesByTime(float seconds, float soundDuration, float durationRatio) const;

private:
    std::vector<TimeTextPair> _timeTextPairs;
};

} // namespace Fablekit
