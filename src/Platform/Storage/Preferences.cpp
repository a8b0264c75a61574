#include "Platform/Storage/Preferences.h"

#include "Platform/Base/JsonNode.h"
#include "Platform/Base/Log.h"
#include "Platform/Base/Strings.h"
#include "Platform/Storage/Files.h"

namespace Fablekit::Preferences {
namespace {

std::string storePath;
/// Each value is an object whose one key names its type: {"int": 1}.
OrderedMap<JsonNode> values;

void Save() {
    JsonObject document;
    for (const auto& [key, value] : values)
        document.Set(key, value);
    try {
        Files::Write(storePath, document.ToFormattedString());
    } catch (const std::exception& error) {
        Log::Error(Format("The preferences were not saved: {0}", error.what()));
    }
}

void SetAside() {
    for (int number = 1;; ++number) {
        const std::string aside = Format("{0}.unreadable-{1}", storePath, number);
        if (Files::FileExists(aside))
            continue;
        Files::Move(storePath, aside);
        Log::Error("The preferences could not be read and were set aside as " + aside);
        return;
    }
}

JsonNode Get(const std::string& key, const char* type) { return values.ValueOr(key)[type]; }

void Set(const std::string& key, const char* type, const JsonNode& value) {
    const JsonNode known = Get(key, type);
    if (!known.IsMissing() && known.Value() == value.Value())
        return;
    values.Set(key, JsonObject({{type, value}}));
    Save();
}

} // namespace

void Open(const std::string& path) {
    storePath = path;
    values.Clear();
    if (!Files::FileExists(path))
        return;
    try {
        const JsonNode document = JsonNode::Parse(Files::Read(path));
        if (!document.IsObject())
            throw FormatError("The preferences are not an object");
        values = document.Members();
    } catch (const std::exception&) {
        SetAside();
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

void DeleteKey(const std::string& key) {
    if (values.Remove(key))
        Save();
}

void DeleteAll() {
    values.Clear();
    Save();
}

} // namespace Fablekit::Preferences
