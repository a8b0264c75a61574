#pragma once

#include "Core/Base/CustomizeType.h"
#include "Core/Tasks/TaskBase.h"

// The tasks that change the hero's look or let the reader choose it.
namespace Fablekit {

class BookManager;

/// Changes the hero's outfit or hairstyle out of sight: a character on the scene leaves first.
struct ChangeLookTask : TaskBase {
    void Execute() final;
    bool RunsAgainOnResume() const final { return true; }

private:
    virtual void Change(BookManager& book) const = 0;
};

struct ForceChangeClothTask final : ChangeLookTask {
    std::string Id;
    void Change(BookManager& book) const override;
};

struct ForceChangeHeadTask final : ChangeLookTask {
    std::string Id;
    void Change(BookManager& book) const override;
};

struct UnforceChangeOutfitTask final : ChangeLookTask {
    void Change(BookManager& book) const override;
};

struct UnforceChangeHeadTask final : ChangeLookTask {
    void Change(BookManager& book) const override;
};

struct ForceChangeCharacterTask final : TaskBase {
    std::string Id;
    void Execute() override;
};

/// Opens the wardrobe on a set of candidates. The wardrobe goes on to the next task.
struct CustomizeTask final : TaskBase {
    CustomizeType Type = CustomizeType::none;
    /// The set; not used for characters, who are all candidates.
    std::string Id;
    /// The candidate shown first.
    std::string DefaultId;
    void Execute() override;
    bool RunsAgainOnResume() const override { return true; }
    std::vector<std::string> Candidates() const;
};

struct LockCustomizeTask final : TaskBase {
    void Execute() override;
};

struct UnlockCustomizeTask final : TaskBase {
    void Execute() override;
};

} // namespace Fablekit
