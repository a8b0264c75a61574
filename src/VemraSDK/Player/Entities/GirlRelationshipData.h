#pragma once

#include "Platform/Base/EnumNames.h"

#include <vector>

namespace Fablekit {

enum class GirlUpgradeRewardType { none, photo, gift, story };

constexpr auto NameTable(GirlUpgradeRewardType) {
    using enum GirlUpgradeRewardType;
    return std::to_array<EnumName<GirlUpgradeRewardType>>(
        {{none, "none"}, {photo, "photo"}, {gift, "gift"}, {story, "story"}});
}

/// One relationship level: the money it costs and what it brings.
struct GirlLevelData {
    int Cost = 0;
    GirlUpgradeRewardType RewardType = GirlUpgradeRewardType::none;
    /// A chapter's id for a story, a photo's for a photo.
    std::string RewardId;
};

/// The player's relationship with one girl of a book.
struct GirlRelationshipData {
    const std::string Id;
    const std::string BookId;
    const std::vector<GirlLevelData> Levels;
    /// How many levels have been reached, and so the index of the next one.
    int CurrentLevel = 0;
    /// She has been met in her story.
    bool IsAvailable = false;

    /// Null at the top level.
    const GirlLevelData* NextLevel() const {
        return static_cast<size_t>(CurrentLevel) < Levels.size() ? &Levels[CurrentLevel] : nullptr;
    }
};

} // namespace Fablekit
