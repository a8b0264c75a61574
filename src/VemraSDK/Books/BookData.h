#pragma once

#include "Platform/Base/JsonNode.h"

namespace Fablekit {

/// What the game server says about a book that it offers.
struct BookData {
    int Priority = 0;
    int Version = 0;

    void Set(int priority, int version) { *this = {priority, version}; }
    bool operator<(const BookData& other) const { return Priority < other.Priority; }
};

/// Reads one element of the server's list of books.
struct BookDataParser {
    static void Parse(BookData& data, const JsonNode& json) {
        data.Set(json["priority"].AsInt(), json["version"].AsInt());
    }
};

} // namespace Fablekit
