#pragma once

#include <string>
#include <vector>

namespace Fablekit {

class JsonNode;

/// A chapter as the catalogue lists it.
struct InfoChapter {
    InfoChapter() = default;
    explicit InfoChapter(const JsonNode& json);

    int Index = 0;
    bool NeedBuy = false;
    std::string DefaultBgImageId;
    std::string DefaultSoundId;
    /// The three paths are names of text assets in the book's bundle.
    std::string ConfigPath;
    std::string ScenarioPath;
    std::string BookConfigPath;
    /// The languages in which the chapter is published.
    std::vector<std::string> Localizations;
    /// A book's last chapter names itself.
    std::string NextChapter;

    bool HasLanguage(const std::string& language) const;
};

} // namespace Fablekit
