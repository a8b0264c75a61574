#pragma once

#include "Core/Configuration/Entities/BookMediaEntity.h"
#include "Core/Configuration/Parsers/ContentReading.h"

namespace Fablekit {

/// Reads one entry of a book's "photos" or "audio_messages".
struct BookMediaParser {
    static void Parse(BookMediaEntity& entity, const JsonNode& json) {
        ContentReading::RequireObject(json);
        entity = {ContentReading::PriceOf(json["price"]), ContentReading::TextOf(json["path"])};
    }
};

} // namespace Fablekit
