#pragma once

#include "Platform/Base/DateTime.h"
#include "VemraSDK/Player/Entities/IdList.h"

#include <memory>

namespace Fablekit {

/// One book's reading position: where the reader stands, what is on the screen and what has been done.
/// Copies share `CompletedChapters` and `UsedOptions`, which are never null.
struct StorySaveDataEntity {
    std::string HeroName;
    std::string LastBgImageId;
    std::string LastSoundId;
    std::string LastChapterId;
    std::string LastPartId;
    std::string ParentPartId;
    int LastStepId = 0;
    std::string LastHeroId;
    std::string LastHeroClothId;
    std::string LastHeroHeadId;
    /// The look that the hero had before the story imposed one.
    std::string HeroHeadIdBeforeForce;
    std::string HeroOutfitIdBeforeForce;
    /// Holds each chapter once.
    std::shared_ptr<IdList> CompletedChapters = std::make_shared<IdList>();
    bool BookComplete = false;
    std::shared_ptr<IdList> UsedOptions = std::make_shared<IdList>();
    /// From 0 to 1; exactly 1 once the chapter is finished.
    float ChapterProgress = 0;
    int LastVersion = 0;
    /// UTC.
    DateTime LastSaveDate;

    std::shared_ptr<StorySaveDataEntity> Clone() const { return std::make_shared<StorySaveDataEntity>(*this); }
    std::string ToString() const;
};

} // namespace Fablekit
