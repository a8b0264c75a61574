#pragma once

#include "Platform/Base/JsonNode.h"

#include <algorithm>

/// What the readers of the catalogue, the configurations and the scenarios have in common. An absent section is an
/// empty one, while a section of the wrong kind is an error that its reader reports.
namespace Fablekit::ContentReading {

inline const OrderedMap<JsonNode>& MembersOf(const JsonNode& json) {
    if (!json.IsNull() && !json.IsObject())
        throw InvalidCastError("A JSON object was expected");
    return json.Members();
}

inline const std::vector<JsonNode>& ElementsOf(const JsonNode& json) {
    if (!json.IsNull() && !json.IsArray())
        throw InvalidCastError("A JSON array was expected");
    return json.Elements();
}

inline void RequireObject(const JsonNode& json) {
    if (!json.IsObject())
        throw InvalidCastError("A JSON object was expected");
}

/// Empty when missing or null.
inline std::string TextOf(const JsonNode& json) { return json.IsNull() ? std::string() : json.Value(); }

/// A price in crystals or money. One below 0 reads as 0: it would give the reader what buying it should take.
inline int PriceOf(const JsonNode& json) { return std::max(json.AsInt(), 0); }

/// The last segment of a path.
inline std::string FileNameOf(const JsonNode& json) {
    const std::string path = TextOf(json);
    return path.substr(path.rfind('/') + 1);
}

} // namespace Fablekit::ContentReading
