#pragma once

#include "Platform/Base/JsonNode.h"

#include <optional>
#include <string>

namespace Fablekit {

class TextAsset;

/// One key-to-text table in the current language. A key that the language's table lacks, or a table that is missing or
/// unreadable, gives way to the English text.
class LocalizationManager {
public:
    /// An object of keys and texts.
    JsonNode Localization;

    /// Loads a table of the bundle "localization", by its name without the language: "ui_localization".
    void Init(const std::string& genericPath);
    /// Loads a table of a book's own bundle.
    void InitBookLocalization(const std::string& bookName, const std::string& genericPath);
    /// Takes this table for its own. Throws when it is not an object.
    void Read(const JsonNode& table);
    /// Lays this table's keys over those held. Throws when it is not an object.
    void Overlay(const JsonNode& table);

    /// Absent, with a warning, when the table lacks the key.
    std::optional<std::string> GetLocaledText(const std::string& key) const;

private:
    void LoadLayers(const std::string& bundle, const std::string& genericPath, const std::string& crashLine);
};

} // namespace Fablekit
