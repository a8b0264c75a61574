/*
 * Holds typed preferences in one ordered map and mirrors them to one JSON file. The public setters
 * go through a private `Set`, which marks the store as changed when a value really differs, and
 * `Save` writes the whole map only under that mark. `Open` has to come before the first save of a
 * change, because it gives the path that `Save` writes to.
 */
#include "Platform/Storage/Preferences.h"

#include "Platform/Base/JsonNode.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Strings.h"
#include "Platform/Storage/Files.h"

namespace Fablekit::Preferences {
namespace {

/// The app keeps a few kilobytes here. A larger file was filled from outside, and reading it would hold the launch.
constexpr uint64_t MostBytes = 4 << 20;

std::string storePath;
/// Each value is an object whose one key names its type: {"int": 1}.
OrderedMap<JsonNode> values;
bool changed = false;

void SetAside(const std::string& why) {
    try {
        Log::Error(Format("The preferences {0} and were set aside as {1}", why, Files::SetAside(storePath)));
    } catch (const std::exception& error) {
        Log::Error(Format("The preferences {0} and could not be set aside: {1}", why, error.what()));
    }
}

// A missing key and a key of another type both come out as a missing node. After {"int": 1},
// asking for "float" finds nothing, so `GetFloat` answers its fallback.
JsonNode Get(const std::string& key, const char* type) { return values.ValueOr(key)[type]; }

void Set(const std::string& key, const char* type, const JsonNode& value) {
    // Writing the value that is already there leaves the mark alone, so a setter called in every
    // frame costs no write. A new type replaces the whole object, which keeps one type to a key.
    const JsonNode known = Get(key, type);
    if (!known.IsMissing() && known.Value() == value.Value())
        return;
    values.Set(key, JsonObject({{type, value}}));
    changed = true;
}

} // namespace

void Open(const std::string& path) {
    // Changes still pending belong to the old path, so they are written before the path moves on.
    Save();
    storePath = path;
    values.Clear();
    if (!Files::FileExists(path))
        return;
    try {
        // The size is asked before the read, so an oversized file never enters memory.
        if (const uint64_t bytes = Files::Size(path); bytes > MostBytes)
            return SetAside(Format("take {0} bytes, more than the {1} they may,", bytes, MostBytes));
        const JsonNode document = JsonNode::Parse(Files::Read(path));
        if (!document.IsObject())
            throw FormatError("The preferences are not an object");
        // Assigned only once the parse has succeeded. Any throw before this leaves the map empty.
        values = document.Members();
    } catch (const std::exception&) {
        SetAside("could not be read");
    }
}

void Save() {
    // The mark is cleared before the write. A write that fails is logged once and tried again only
    // after the next change, not in every frame.
    if (!std::exchange(changed, false))
        return;
    JsonObject document;
    for (const auto& [key, value] : values)
        document.Set(key, value);
    const std::string text = document.ToFormattedString();
    // The same bound as in `Open`, so a file written here is not set aside for its size at the
    // next launch.
    if (text.size() > MostBytes)
        return Log::Error(Format("The preferences were not saved: they take {0} bytes, more than the {1} they may",
                                 text.size(), MostBytes));
    try {
        Files::Write(storePath, text);
    } catch (const std::exception& error) {
        Log::Error(Format("The preferences were not saved: {0}", error.what()));
    }
}

int GetInt(const std::string& key, int fallback) {
    const JsonNode value = Get(key, "int");
    return value.IsNumber() ? value.AsInt() : fallback;
}

float GetFloat(const std::string& key, float fallback) {
    const JsonNode value = Get(key, "float");
    return value.IsNumber() ? value.AsFloat() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Get(key, "string").AsOptionalString().value_or(fallback);
}

bool HasKey(const std::string& key) { return values.Contains(key); }

void SetInt(const std::string& key, int value) { Set(key, "int", value); }
void SetFloat(const std::string& key, float value) { Set(key, "float", value); }
void SetString(const std::string& key, const std::string& value) { Set(key, "string", value); }

// Or-ed in, so that deleting an absent key cannot wipe the mark of an earlier change.
void DeleteKey(const std::string& key) { changed |= values.Remove(key); }

void DeleteAll() {
    values.Clear();
    changed = true;
}

} // namespace Fablekit::Preferences
