/*
 * Defines the faces of a character and the table of their names. Nothing ties the two together, so
 * a new face has to be added to both.
 */
#pragma once

#include "Platform/Base/EnumNames.h"

namespace Fablekit {

/// A character's face. `none` keeps the one that is shown.
enum class EmotionType { none, neutral, sad, happy, shocked, angry, horny, suspicious, flirty, surprised, sleep };

// The argument is not read; its type alone selects this table.
constexpr auto NameTable(EmotionType) {
    using enum EmotionType;
    return std::to_array<EnumName<EmotionType>>({
        {none, "none"},
        {neutral, "neutral"},
        {sad, "sad"},
        {happy, "happy"},
        {shocked, "shocked"},
        {angry, "angry"},
        {horny, "horny"},
        {suspicious, "suspicious"},
        {flirty, "flirty"},
        {surprised, "surprised"},
        {sleep, "sleep"},
    });
}

} // namespace Fablekit
