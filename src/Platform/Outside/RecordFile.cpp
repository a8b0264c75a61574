/*
 * Appends one JSON object per call to a file in the data folder and reads them back in the order
 * written. Writing absorbs file errors, while reading lets them through to the caller.
 */
#include "Platform/Outside/RecordFile.h"

#include "Platform/Base/Log.h"
#include "Platform/Base/Strings.h"
#include "Platform/Runtime/Application.h"
#include "Platform/Runtime/Clock.h"
#include "Platform/Storage/Files.h"

namespace Fablekit {
namespace {

constexpr uint64_t MaxFileSize = 1 << 20;

} // namespace

void RecordFile::Add(const std::string& call, const JsonNode& details) const {
    JsonObject record({{"time", Clock::UtcNow().ToSortableString() + "Z"}, {"call", call}});
    for (const auto& [key, value] : details.Members())
        record.Set(key, value);
    try {
        const std::string path = Path();
        // The size is checked before the append, so a file may pass 1,048,576 bytes by its last
        // record; the next call moves it aside first.
        if (!Files::FileExists(path))
            Files::CreateFolder(Files::FolderOf(path));
        else if (Files::Size(path) > MaxFileSize)
            Files::Move(path, path + ".old");
        Files::Append(path, record.ToString() + "\n");
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
}

// Records already moved to the ".old" file are not included, and a file not yet written gives an
// empty list.
std::vector<JsonNode> RecordFile::ReadAll() const {
    std::vector<JsonNode> records;
    if (Files::FileExists(Path()))
        for (const std::string& line : Strings::Split(Files::Read(Path()), '\n'))
            if (!line.empty())
                records.push_back(JsonNode::Parse(line));
    return records;
}

std::string RecordFile::Path() const {
    return Files::Combine(Application::DataFolder(), "records/" + _name + ".jsonl");
}

} // namespace Fablekit
