/*
 * Formats a reading position as one line of text, leaving out the id lists and progress.
 */
#include "VemraSDK/Player/Entities/StorySaveDataEntity.h"

#include "Platform/Base/Strings.h"

namespace Fablekit {

std::string StorySaveDataEntity::ToString() const {
    // Placeholders restart at 0 in the second `Format` call.
    return Format("HeroName={0}; LastBgImageId={1}; LastSoundId={2}; LastChapterId={3}; LastPartId={4};", HeroName,
                  LastBgImageId, LastSoundId, LastChapterId, LastPartId) +
           Format("LastStepId={0}; LastHeroId={1}; LastHeroClothId={2}; LastHeroHeadId={3};", LastStepId, LastHeroId,
                  LastHeroClothId, LastHeroHeadId);
}

} // namespace Fablekit
