/*
 * Turns a JSON object of start times into timed lines and works out how much of the current line
 * to show at a given moment. The lookup needs ascending start times, because lines keep the order
 * in which the JSON gives them.
 */
#include "VemraSDK/UI/MediaMessages/AudioMessageSubtitles.h"

#include "Platform/Base/Strings.h"

#include <algorithm>

namespace Fablekit {
namespace {

// With a line from 2 to 6 and a ratio of 0.5, writing takes 2 seconds, so at 3 half of the
// characters show.
std::string GetPartedString(const std::string& text, float start, float end, float time, float ratio) {
    const float writingTime = (end - start) * ratio;
    // Also keeps a zero writing time out of the division below.
    if (time - start >= writingTime || writingTime <= 0)
        return text;
    return Strings::Left(text,
                         static_cast<int>((time - start) / writingTime * static_cast<float>(Strings::Length(text))));
}

} // namespace

AudioMessageSubtitles AudioMessageSubtitles::CreateFromJson(const JsonNode& node) {
    AudioMessageSubtitles subtitles;
    for (const auto& [key, text] : node.Members())
        if (const auto seconds = Strings::ParseDouble(key))
            subtitles._timeTextPairs.push_back({static_cast<float>(*seconds), text.Value()});
    return subtitles;
}

std::string AudioMessageSubtitles::GetPartedSubtitlesByTime(float seconds, float soundDuration,
                                                            float durationRatio) const {
    const auto next =
        std::ranges::find_if(_timeTextPairs, [&](const TimeTextPair& pair) { return seconds < pair.Seconds; });
    // Either no line has started or there are none, so `std::prev` would have nothing to step back
    // to.
    if (next == _timeTextPairs.begin())
        return "";
    const TimeTextPair& line = *std::prev(next);
    // The last line has no successor, so it ends with the sound.
    return GetPartedString(line.Text, line.Seconds, next == _timeTextPairs.end() ? soundDuration : next->Seconds,
                           seconds, durationRatio);
}

} // namespace Fablekit
