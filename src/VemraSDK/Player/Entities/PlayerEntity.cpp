/*
 * Answers small questions about the profile from its own fields, without changing them.
 */
#include "VemraSDK/Player/Entities/PlayerEntity.h"

namespace Fablekit {

int PlayerEntity::AvailableDailyAdsCount() const {
    return AdRewardsEntity ? AdRewardsEntity->AdDailyCount - DailyAdsWatchedCount : 0;
}

std::string PlayerEntity::BaseBookId(const std::string& bookId) const {
    // `BookVariants` runs from base to variant, so the reverse lookup has to walk the pairs.
    for (const auto& [baseId, variantId] : BookVariants)
        if (variantId == bookId)
            return baseId;
    return bookId;
}

std::string PlayerEntity::ToString() const {
    return Format("Id={3};Keys={0};Crystals={1};LastHistoryId={2};", Keys, Crystals, LastBookId, UserId);
}

} // namespace Fablekit
