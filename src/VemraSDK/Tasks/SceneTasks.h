#pragma once

#include "Core/Base/BgAnimType.h"
#include "Core/Tasks/TaskBase.h"
#include "Platform/Base/Math.h"

// The tasks that change what the scene shows or plays, or hand the reader something.
// `Image`, `SoundId` and `RewardId` are keys of the book's configuration.
namespace Fablekit {

struct SetBgTask final : TaskBase {
    std::string Image;
    void Execute() override;
};

struct ChangeBgTask final : TaskBase {
    std::string Image;
    BgAnimType AnimType = BgAnimType::none;
    /// What the background fades through.
    Fablekit::Color Color = Fablekit::Color::Black();
    void Execute() override;
};

struct PlayAnimationTask final : TaskBase {
    /// A state of the background's animator.
    std::string Animation;
    void Execute() override;
};

struct PlaySoundTask final : TaskBase {
    std::string SoundId;
    void Execute() override;
};

struct ShowItemTask final : TaskBase {
    std::string Image;
    std::string Text;
    void Execute() override;
};

struct ShowPhotoTask final : TaskBase {
    /// A photo of the catalogue.
    std::string Image;
    void Execute() override;
};

struct ShowAudioMessageTask final : TaskBase {
    std::string Id;
    void Execute() override;
    bool RunsAgainOnResume() const override { return true; }
};

struct InputHeroNameTask final : TaskBase {
    std::string Text;
    void Execute() override;
    bool RunsAgainOnResume() const override { return true; }
};

struct RewardPlayerTask final : TaskBase {
    std::string RewardId;
    void Execute() override;
    bool RunsAgainOnResume() const override { return true; }
};

struct MeetGirlTask final : TaskBase {
    std::string Id;
    void Execute() override;
};

} // namespace Fablekit
