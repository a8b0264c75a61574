#pragma once

#include "Platform/Base/JsonNode.h"

namespace Fablekit {

/// What a local service was told, one JSON object a line, in "records/NAME.jsonl" of the data folder.
/// A full file replaces the one before it, "NAME.jsonl.old", so the records never grow without bound.
class RecordFile {
public:
    explicit RecordFile(std::string name) : _name(std::move(name)) {}

    /// Writes "time", "call" and the details' members.
    void Add(const std::string& call, const JsonNode& details = {}) const;
    std::vector<JsonNode> ReadAll() const;

private:
    std::string Path() const;

    std::string _name;
};

} // namespace Fablekit
