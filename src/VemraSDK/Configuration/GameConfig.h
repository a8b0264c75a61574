#pragma once

#include "Platform/Base/OrderedMap.h"

#include <optional>

namespace Fablekit {

class JsonNode;
enum class CurrencyType;

struct BookLocalizationConfig {
    bool isFinished = false;
    bool isMiniBook = false;
};

/// What the library offers in one language.
struct LocalizationConfig {
    std::string StarterBook;
    OrderedMap<BookLocalizationConfig> AvailableBooks;
    std::vector<std::string> FirstShelf;
    std::vector<std::string> SecondShelf;
};

struct ShopBundleInfo {
    /// Throws `FormatError` when the reward type names no currency.
    explicit ShopBundleInfo(const JsonNode& json);

    std::optional<std::string> Id;
    std::optional<std::string> Name;
    std::optional<std::string> Description;
    std::optional<std::string> ImageUrl;
    int Price = 0;
    CurrencyType RewardType{};
    int RewardValue = 0;
};

/// The game configuration that the content server delivers in the bundle "config".
struct GameConfig {
    OrderedMap<LocalizationConfig> AvailableLanguages;
    std::vector<ShopBundleInfo> ShopBundles;
};

} // namespace Fablekit
